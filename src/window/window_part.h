#pragma once

#include <QString>

// The window's part of the program lives in a library of its own in the
// program folder, which the program loads only when it opens a window: the
// game in the terminal maps none of the libraries a window needs.
namespace window_part {

// The library's file name, beside the program.
inline constexpr char kFileName[] = "morketta-window.so";

// What the program decided before any window exists.
struct Request {
    QString programFolder;
    const char *languageCode = nullptr; // one of the game's languages
    bool speak = false;                 // the game's own voice from the start
};

// The one function the library gives: plays the game in its window until the
// window closes, and gives the program's exit code.
using Entry = int (*)(int &argc, char **argv, const Request &request);
inline constexpr char kEntryName[] = "morkettaPlayInWindow";

} // namespace window_part
