/*
 * Puts a last message on standard error by length, needing no terminating null.
 */
#include "system/failed_save_at_end.h"

#include <cstdio>

int tellFailedSaveAtEnd(std::string_view words)
{
    std::fwrite(words.data(), 1, words.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    return kFailedSaveAtEndStatus;
}
