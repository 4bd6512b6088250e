#pragma once

#include <QStringList>

// What a screen reader is told of the window: the name of every notification
// as it appears, read at that moment.
QStringList &heardNotices();

// Switches accessibility on under the headless platform, as when a screen
// reader runs, and records the notifications in heardNotices().
void listenAsAScreenReader();
