#pragma once

#include <functional>

class QGuiApplication;

// Ends the program when the desktop session ends (logout, shutdown) or the
// system asks it to stop (SIGTERM, SIGHUP, SIGINT). Nobody is there to answer
// a box then: saveWithoutBox saves as closing the window would, tells a
// failure on standard error, and gives the exit status, with which the
// program ends at once. Only the first request counts.
void quitOnSessionEnd(QGuiApplication &app, std::function<int()> saveWithoutBox);
