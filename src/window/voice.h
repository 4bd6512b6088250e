#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

class QTextToSpeech;

// The game's own voice, for players who run no screen reader: it reads each
// notice aloud through the platform's speech engine, in the game's language
// where an engine offers it. It is silent until it is switched on, so that
// beside a screen reader nothing is said twice.
class Voice : public QObject {
    Q_OBJECT

public:
    // Speaks language, such as QLocale::Japanese, where an engine can.
    explicit Voice(QLocale::Language language, QObject *parent = nullptr);

    // False when no speech engine can be had; the voice then stays off.
    bool switchOn();
    void switchOff();
    bool isOn() const { return on; }

    // Says text in place of whatever it was saying.
    void say(const QString &text);
    void stop();

private:
    // Made when first switched on: connecting to an engine takes time that a
    // silent game need not spend.
    QLocale::Language language;
    QTextToSpeech *engine = nullptr;
    bool tried = false;
    bool on = false;
    // Said something that may still be going on.
    bool talking = false;
};
