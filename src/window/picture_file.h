#pragma once

#include <QImage>
#include <QString>

// The most memory one decoded picture may take. The game's largest picture
// takes about 2 MB; a replacement far beyond that is refused before decoding
// instead of stalling every scene that shows it.
constexpr int kPictureMemoryLimitMB = 64;

// Reads a picture file, which must be a PNG file, whatever its name says. A
// file that is missing, not a regular file, not a PNG picture or too large
// gives a null image and the reason in whyNot.
QImage readPicture(const QString &path, QString *whyNot);
