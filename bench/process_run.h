#pragma once

#include <QString>
#include <QStringList>

// One finished run of a program, as the system accounted for it.
struct ProcessRun {
    bool ok = false;       // started, and exited with status 0
    double wallMs = 0;     // from just before the start to just after the exit
    qint64 peakKiB = -1;   // largest resident size; -1 where the system does not say
};

// Runs program with arguments and the extra environment entries ("NAME=value")
// and waits for it to end.
ProcessRun runProcess(const QString &program, const QStringList &arguments, const QStringList &environment);
