#include "window/keyboard_play.h"

#include "window/game_menu_bar.h"
#include "window/key_sequences.h"
#include "window/story_text.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

KeyboardPlay::KeyboardPlay(QWidget *window, QList<story::Input> menuInputs, Hooks hooks)
    : QObject(window), window(window), hooks(std::move(hooks))
{
    // Shortcuts act before the key reaches any widget, and only once: a
    // screen reader's bridge holds back and replays plain key presses, which
    // would otherwise be seen twice.
    for (const story::KeyLine &line : story::keyLines()) {
        for (const story::KeyBinding &binding : line.bindings) {
            if (menuInputs.contains(binding.input))
                continue;
            auto *action = new QAction(this);
            action->setObjectName(QStringLiteral("key ") + fromStory(binding.key));
            action->setShortcuts(keySequencesOf(binding));
            action->setShortcutContext(Qt::WindowShortcut);
            action->setEnabled(false);
            connect(action, &QAction::triggered, this, [this, input = binding.input] { this->hooks.take(input); });
            window->addAction(action);
            keys.emplace_back(action, binding.input);
        }
    }
    // Every key is first offered as a shortcut override; that is the moment
    // to decide which keys are live.
    qApp->installEventFilter(this);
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
            for (const auto &[action, input] : keys)
                action->setEnabled(!barInUse && hooks.canTake(input));
        }
    }
    return false;
}
