#pragma once

#include <QFont>

// The font of the buttons and the text: the face the game was designed for,
// then the one with the same metrics that this platform ships.
QFont gameFont();
