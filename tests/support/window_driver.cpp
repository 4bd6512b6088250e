/*
 * Finds the window's controls by object name, works them as a player would and reads them back as
 * a Screen, so that the window can be compared with the story's model. playToTheEnd() joins these:
 * it asks the road for the next action, plays it and looks at the state again.
 */
#include "window_driver.h"

#include "window/picture_view.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

QPushButton *verbButton(const Form1 &form, story::Button button)
{
    // Names count from 1 and indexes from 0, so index 3 is Command4.
    return form.findChild<QPushButton *>(QStringLiteral("Command%1").arg(story::indexOf(button) + 1));
}

void clickText(Form1 &form) { QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton); }

void trigger(Form1 &form, const char *action) { form.findChild<QAction *>(QString::fromLatin1(action))->trigger(); }

void play(Form1 &form, Action action)
{
    if (const std::optional<story::Button> button = buttonOf(action))
        QTest::mouseClick(verbButton(form, *button), Qt::LeftButton);
    else
        clickText(form);
}

QTimer *creditsTimer(const Form1 &form) { return form.findChild<QTimer *>(QStringLiteral("Timer1")); }

Screen screenOf(const Form1 &form)
{
    Screen screen;
    for (std::size_t i = 0; i < story::kButtonCount; ++i) {
        const QPushButton *button = verbButton(form, story::Button(i));
        screen.captions[qsizetype(i)] = button->text();
        screen.enabled[qsizetype(i)] = button->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    }
    screen.picture = form.findChild<PictureView *>(QStringLiteral("Image1"))->pictureName();
    // The label shows a line each; the story writes a carriage return between them.
    screen.text = form.findChild<QLabel *>(QStringLiteral("Label1"))->text().replace(u'\n', u'\r');
    screen.creditsRunning = creditsTimer(form)->isActive();
    return screen;
}

bool playToTheEnd(Form1 &form)
{
    // The whole road takes 26 actions, so 100 steps are ample, and a play that goes in circles
    // still ends, with false.
    for (int step = 0; step < 100; ++step) {
        const GameState &state = form.gameState();
        // With no click waiting, scene 47 is the credits. The ticks are called directly until the
        // timer stops, and CreditStep, read through the reference after them, must have reached
        // 10.
        if (state.Scene == 47 && state.WaitClick == 0) {
            while (creditsTimer(form)->isActive())
                form.Timer1_Timer();
            return state.CreditStep == 10;
        }
        const std::optional<Action> next = nextOnTheRoad(state);
        if (!next)
            return false;
        play(form, *next);
    }
    return false;
}

ShownWindow::ShownWindow(Until until)
{
    form.show();
    // Both waits give up after a time and return false.
    const bool ready = until == Until::Active ? QTest::qWaitForWindowActive(&form) : QTest::qWaitForWindowExposed(&form);
    if (!ready)
        qFatal("the window did not come up");
}

// The base class has the window up before the body triggers the action.
StartedGame::StartedGame(Until until) : ShownWindow(until) { trigger(form, "idstr"); }

void StartedGame::enter(const GameState &state)
{
    // The state goes in first, since ShowScene() presents what the form holds.
    form.gameState() = state;
    form.ShowScene();
}
