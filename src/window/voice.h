#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QThread;

// The game's own voice, for players who run no screen reader: it reads each
// notice aloud through the platform's speech engine, in the game's language
// where an engine offers it. It is silent until it is switched on, so that
// beside a screen reader nothing is said twice.
//
// The window never waits on the speech server: the engine lives in a module
// loaded at the first switch-on, on a thread of its own, and is only sent
// work. An engine that does not answer within a bound is given up for the
// rest of the run, as one that cannot be had; a stalled one delays neither a
// save nor the end of the program.
class Voice : public QObject {
    Q_OBJECT

public:
    // Speaks language, such as QLocale::Japanese, where an engine can.
    explicit Voice(QLocale::Language language, QObject *parent = nullptr);
    ~Voice() override;

    // Switches the voice on; answered, later, with whether an engine could
    // be had. Until then what is said waits for it.
    void switchOn(std::function<void(bool on)> answered);
    void switchOff();
    bool isOn() const { return on; }

    // Closes the engine and ends its thread, waiting a moment at most; false
    // when the thread still waits on the speech server and cannot be ended.
    // The process must then end without the teardown that the thread could
    // meet on its way back.
    bool close();

    // Says text in place of whatever it was saying, as a player's step does.
    void say(const QString &text);
    // Says text once what it is saying has ended, as the credits do.
    void sayAfter(const QString &text);
    void stop();

signals:
    // The engine stopped answering, or went away, while the voice was on:
    // the voice is off now, and cannot be switched on again.
    void lost();

private:
    enum class Engine { NotTried, Opening, Ready, Unavailable };
    struct Mailbox;
    struct OnThread;

    void open();
    void opened(bool working);
    // Sends one call to the engine's thread, which must answer within mostMs.
    void send(std::function<void(OnThread &)> call, int mostMs);
    void answered();
    void finished();
    void giveUp();
    void sayNow(const QString &text);

    QLocale::Language language;
    Engine engine = Engine::NotTried;
    bool on = false;
    // Said something that has not been heard to end; the engine's reports
    // of an end may come late, so a stop is sent for anything said since
    // the last stop, and the engine knows whether it still talks.
    bool talking = false;
    bool saidSinceStop = false;
    // What waits for the engine: to open, or to end what it says.
    QStringList waiting;
    std::function<void(bool)> whenOpened;

    QThread *thread = nullptr;
    OnThread *onThread = nullptr;
    std::shared_ptr<Mailbox> mailbox;
    // Calls sent that the engine's thread has not yet come back from.
    int unanswered = 0;
    // The thread is left to the end of the process.
    bool threadLeft = false;
    QTimer answerDue;
};
