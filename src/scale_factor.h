#pragma once

// The range of scales the window is drawn at: --scale takes the whole numbers
// in it, and QT_SCALE_FACTOR is kept within it.
inline constexpr int kFewestScale = 1;
inline constexpr int kMostScale = 4;

// Qt takes QT_SCALE_FACTOR as it is: 0 or nan leave no window to see and 100
// one far larger than any screen. A factor outside 1 to 4, or one that is no
// number, is removed before the application starts, with one warning line
// on standard error.
void dropUnusableScaleFactor();
