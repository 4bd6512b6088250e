/*
 * Moves the keyboard focus into a list of widgets, or off it, as they are enabled and disabled.
 */
#include "window/focus_order.h"

#include "window/game_menu_bar.h"

#include <QWidget>

void keepFocusIn(const QList<QWidget *> &tabOrder)
{
    if (tabOrder.isEmpty())
        return;
    // The window remembers its focus widget even while it is inactive, when hasFocus() would be
    // false for all of them.
    const QWidget *focus = tabOrder.first()->window()->focusWidget();
    if (menuBarInUse(focus))
        return;
    for (QWidget *widget : tabOrder) {
        if (widget == focus && widget->isEnabled())
            return;
    }
    for (QWidget *widget : tabOrder) {
        if (widget->isEnabled() && widget->isVisibleTo(widget->window())) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void releaseFocusFrom(const QList<QWidget *> &tabOrder)
{
    for (QWidget *widget : tabOrder) {
        if (widget->hasFocus())
            widget->clearFocus();
    }
}
