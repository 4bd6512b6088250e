#include "window/voice.h"

#include "voice/speech_engine.h"

#include <QDeadlineTimer>
#include <QPluginLoader>
#include <QThread>

#include <mutex>

namespace {

// A speech server that may start on first use, reading its list of voices.
constexpr int kMostOpeningMs = 10000;
// Any other call answers within milliseconds when the server is well.
constexpr int kMostAnswerMs = 3000;
// The end of the program waits this long at most for the engine to close.
constexpr int kMostClosingMs = 300;

} // namespace

// What the engine's thread tells the voice, through the main loop; emptied
// when the voice goes, so that a report that comes after hands nothing over.
struct Voice::Mailbox {
    std::mutex mutex;
    Voice *voice = nullptr;

    void post(std::function<void(Voice &)> step)
    {
        const std::lock_guard lock(mutex);
        if (voice)
            QMetaObject::invokeMethod(voice, [voice = voice, step = std::move(step)] { step(*voice); },
                                      Qt::QueuedConnection);
    }
};

// What lives on the engine's thread and is touched only there.
struct Voice::OnThread : QObject {
    std::unique_ptr<SpeechEngine> engine;
};

Voice::Voice(QLocale::Language language, QObject *parent)
    : QObject(parent), language(language), mailbox(std::make_shared<Mailbox>())
{
    mailbox->voice = this;
    answerDue.setSingleShot(true);
    connect(&answerDue, &QTimer::timeout, this, &Voice::giveUp);
}

Voice::~Voice()
{
    {
        const std::lock_guard lock(mailbox->mutex);
        mailbox->voice = nullptr;
    }
    close();
}

bool Voice::close()
{
    if (!thread)
        return true;
    // A call that was given up on may never come back, nor one that outlasts
    // the wait for the engine to close.
    const bool callGivenUp = engine == Engine::Unavailable && unanswered > 0;
    if (!threadLeft && !callGivenUp) {
        QMetaObject::invokeMethod(onThread, [side = onThread] {
            side->engine.reset();
            QThread::currentThread()->quit();
        });
        if (thread->wait(QDeadlineTimer(kMostClosingMs))) {
            delete onThread;
            delete thread;
            onThread = nullptr;
            thread = nullptr;
            engine = Engine::Unavailable;
            on = false;
            return true;
        }
    }
    threadLeft = true;
    engine = Engine::Unavailable;
    on = false;
    return false;
}

void Voice::switchOn(std::function<void(bool on)> answered)
{
    switch (engine) {
    case Engine::Unavailable:
        answered(false);
        return;
    case Engine::Ready:
        on = true;
        answered(true);
        return;
    case Engine::NotTried:
        open();
        if (engine == Engine::Unavailable) {
            answered(false);
            return;
        }
        [[fallthrough]];
    case Engine::Opening:
        on = true;
        whenOpened = std::move(answered);
        return;
    }
}

void Voice::switchOff()
{
    stop();
    on = false;
    whenOpened = {};
}

void Voice::say(const QString &text)
{
    if (!on || text.isEmpty())
        return;
    if (engine == Engine::Opening) {
        waiting = {text};
        return;
    }
    waiting.clear();
    sayNow(text);
}

void Voice::sayAfter(const QString &text)
{
    if (!on || text.isEmpty())
        return;
    if (engine == Engine::Ready && !talking)
        sayNow(text);
    else
        waiting << text;
}

void Voice::stop()
{
    waiting.clear();
    talking = false;
    if (engine != Engine::Ready || !saidSinceStop)
        return;
    saidSinceStop = false;
    send([](OnThread &side) { side.engine->stop(); }, kMostAnswerMs);
}

void Voice::open()
{
    // Found beside the program, as Qt finds a library of the application's.
    auto *loader = new QPluginLoader(QStringLiteral("morketta-voice"), this);
    auto *factory = qobject_cast<SpeechEngineFactory *>(loader->instance());
    if (!factory) {
        engine = Engine::Unavailable;
        return;
    }
    engine = Engine::Opening;
    thread = new QThread;
    thread->setObjectName(QStringLiteral("voice"));
    onThread = new OnThread;
    onThread->moveToThread(thread);
    thread->start();
    send(
        [factory, language = language, mailbox = mailbox](OnThread &side) {
            side.engine = factory->open(
                language, {.finished = [mailbox] { mailbox->post([](Voice &voice) { voice.finished(); }); },
                           .broken = [mailbox] { mailbox->post([](Voice &voice) { voice.giveUp(); }); }});
            mailbox->post([working = side.engine != nullptr](Voice &voice) { voice.opened(working); });
        },
        kMostOpeningMs);
}

void Voice::opened(bool working)
{
    if (engine != Engine::Opening)
        return;
    engine = working ? Engine::Ready : Engine::Unavailable;
    on = on && working;
    const QStringList said = std::exchange(waiting, {});
    if (on) {
        for (const QString &text : said)
            sayAfter(text);
    }
    if (whenOpened)
        std::exchange(whenOpened, {})(working);
}

void Voice::send(std::function<void(OnThread &)> call, int mostMs)
{
    if (unanswered++ == 0)
        answerDue.start(mostMs);
    QMetaObject::invokeMethod(onThread, [side = onThread, call = std::move(call), mailbox = mailbox] {
        call(*side);
        mailbox->post([](Voice &voice) { voice.answered(); });
    });
}

void Voice::answered()
{
    if (--unanswered == 0)
        answerDue.stop();
    else
        answerDue.start(kMostAnswerMs);
}

void Voice::finished()
{
    talking = false;
    if (on && engine == Engine::Ready && !waiting.isEmpty())
        sayNow(waiting.takeFirst());
}

void Voice::giveUp()
{
    if (engine == Engine::Unavailable)
        return;
    const bool wasOpening = engine == Engine::Opening;
    const bool wasOn = on;
    engine = Engine::Unavailable;
    on = false;
    talking = false;
    waiting.clear();
    answerDue.stop();
    if (wasOpening) {
        if (whenOpened)
            std::exchange(whenOpened, {})(false);
    } else if (wasOn) {
        emit lost();
    }
}

void Voice::sayNow(const QString &text)
{
    talking = true;
    saidSinceStop = true;
    send([text](OnThread &side) { side.engine->say(text); }, kMostAnswerMs);
}
