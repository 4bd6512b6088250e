#pragma once

#include <QList>

class QWidget;

// Gives the keyboard focus to the first enabled widget of tabOrder unless one
// of them holds it already, so that the focus is never lost when the widgets
// come back after all of them were disabled. A menu bar in use keeps it.
void keepFocusIn(const QList<QWidget *> &tabOrder);

// Takes the focus from tabOrder before all of them are disabled, so that it
// does not pass from one to the next on its way out, each pass spoken by a
// screen reader.
void releaseFocusFrom(const QList<QWidget *> &tabOrder);
