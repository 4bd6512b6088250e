// Starts the game and its floor program in turn as whole processes, each
// until its first frame is painted, and prints how long that took and how
// much memory each needed, also when Start over follows the first frame.
// Usage: bench_startup <game> <floor> <game-folder> [runs]
#include "figures.h"
#include "process_run.h"
#include "window/window_part.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The programs run from a portable folder of their own with a copy of the
// pictures, as a player's game folder is, so the save that Start over writes
// lands in no real game's folder and in no user's.
bool copyInto(const QString &folder, const QString &file)
{
    return QFile::copy(file, QDir(folder).filePath(QFileInfo(file).fileName()));
}

struct Pair {
    ProcessRun game;
    ProcessRun floor;
};

Pair runPair(const QString &game, const QString &floor, const QStringList &environment)
{
    return {runProcess(game, {}, environment), runProcess(floor, {}, environment)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args.size() > 5) {
        std::fprintf(stderr, "usage: bench_startup <game> <floor> <game-folder> [runs]\n");
        return 2;
    }
    const int runs = args.size() == 5 ? args.at(4).toInt() : 21;

    QTemporaryDir folder;
    const QString assets = QDir(folder.path()).filePath(QStringLiteral("vorn"));
    const QDir gameFolder(args.at(3));
    bool copied = folder.isValid() && QDir().mkpath(assets) && copyInto(folder.path(), args.at(1))
                  && copyInto(folder.path(), args.at(2))
                  && copyInto(folder.path(), gameFolder.filePath(QStringLiteral("portable.txt")))
                  && copyInto(folder.path(), gameFolder.filePath(QLatin1String(window_part::kFileName)));
    for (const QFileInfo &picture :
         QDir(gameFolder.filePath(QStringLiteral("vorn"))).entryInfoList({QStringLiteral("*.vorn")}, QDir::Files))
        copied = copied && copyInto(assets, picture.filePath());
    if (!copied) {
        std::fprintf(stderr, "bench_startup: cannot set up the program folder\n");
        return 1;
    }
    const QString game = QDir(folder.path()).filePath(QFileInfo(args.at(1)).fileName());
    const QString floor = QDir(folder.path()).filePath(QFileInfo(args.at(2)).fileName());

    struct Mode {
        const char *label;
        QStringList environment;
        Comparison wall;
        Comparison peak;
    } modes[] = {
        {"start-up to the first painted frame", {}, {}, {}},
        {"start-up, then Start over and its frame", {QStringLiteral("FIRST_FRAME_THEN=idstr")}, {}, {}},
    };
    for (Mode &mode : modes) {
        // One pair that is not counted brings the programs into the file cache.
        runPair(game, floor, mode.environment);
        for (int i = 0; i < runs; ++i) {
            const Pair pair = runPair(game, floor, mode.environment);
            if (!pair.game.ok || !pair.floor.ok) {
                std::fprintf(stderr, "bench_startup: a run failed (%s)\n", mode.label);
                return 1;
            }
            mode.wall.add(pair.game.wallMs, pair.floor.wallMs);
            mode.peak.add(double(pair.game.peakKiB) / 1024.0, double(pair.floor.peakKiB) / 1024.0);
        }
    }

    std::printf("Whole processes, %d runs each, game and floor in turn:\n\n", runs);
    printTableHead(QStringLiteral("process"), QStringLiteral("ms"));
    for (const Mode &mode : modes)
        printTableRow(QString::fromLatin1(mode.label), mode.wall, 1);
    std::printf("\n");
    printTableHead(QStringLiteral("peak memory"), QStringLiteral("MiB"));
    for (const Mode &mode : modes)
        printTableRow(QString::fromLatin1(mode.label), mode.peak, 2);
    return 0;
}
