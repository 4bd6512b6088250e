/*
 * Puts together command lines that start a program through env with the display variables taken
 * out, and copies the game into its own folder to run that way.
 */
#include "text_program.h"

#include <QDir>
#include <QFile>

QStringList withoutDisplay(const QString &program, const QStringList &arguments, const QStringList &settings)
{
    // env reads the removals before the settings, so command() can name QT_QPA_PLATFORM again
    // after it was unset.
    return QStringList{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"} + settings
           + QStringList{program} + arguments;
}

TextProgram::TextProgram()
{
    if (!QFile::copy(QStringLiteral(GAME_DIR "/morketta"), program()))
        qFatal("cannot copy the program");
}

QString TextProgram::program() const { return QDir(programFolder.path()).filePath(QStringLiteral("morketta")); }

QStringList TextProgram::command() const
{
    return withoutDisplay(program(), {QStringLiteral("--text")},
                          {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("XDG_DATA_HOME=") + dataHome.path()});
}
