/*
 * Writes a session's save to its place and words the failure. An empty write path picks the words
 * for a missing folder; otherwise they name the file.
 */
#include "savefile/saving.h"

#include "savefile/progress_file.h"

#include <QDir>

#include <cstdio>

namespace savefile {

bool writeSave(const SavePlace &place, std::string_view bytes)
{
    return place.prepareToWrite() && writeProgressFile(place.writePath(), bytes);
}

std::string failedSaveWords(const story::Game &game, const SavePlace &place)
{
    const QString where = place.writePath();
    if (where.isEmpty())
        return game.saveFailedWithoutFolder();
    return game.saveFailed(QDir::toNativeSeparators(where).toStdString());
}

int saveAsTheProgramEnds(story::Game &game, const SavePlace &place)
{
    // close() must come before exit(): once the session has ended, save() gives no bytes to write.
    const story::Answer closing = game.close();
    game.exit();
    if (!closing.save || writeSave(place, *closing.save))
        return 0;
    const std::string words = failedSaveWords(game, place) + '\n';
    std::fputs(words.c_str(), stderr);
    std::fflush(stderr);
    return kSaveFailedExitStatus;
}

} // namespace savefile
