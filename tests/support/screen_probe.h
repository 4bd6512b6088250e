#pragma once

#include <QString>
#include <QStringList>

class Form1;
class QPushButton;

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

QPushButton *verbButton(const Form1 &form, int number);

char *toString(const ScreenProbe &screen);
