#include "window/form1.h"

#include "window/window_texts.h"

#include <QDir>
#include <QFileInfo>

void Form1::onreadme_Click()
{
    const QString page = QDir(programFolder).filePath(QStringLiteral("readme.html"));
    if (!QFileInfo(page).isFile()) {
        tell(texts::kReadmeMissing.toString(), QMessageBox::Warning);
        return;
    }
    const std::unique_ptr<Browser> browser = browserFactory();
    browser->Navigate(QDir::toNativeSeparators(page));
    if (!browser->SetVisible(true))
        tell(texts::kBrowserFailed.toString() + u'\n' + QDir::toNativeSeparators(page), QMessageBox::Warning);
}

void Form1::idver_Click()
{
    // Qt's message box starts a new line at a line feed, not at a carriage return.
    QString text = texts::kVersion.toString();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    tell(text, QMessageBox::NoIcon);
}
