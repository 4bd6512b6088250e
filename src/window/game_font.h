#pragma once

#include <QFont>
#include <QString>

#include <functional>

// The font of the buttons and the text: the face the game was designed for
// where it is installed, else the one with the same metrics that this
// platform ships.
QFont gameFont();

// The family gameFont() uses when isInstalled says which families exist.
// Naming only an installed family spares Qt its search for a substitute
// when the first text is drawn.
QString gameFontFamily(const std::function<bool(const QString &)> &isInstalled);
