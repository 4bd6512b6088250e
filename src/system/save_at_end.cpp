/*
 * Turns the outcome of the last save into the program's exit status.
 */
#include "system/save_at_end.h"

#include <cstdio>
#include <string>

int saveAtTheEnd(const std::function<bool()> &save, const story::Game &game, std::string_view where)
{
    if (save())
        return 0;
    // Asked only after save(), which may change game.
    const std::string words = game.saveFailed(where) + '\n';
    std::fwrite(words.data(), 1, words.size(), stderr);
    std::fflush(stderr);
    return kFailedSaveAtEndStatus;
}
