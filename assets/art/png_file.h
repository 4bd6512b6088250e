#pragma once

#include <QImage>
#include <QString>

// Writes image as a PNG file with no row filter at the highest zlib level.
// Qt's writer always filters its rows, which the pictures' flat colours do
// not need and which decoding then has to undo; unfiltered they are as
// small and load faster. An image with an alpha channel keeps it.
// Gives an empty text on success, else what went wrong.
QString writeUnfilteredPng(const QImage &image, const QString &path);
