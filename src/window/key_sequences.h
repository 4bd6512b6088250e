#pragma once

#include "story/inputs.h"

#include <QKeySequence>
#include <QList>

// The window's keys for the session's key table: each key as the table names
// it, with the keypad's own Enter and digits beside the main ones.
QList<QKeySequence> keySequencesOf(const story::KeyBinding &binding);
// Every key that gives input, for a menu item's shortcut.
QList<QKeySequence> keySequencesOf(story::Input input);
