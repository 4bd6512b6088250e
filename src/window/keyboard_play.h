#pragma once

#include <QList>
#include <QObject>

#include <cstddef>
#include <functional>

class QAction;
class QKeySequence;
class QWidget;

// The keys that play the story without a mouse. Space, Return and keypad
// Enter continue a waiting text, or leave the title screen as a click on the
// title picture does; the continue keys are live only while a text waits or
// the title shows, when no button can take them, so they never shadow the
// focused button. 1 to 4 press Command1 to Command4; R says the last notice
// again; H shows the texts so far; F1 lists the keys; V switches the game's
// own voice; Ctrl+C copies the text. None of them acts while the menu bar
// takes the keys.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<bool()> textWaits;
        std::function<bool()> titleShown;
        std::function<void()> continueText;
        std::function<void()> leaveTitle;
        std::function<void(std::size_t)> pressButton; // 0 for Command1
        std::function<void()> repeatNotice;
        std::function<void()> showHistory;
        std::function<void()> showKeys;
        std::function<void()> switchVoice;
        std::function<void()> copyText;
        // Any key for the window, before it acts: the game's voice falls silent.
        std::function<void()> keyPressed;
    };

    KeyboardPlay(QWidget *window, Hooks hooks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addKey(const char *name, const QList<QKeySequence> &keys, std::function<void()> act);
    void proceed();

    QWidget *window;
    Hooks hooks;
    QAction *proceedAction = nullptr;
    // The plain keys, which the menu bar keeps while it is in use.
    QList<QAction *> gameKeys;
};
