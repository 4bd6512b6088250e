#include "terminal/standard_streams.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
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
    notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[4096];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (count > 0) {
            emit bytesRead(QByteArray(bytes, qsizetype(count)));
            return;
        }
        over = true;
        notifier->setEnabled(false);
        emit ended();
    });
}

void StandardInput::pause()
{
    if (notifier)
        notifier->setEnabled(false);
}

void StandardInput::resume()
{
    if (notifier && !over)
        notifier->setEnabled(true);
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

// The reading thread hands over whatever comes; it is not held.
void StandardInput::pause() {}

void StandardInput::resume() {}

void prepareStandardStreams() { ::SetConsoleOutputCP(CP_UTF8); }

#endif

namespace {

// Writes all of text to the standard output, in as many writes as that
// takes; false once the reader has gone.
bool writeAll(std::string_view text)
{
#ifdef Q_OS_UNIX
    while (!text.empty()) {
        const ssize_t count = ::write(STDOUT_FILENO, text.data(), text.size());
        if (count >= 0) {
            text.remove_prefix(std::size_t(count));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // An output that another program made non-blocking.
            pollfd writable{.fd = STDOUT_FILENO, .events = POLLOUT, .revents = 0};
            ::poll(&writable, 1, -1);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
#else
    // Only this thread writes to the standard output.
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
#endif
}

} // namespace

// What the main loop and the writing thread share; the thread keeps it
// alive for as long as it may still be writing.
struct StandardOutput::Shared {
    std::mutex mutex;
    std::condition_variable handedOver;
    std::condition_variable allWritten;
    std::string text;
    std::size_t waiting = 0;
    bool finishing = false;
    bool broken = false;
    StandardOutput *owner = nullptr;
    std::thread writer;

    // Tells the owner, on the main loop, if it is still there.
    void tell(void (StandardOutput::*signal)())
    {
        if (owner)
            QMetaObject::invokeMethod(owner, [owner = owner, signal] { emit(owner->*signal)(); }, Qt::QueuedConnection);
    }

    void writeOut()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            handedOver.wait(lock, [this] { return !text.empty() || finishing; });
            if (text.empty())
                return;
            const std::string piece = std::exchange(text, {});
            lock.unlock();
            const bool written = writeAll(piece);
            lock.lock();
            waiting -= piece.size();
            if (!written) {
                broken = true;
                text.clear();
                waiting = 0;
                allWritten.notify_all();
                tell(&StandardOutput::broken);
                return;
            }
            if (text.empty()) {
                allWritten.notify_all();
                tell(&StandardOutput::drained);
            }
        }
    }
};

StandardOutput::StandardOutput(QObject *parent) : QObject(parent), shared(std::make_shared<Shared>())
{
    shared->owner = this;
    shared->writer = std::thread([shared = shared] { shared->writeOut(); });
}

StandardOutput::~StandardOutput()
{
    finish(0);
    const std::lock_guard lock(shared->mutex);
    shared->owner = nullptr;
}

void StandardOutput::write(std::string text)
{
    const std::lock_guard lock(shared->mutex);
    // Once the reader has gone, what the game says goes nowhere.
    if (shared->broken || shared->finishing || text.empty())
        return;
    shared->waiting += text.size();
    shared->text += text;
    shared->handedOver.notify_one();
}

std::size_t StandardOutput::waiting() const
{
    const std::lock_guard lock(shared->mutex);
    return shared->waiting;
}

void StandardOutput::finish(int mostMs)
{
    std::unique_lock lock(shared->mutex);
    if (!shared->writer.joinable())
        return;
    shared->finishing = true;
    shared->handedOver.notify_one();
    const bool out = shared->allWritten.wait_for(lock, std::chrono::milliseconds(mostMs),
                                                 [this] { return shared->waiting == 0; });
    lock.unlock();
    if (out)
        shared->writer.join();
    else
        shared->writer.detach();
}

} // namespace terminal
