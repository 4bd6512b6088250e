/*
 * Prepares a program folder of its own and builds the env command line that starts the copied
 * program without a display.
 */
#include "text_program.h"

#include "window/window_part.h"

#include <QDir>
#include <QFile>

QStringList withoutDisplay(const QString &program, const QStringList &arguments, const QStringList &settings)
{
    // env carries out its -u removals before the assignments, so an inherited QT_QPA_PLATFORM is
    // dropped and command() can still set its own.
    return QStringList{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"} + settings
           + QStringList{program} + arguments;
}

TextProgram::TextProgram()
{
    // With the window's library beside it, as in the game folder, which the
    // game in the terminal must not load.
    const QString library = QLatin1String(window_part::kFileName);
    if (!QFile::copy(QStringLiteral(GAME_DIR "/morketta"), program())
        || !QFile::copy(QStringLiteral(GAME_DIR "/") + library, QDir(programFolder.path()).filePath(library)))
        qFatal("cannot copy the program");
}

QString TextProgram::program() const { return QDir(programFolder.path()).filePath(QStringLiteral("morketta")); }

QStringList TextProgram::command() const
{
    // XDG_DATA_HOME leads to a temporary folder, which exists only as long as this object does.
    return withoutDisplay(program(), {QStringLiteral("--text")},
                          {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("XDG_DATA_HOME=") + dataHome.path()});
}
