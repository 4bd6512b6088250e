/*
 * Keeps a plain copy of the game screen that a test can compare with another. apply() folds
 * partial updates into it, so a run of updates has to be applied in order and without gaps, while
 * of() copies a full snapshot. Both turn button states into the same '+' and '-' string, which
 * makes the results comparable with ==.
 */
#include "screen.h"

#include <QTest>

void Screen::apply(const story::ScreenUpdate &update)
{
    for (std::size_t i = 0; i < update.buttons.size(); ++i) {
        if (update.buttons[i].caption)
            captions[qsizetype(i)] = QString::fromStdString(*update.buttons[i].caption);
        if (update.buttons[i].enabled)
            enabled[qsizetype(i)] = *update.buttons[i].enabled ? QLatin1Char('+') : QLatin1Char('-');
    }
    if (update.picture)
        picture = QString::fromStdString(*update.picture);
    if (update.text)
        text = QString::fromStdString(*update.text);
    // Kept leaves the flag as it was; otherwise Start sets it and a different change clears it.
    if (update.timer != story::TimerChange::Kept)
        creditsRunning = update.timer == story::TimerChange::Start;
}

Screen Screen::of(const story::Shown &shown)
{
    Screen screen;
    for (std::size_t i = 0; i < shown.buttons.size(); ++i) {
        screen.captions[qsizetype(i)] = QString::fromStdString(shown.buttons[i].caption);
        screen.enabled[qsizetype(i)] = shown.buttons[i].enabled ? QLatin1Char('+') : QLatin1Char('-');
    }
    screen.picture = QString::fromStdString(shown.picture);
    screen.text = QString::fromStdString(shown.text);
    screen.creditsRunning = shown.creditsRunning;
    return screen;
}

char *toString(const Screen &screen)
{
    QString text = screen.text;
    text.replace(QLatin1Char('\r'), QStringLiteral("<CR>"));
    // The strings go into a single arg() call, so a "%1" inside the story text is not taken for a
    // placeholder.
    return QTest::toString(QStringLiteral("[%1] %2 %3 \"%4\"%5")
                               .arg(screen.captions.join(QLatin1Char('|')), screen.enabled, screen.picture, text,
                                    screen.creditsRunning ? QStringLiteral(" credits") : QString()));
}
