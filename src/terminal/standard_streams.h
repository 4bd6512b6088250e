#pragma once

#include <QByteArray>
#include <QObject>

#include <string_view>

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

signals:
    void bytesRead(const QByteArray &bytes);
    void ended();
};

// Called first, before anything opens a file: a standard stream that was
// closed reads and writes nothing, so that no other file can take its place;
// the output takes UTF-8 text; and a reader that has gone (a closed pipe)
// shows as a failed write rather than end the program unsaved.
void prepareStandardStreams();

// Writes the text out at once; false when it could not be written.
bool writeStandardOutput(std::string_view text);

} // namespace terminal
