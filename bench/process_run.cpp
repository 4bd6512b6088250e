/*
 * Runs a program to its end, discards its output and measures the time it took. On Unix it builds
 * the argument and environment arrays itself, spawns the child and waits with wait4, which also
 * yields peak memory; elsewhere QProcess does the work and the peak stays at -1. A program that
 * cannot be started or waited for gives the default result, with ok false.
 */
#include "process_run.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

extern char **environ;
#endif

#ifdef Q_OS_UNIX
// wait4() hands back the child's own peak memory, which QProcess cannot give.
ProcessRun runProcess(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    // Owns the strings that argv and envp point into: program, arguments, then environment. It
    // must be complete before pointers are taken and must outlive the spawn.
    std::vector<QByteArray> storage;
    storage.push_back(program.toLocal8Bit());
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    // Marks where the arguments end: a program with two arguments gives 3, so entries 0 to 2 go to
    // argv and the rest to envp.
    const std::size_t argumentCount = storage.size();
    // The given entries replace inherited ones of the same name.
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray inherited(*entry);
        // The equals sign is kept in the name, so a given "PATH=" entry does not displace an
        // inherited "PATHEXT=" one.
        const QByteArray name = inherited.left(inherited.indexOf('=') + 1);
        const bool replaced = std::any_of(environment.begin(), environment.end(),
                                          [&](const QString &given) { return given.toLocal8Bit().startsWith(name); });
        if (!replaced)
            storage.push_back(inherited);
    }
    for (const QString &entry : environment)
        storage.push_back(entry.toLocal8Bit());

    std::vector<char *> argv, envp;
    for (std::size_t i = 0; i < storage.size(); ++i)
        (i < argumentCount ? argv : envp).push_back(storage[i].data());
    // Both arrays must end in a null pointer, which is how the system finds their length.
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // The child's output would only cost a pipe; it goes nowhere.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    ProcessRun run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so program has to be a usable path. It reports failure
    // through its return value, not errno.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallMs = double(clock.nsecsElapsed()) / 1e6;
    run.peakKiB = usage.ru_maxrss;
    // A child killed by a signal is not ok, though its time and memory are still filled in.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
#else
ProcessRun runProcess(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment) {
        // Splits at the first equals sign, so "A=B=C" sets A to "B=C". Inserting replaces an
        // inherited variable of that name.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        variables.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(variables);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    ProcessRun run;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    // -1 waits without a time limit; false here includes a program that never started.
    if (!process.waitForFinished(-1))
        return run;
    run.wallMs = double(clock.nsecsElapsed()) / 1e6;
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}
#endif
