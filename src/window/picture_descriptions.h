#pragma once

#include <QString>

// The short Japanese description of a picture, from the table beside the art,
// so that a player who cannot see the picture knows what it shows.
QString pictureDescription(const QString &name);
