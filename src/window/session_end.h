#pragma once

class QGuiApplication;

// Ends the program as closing its window does when the desktop session ends
// (logout, shutdown) or the system asks it to stop (SIGTERM, SIGHUP, SIGINT):
// Qt's quit closes every window first, and the game window saves on closing.
void quitOnSessionEnd(QGuiApplication &app);
