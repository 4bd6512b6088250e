#include "window/keyboard_play.h"

#include "window/game_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QWidget>

KeyboardPlay::KeyboardPlay(QWidget *window, Hooks hooks) : QObject(window), window(window), hooks(std::move(hooks))
{
    // Shortcuts act before the key reaches any widget, and only once: a
    // screen reader's bridge holds back and replays plain key presses, which
    // would otherwise be seen twice.
    proceedAction = new QAction(this);
    proceedAction->setObjectName(QStringLiteral("proceed"));
    proceedAction->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return),
                                 QKeySequence(Qt::Key_Enter), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)});
    proceedAction->setShortcutContext(Qt::WindowShortcut);
    proceedAction->setEnabled(false);
    connect(proceedAction, &QAction::triggered, this, &KeyboardPlay::proceed);

    auto *copy = new QAction(this);
    copy->setObjectName(QStringLiteral("copyText"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &KeyboardPlay::copyText);

    window->addActions({proceedAction, copy});
    // Every key is first offered as a shortcut override; that is the moment
    // to decide whether the continue keys are live.
    qApp->installEventFilter(this);
}

bool KeyboardPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The override goes up from the focused widget to the window. On the
        // menu bar the same keys open a menu.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == window) {
            proceedAction->setEnabled(!menuBarInUse(window->focusWidget())
                                      && (hooks.textWaits() || hooks.titleShown()));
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

void KeyboardPlay::copyText()
{
    QString text = hooks.currentText();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QApplication::clipboard()->setText(text);
}
