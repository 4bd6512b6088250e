#pragma once

#include <QRect>

// Where the window goes: with its client area at the design position when the
// whole window fits on the screen there, else centred on the screen.
QPoint windowPosition(const QRect &available, const QSize &windowSize, int menuBarHeight);
