/*
 * Starts an Xvfb server, reads which display it took, and runs X tools as child processes pointed
 * at that display. The constructor leaves the display's name for environment(), which run() gives
 * to each tool; windowOf() and sizeOf() are run() plus some parsing of what was printed. A caller
 * has to check isUp() first, since a failed start shows only as an empty name.
 */
#include "virtual_display.h"

#include <QRegularExpression>
#include <QSize>

VirtualDisplay::VirtualDisplay()
{
    // The server writes the number of a free display to its standard output.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
    if (!server.waitForStarted())
        return;
    // Output may arrive without its line end, hence the loop. Each wait lasts ten seconds at most,
    // and a server that exits ends the loop too.
    while (!server.canReadLine() && server.waitForReadyRead(10000)) {
    }
    // A line "99" becomes ":99", the form that DISPLAY takes.
    if (server.canReadLine())
        name = u':' + QString::fromLatin1(server.readLine().trimmed());
}

VirtualDisplay::~VirtualDisplay()
{
    server.terminate();
    server.waitForFinished(5000);
}

QProcessEnvironment VirtualDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No session bus, which the game does not need: without an address,
    // libdbus would try to start one through the X server and leak on the way.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return environment;
}

std::optional<QString> VirtualDisplay::run(const QString &tool, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(tool, arguments);
    // The wait also fails when the tool could not be started.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString VirtualDisplay::windowOf(qint64 pid) const
{
    // With --sync xdotool itself waits for a match, so the twenty seconds in run() are the limit
    // for a window to appear.
    const std::optional<QString> windows = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                                                           QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                                           QString::number(pid)});
    return windows ? windows->section(u'\n', 0, 0) : QString();
}

QSize VirtualDisplay::sizeOf(const QString &window) const
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).value_or(QString());
    const QRegularExpressionMatch width = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(info);
    const QRegularExpressionMatch height = QRegularExpression(QStringLiteral("Height: (\\d+)")).match(info);
    // A failed tool leaves info empty, so it ends here as well, with an invalid size.
    if (!width.hasMatch() || !height.hasMatch())
        return {};
    return {width.captured(1).toInt(), height.captured(1).toInt()};
}
