#pragma once

#include <QStringList>

// For tests that need a folder the game may not write to. Root may write
// anywhere, so when the tests run as root such a test runs its player in a
// child process that has dropped to an unprivileged user.
bool runsAsRoot();

// The command line that runs a program as that user; only for root.
QStringList asUnprivilegedUser(const QStringList &command);
