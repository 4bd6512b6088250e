#include "window/keyboard_play.h"

#include "window/game_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QWidget>

#include <array>

KeyboardPlay::KeyboardPlay(QWidget *window, Hooks hooks) : QObject(window), window(window), hooks(std::move(hooks))
{
    // Shortcuts act before the key reaches any widget, and only once: a
    // screen reader's bridge holds back and replays plain key presses, which
    // would otherwise be seen twice.
    proceedAction = addKey("proceed",
                           {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                            QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)},
                           [this] { proceed(); });
    proceedAction->setEnabled(false);

    const std::array<Qt::Key, 4> digits{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const QByteArray name = "pressCommand" + QByteArray::number(int(i) + 1);
        gameKeys << addKey(name.constData(), {QKeySequence(digits[i]), QKeySequence(Qt::KeypadModifier | digits[i])},
                           [this, i] { this->hooks.pressButton(i); });
    }
    gameKeys << addKey("repeatNotice", {QKeySequence(Qt::Key_R)}, [this] { this->hooks.repeatNotice(); });
    gameKeys << addKey("showHistory", {QKeySequence(Qt::Key_H)}, [this] { this->hooks.showHistory(); });
    gameKeys << addKey("showKeys", {QKeySequence(Qt::Key_F1)}, [this] { this->hooks.showKeys(); });
    gameKeys << addKey("switchVoice", {QKeySequence(Qt::Key_V)}, [this] { this->hooks.switchVoice(); });
    addKey("copyText", {QKeySequence::keyBindings(QKeySequence::Copy)}, [this] { this->hooks.copyText(); });

    // Every key is first offered as a shortcut override; that is the moment
    // to decide which keys are live.
    qApp->installEventFilter(this);
}

QAction *KeyboardPlay::addKey(const char *name, const QList<QKeySequence> &keys, std::function<void()> act)
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, std::move(act));
    window->addAction(action);
    return action;
}

bool KeyboardPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The override goes up from the focused widget to the window. On the
        // menu bar the same keys open a menu or choose a title.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == window) {
            hooks.keyPressed();
            const bool barInUse = menuBarInUse(window->focusWidget());
            proceedAction->setEnabled(!barInUse && (hooks.textWaits() || hooks.titleShown()));
            for (QAction *key : gameKeys)
                key->setEnabled(!barInUse);
        }
    }
    return false;
}

void KeyboardPlay::proceed()
{
    if (hooks.titleShown())
        hooks.leaveTitle();
    else if (hooks.textWaits())
        hooks.continueText();
}
