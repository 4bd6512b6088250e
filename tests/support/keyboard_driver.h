#pragma once

#include "window/form1.h"

#include <QList>

class QPushButton;

// The player's keys in the real window.

// A key as the platform delivers it: to the open menu, else to the focused
// widget of the active window.
void press(Form1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Command1 to Command4 by their number, and in their Tab order.
QPushButton *verbButton(const Form1 &form, int number);
QList<QPushButton *> tabOrder(const Form1 &form);

// Moves the focus to a verb button with Tab or Shift+Tab, whichever way is shorter.
bool focusButton(Form1 &form, int number);

// Chooses a menu item from the keyboard: F10, the arrows to it, Return.
void chooseFromMenu(Form1 &form, int menu, int item);

void startOver(Form1 &form);
// Start over, and read through the opening to the house.
void startAtTheHouse(Form1 &form);
