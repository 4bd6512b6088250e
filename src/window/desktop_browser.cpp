#include "window/desktop_browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Qt's desktop services only tell whether the opener started, not whether it
// found a browser.
bool runOpener(const QString &opener, const QString &page, const std::function<void()> &failedLater)
{
    // Without a parent: the opener may run as long as the browser it starts,
    // and closing the game must neither wait for it nor end it.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({page});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, failedLater](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if ((status != QProcess::NormalExit || code != 0) && failedLater)
            failedLater();
    });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

} // namespace

DesktopBrowser::DesktopBrowser(std::function<void()> failedLater) : failedLater(std::move(failedLater)) {}

void DesktopBrowser::Navigate(const QString &path) { page = path; }

bool DesktopBrowser::SetVisible(bool)
{
    // The desktop opens a page in a window of its own, which is shown as it
    // opens: there is nothing to hide, and showing is opening.
    if (page.isEmpty())
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return runOpener(opener, page, failedLater);
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
}
