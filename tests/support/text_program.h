#pragma once

#include "program_folder.h"

#include <QStringList>
#include <QTemporaryDir>

// The command that starts program with its arguments where there is no
// display at all; settings ("NAME=value") are added to that environment.
QStringList withoutDisplay(const QString &program, const QStringList &arguments, const QStringList &settings = {});

// The real program played in the terminal from a program folder of its own,
// so that it keeps its save there: a copy of it, started with no display and
// with the X11 platform named, which would end it at once were any platform
// plugin loaded.
class TextProgram {
public:
    TextProgram();

    const ProgramFolder &folder() const { return programFolder; }
    QString program() const;
    // The program with --text, as a process starts it.
    QStringList command() const;

private:
    ProgramFolder programFolder;
    QTemporaryDir dataHome;
};
