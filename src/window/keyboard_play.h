#pragma once

#include <QObject>

#include <functional>

class QAction;
class QWidget;

// The keys that play the story without a mouse. Space, Return and keypad
// Enter continue a waiting text, or leave the title screen as a click on the
// title picture does; Ctrl+C copies the text. The continue keys are live only
// while a text waits or the title shows, when no button can take them, so they
// never shadow the focused button.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<bool()> textWaits;
        std::function<bool()> titleShown;
        std::function<void()> continueText;
        std::function<void()> leaveTitle;
        std::function<QString()> currentText;
    };

    KeyboardPlay(QWidget *window, Hooks hooks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void proceed();
    void copyText();

    QWidget *window;
    Hooks hooks;
    QAction *proceedAction;
};
