#pragma once

#include <QIcon>

// The warning sign of the game's message boxes, drawn at whatever size and
// device pixel ratio it is shown at, so that it stays sharp at any scale.
QIcon warningIcon();
