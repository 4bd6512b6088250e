#pragma once

#include "window/window_part.h"

// Loads the window's library from the program folder and plays the game in
// its window; gives the program's exit code. A library that cannot be loaded
// is told on standard error, and ends the program with exit code 1.
int playInWindow(int &argc, char **argv, const window_part::Request &request);
