#pragma once

#include "story/progress.h"

#include <QByteArray>

// A save file as the game must write it: five lines " <value> \r\n". Made here
// on its own, not by the game's writer, so that the tests check the writer.
QByteArray saveOf(const story::Progress &progress);

// What Start over writes.
inline const QByteArray kFreshSave = saveOf({});
