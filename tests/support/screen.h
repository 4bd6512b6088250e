#pragma once

#include "story/game.h"
#include "story/screen_update.h"

#include <QString>
#include <QStringList>

// What the player sees on the game screen: read from the real widgets, or
// kept by applying the story's answers, so both can be compared.
struct Screen {
    QStringList captions{QString(), QString(), QString(), QString()}; // Command1 to Command4
    QString enabled = QStringLiteral("++++"); // a character a button: '+' enabled, '-' disabled
    QString picture;                          // the name of the picture in Image1
    QString text;                             // Label1's text, exactly
    bool creditsRunning = false;

    void apply(const story::ScreenUpdate &update);
    // The game screen as the session keeps it.
    static Screen of(const story::Shown &shown);

    friend bool operator==(const Screen &, const Screen &) = default;
};

char *toString(const Screen &screen);
