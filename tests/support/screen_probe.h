#pragma once

#include <QString>
#include <QStringList>

class Form1;
class QPushButton;
class QTimer;

// What the player sees on the game screen, read from the real widgets.
struct ScreenProbe {
    QStringList captions; // Command1 to Command4
    QString enabled;      // one character a button: '+' enabled, '-' disabled
    QString picture;      // the name of the picture in Image1
    QString text;         // Label1's text, exactly

    static ScreenProbe of(const Form1 &form);
    // Puts a screen up without the story, so that "kept" cells can be seen.
    static void put(Form1 &form, const ScreenProbe &screen);

    friend bool operator==(const ScreenProbe &, const ScreenProbe &) = default;
};

// The player's ways in: a verb button, the text, a menu command; and the
// credits timer, whose ticks the tests call instead of waiting for them.
QPushButton *verbButton(const Form1 &form, int number);
void clickText(Form1 &form);
void trigger(Form1 &form, const char *action);
QTimer *creditsTimer(const Form1 &form);

char *toString(const ScreenProbe &screen);
