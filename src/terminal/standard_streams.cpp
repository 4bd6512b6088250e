#include "terminal/standard_streams.h"

#include <cstdio>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#else
#include <io.h>
#include <memory>
#include <mutex>
#include <thread>
#include <windows.h>
#endif

namespace terminal {

#ifdef Q_OS_UNIX

StandardInput::~StandardInput() = default;

void StandardInput::start()
{
    // One read a notice: it returns what is there, a typed line or a piece of
    // a pipe, without waiting for more.
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        char bytes[4096];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (count > 0) {
            emit bytesRead(QByteArray(bytes, qsizetype(count)));
            return;
        }
        notifier->setEnabled(false);
        emit ended();
    });
}

void prepareStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) == -1)
            ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

#else

namespace {

// Who takes what the reading thread gets; cleared when it goes, so that a
// read which ends after that hands nothing to it.
struct Receiver {
    std::mutex mutex;
    StandardInput *input = nullptr;
};

const std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();

} // namespace

StandardInput::~StandardInput()
{
    const std::lock_guard lock(receiver->mutex);
    receiver->input = nullptr;
}

void StandardInput::start()
{
    {
        const std::lock_guard lock(receiver->mutex);
        receiver->input = this;
    }
    // A console or a pipe gives no notice here: a thread waits on the reads
    // and hands each piece to the main loop. A waiting read cannot be called
    // off, so the thread is left to the end of the process.
    std::thread([shared = receiver] {
        char bytes[4096];
        int count = 0;
        do {
            count = ::_read(0, bytes, sizeof bytes);
            const QByteArray piece(bytes, count > 0 ? count : 0);
            const std::lock_guard lock(shared->mutex);
            StandardInput *input = shared->input;
            if (!input)
                return;
            // Queued to the input itself: should it go first, Qt drops the call.
            QMetaObject::invokeMethod(
                input,
                [input, piece] {
                    if (piece.isEmpty())
                        emit input->ended();
                    else
                        emit input->bytesRead(piece);
                },
                Qt::QueuedConnection);
        } while (count > 0);
    }).detach();
}

void prepareStandardStreams() { ::SetConsoleOutputCP(CP_UTF8); }

#endif

bool writeStandardOutput(std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

} // namespace terminal
