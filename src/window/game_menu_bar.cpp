#include "window/game_menu_bar.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QStyleOptionMenuItem>

GameMenuBar::GameMenuBar(QWidget *parent) : QMenuBar(parent)
{
    // A shortcut acts once even where a screen reader replays the key.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("selectMenuBar"));
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] {
        if (selected)
            leaveByKey();
        else
            selectFirstMenu();
    });
}

QList<QAction *> GameMenuBar::titles() const
{
    QList<QAction *> visible;
    for (QAction *action : actions()) {
        if (action->isVisible() && action->isEnabled() && action->menu())
            visible << action;
    }
    return visible;
}

void GameMenuBar::selectFirstMenu()
{
    const QList<QAction *> menus = titles();
    if (menus.isEmpty())
        return;
    if (!selected)
        focusBefore = QApplication::focusWidget();
    select(menus.first());
    setFocus(Qt::MenuBarFocusReason);
}

void GameMenuBar::select(QAction *title)
{
    selected = title;
    update();
    // A screen reader follows the highlight as it follows the focus.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(int(actions().indexOf(title)));
    QAccessible::updateAccessibility(&focus);
}

void GameMenuBar::leave()
{
    selected = nullptr;
    update();
    if (focusBefore)
        focusBefore->setFocus(Qt::MenuBarFocusReason);
    else if (hasFocus())
        clearFocus();
    focusBefore = nullptr;
}

void GameMenuBar::leaveByKey()
{
    const bool toNothing = !focusBefore;
    leave();
    if (toNothing)
        emit leftToNothing();
}

void GameMenuBar::openSelected()
{
    QAction *title = selected;
    // The focus goes back first, so that it is where it was when the menu closes.
    leave();
    setActiveAction(title);
    QMenu *menu = title->menu();
    for (QAction *item : menu->actions()) {
        if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
            menu->setActiveAction(item);
            break;
        }
    }
}

void GameMenuBar::keyPressEvent(QKeyEvent *event)
{
    if (!selected) {
        QMenuBar::keyPressEvent(event);
        leaveIfIdle();
        return;
    }
    const QList<QAction *> menus = titles();
    const qsizetype at = menus.indexOf(selected);
    switch (event->key()) {
    case Qt::Key_Left:
        select(menus.at((at + menus.size() - 1) % menus.size()));
        break;
    case Qt::Key_Right:
        select(menus.at((at + 1) % menus.size()));
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        openSelected();
        break;
    case Qt::Key_Escape:
        leaveByKey();
        break;
    default:
        QMenuBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void GameMenuBar::leaveIfIdle()
{
    // The toolkit's Escape leaves the bar with the focus when nothing had it
    // before; the keys that continue a text would then be lost on the bar.
    if (hasFocus() && !inUse()) {
        clearFocus();
        emit leftToNothing();
    }
}

void GameMenuBar::focusOutEvent(QFocusEvent *event)
{
    if (selected)
        leave();
    QMenuBar::focusOutEvent(event);
}

void GameMenuBar::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenuBar::initStyleOption(option, action);
    // Styles draw a title highlighted only when it is also pressed in.
    if (action == selected)
        option->state |= QStyle::State_Selected | QStyle::State_Sunken;
}

bool menuBarInUse(const QWidget *focus)
{
    const auto *bar = qobject_cast<const GameMenuBar *>(focus);
    return bar && bar->inUse();
}
