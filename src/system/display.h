#pragma once

// Whether the environment gives the window a display to open on. Qt aborts
// when it finds none, so the program asks first and can say what to do
// instead.
bool displayAvailable();
