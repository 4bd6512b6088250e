#pragma once

#include "story/inputs.h"

#include <QList>
#include <QObject>

#include <functional>
#include <utility>

class QAction;
class QWidget;

// The keys of the session's key table that play the story without a mouse,
// each giving its input to the window. A key is live only while the session
// can take its input, so Space and Return read on only while a text waits or
// the title shows, when no button can take them, and never shadow the
// focused button. None of them acts while the menu bar takes the keys. The
// File menu's keys are its items' shortcuts, not these.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<bool(story::Input)> canTake;
        std::function<void(story::Input)> take;
        // Any key for the window, before it acts: the game's voice falls silent.
        std::function<void()> keyPressed;
    };

    KeyboardPlay(QWidget *window, QList<story::Input> menuInputs, Hooks hooks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    Hooks hooks;
    QList<std::pair<QAction *, story::Input>> keys;
};
