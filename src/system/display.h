#pragma once

#include <functional>

// Whether the environment gives the window a display to open on. Qt aborts
// when it finds none, so the program asks first and can say what to do
// instead.
bool displayAvailable();

// While one lives, a display that is named but cannot be opened (no server
// there, or one that refuses the program) ends the program with
// noDisplay()'s answer and status, as no display does, rather than with Qt's
// abort. What Qt says meanwhile is held, and told once the guard goes; a
// platform plugin that is missing or cannot be loaded is still Qt's to
// tell. One at a
// time, around the making of the application.
class DisplayOpening {
public:
    explicit DisplayOpening(std::function<int()> noDisplay);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;
};
