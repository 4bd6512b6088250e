/*
 * Turns key presses into QTest clicks on the widget that would receive them, and builds focus
 * moves, menu choices and story starts out of them. Each press looks up its target afresh, because
 * the one before may have opened or closed a menu or moved the focus.
 */
#include "keyboard_driver.h"

#include "window_driver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

void press(Form1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, key, modifiers);
}

QPushButton *verbButton(const Form1 &form, int number) { return verbButton(form, story::Button(number - 1)); }

QList<QPushButton *> tabOrder(const Form1 &form)
{
    return {verbButton(form, 4), verbButton(form, 3), verbButton(form, 2), verbButton(form, 1)};
}

bool focusButton(Form1 &form, int number)
{
    const QList<QPushButton *> order = tabOrder(form);
    QPushButton *wanted = verbButton(form, number);
    // Focus outside the four buttons gives index -1, so the search goes forward. From Command4
    // (index 0) to Command2 (index 2) it takes two Tabs; the cap of four presses ends a search
    // that fails.
    for (int presses = 0; presses < 4 && form.focusWidget() != wanted; ++presses) {
        const bool forward = order.indexOf(wanted) > order.indexOf(qobject_cast<QPushButton *>(form.focusWidget()));
        press(form, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    }
    return form.focusWidget() == wanted;
}

void chooseFromMenu(Form1 &form, int menu, int item)
{
    press(form, Qt::Key_F10);
    for (int step = 0; step < menu; ++step)
        press(form, Qt::Key_Right);
    // This first Down opens the menu on its first item, so items count from 0: item 2 of
    // startOver() takes three Downs in all.
    press(form, Qt::Key_Down);
    for (int step = 0; step < item; ++step)
        press(form, Qt::Key_Down);
    press(form, Qt::Key_Return);
}

void startOver(Form1 &form) { chooseFromMenu(form, 0, 2); }

void startAtTheHouse(Form1 &form)
{
    startOver(form);
    press(form, Qt::Key_Space);
    press(form, Qt::Key_Space);
}
