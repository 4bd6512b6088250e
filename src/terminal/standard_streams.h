#pragma once

#include <QByteArray>
#include <QObject>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class QSocketNotifier;

namespace terminal {

// The standard input as the game reads it: whatever a terminal, a pipe or a
// file gives, handed over on the main loop as it comes, so that the credits
// timer keeps running while the prompt waits. One instance at a time.
class StandardInput : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~StandardInput() override;

    // Starts handing over what is read; ended() follows the last bytes.
    void start();
    // Reads nothing more until resumed, where the system lets a read wait.
    void pause();
    void resume();

signals:
    void bytesRead(const QByteArray &bytes);
    void ended();

private:
    QSocketNotifier *notifier = nullptr;
    bool over = false;
};

// The standard output as the game writes it: each text goes to a thread of
// the output's own, which writes it out, so that a reader who stops reading
// (a full pipe, a terminal on hold) holds up that thread and nothing else;
// a signal and the end of input are still answered, and the game saved.
// One instance at a time.
class StandardOutput : public QObject {
    Q_OBJECT

public:
    explicit StandardOutput(QObject *parent = nullptr);
    // Waits, within the bound given to finish(), for the text handed over to
    // be written; a write that still waits is left to the end of the process.
    ~StandardOutput() override;

    void write(std::string text);
    // The bytes handed over and not yet written.
    std::size_t waiting() const;
    // Nothing more will be written: the output goes within mostMs, written
    // out or not.
    void finish(int mostMs);

signals:
    // What was handed over is all written.
    void drained();
    // The reader has gone: nothing more can be written.
    void broken();

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

// Called first, before anything opens a file: a standard stream that was
// closed reads and writes nothing, so that no other file can take its place;
// the output takes UTF-8 text; and a reader that has gone (a closed pipe)
// shows as a failed write rather than end the program unsaved.
void prepareStandardStreams();


} // namespace terminal
