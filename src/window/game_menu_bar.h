#pragma once

#include <QMenuBar>
#include <QPointer>

// A menu bar that F10 selects from the keyboard as on the game's first
// platform: F10 highlights the first menu, Left and Right move along the bar,
// Down, Up, Return or Space open the highlighted menu on its first item, and
// Escape or F10 leave the bar. This path is the game's own: the toolkit's Alt
// handling loses the keys while a screen reader is running.
class GameMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit GameMenuBar(QWidget *parent = nullptr);

    // The menu whose title is highlighted from the keyboard, if any.
    QAction *selectedMenu() const { return selected; }

    // Whether the bar takes the keys now: a title highlighted from the
    // keyboard, by this bar or by the toolkit's Alt handling, or a menu open.
    bool inUse() const { return selected || activeAction(); }

signals:
    // The keys left the bar with nothing to give the focus back to: a screen
    // reader would say only "menu bar", and the player is to hear where the
    // game is.
    void leftToNothing();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    void selectFirstMenu();
    void select(QAction *title);
    void leaveIfIdle();
    void leave();
    void leaveByKey();
    void openSelected();
    QList<QAction *> titles() const;

    QAction *selected = nullptr;
    QPointer<QWidget> focusBefore;
};

// Whether focus is a menu bar in use, which keeps the keys and the focus.
bool menuBarInUse(const QWidget *focus);
