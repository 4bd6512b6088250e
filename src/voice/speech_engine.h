#pragma once

#include <QLocale>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

// What the window asks of the voice module, which alone links the platform's
// speech: the program loads it only when the voice is first switched on.
// Any call of an engine may wait on a speech server for as long as the server
// likes, so the window makes every one on a thread of the voice's own, and
// the engine's reports come on that thread too.
class SpeechEngine {
public:
    struct Reports {
        // What was last said has ended, or was stopped.
        std::function<void()> finished;
        // The engine can no longer speak: its server went away.
        std::function<void()> broken;
    };

    virtual ~SpeechEngine() = default;
    // Says text in place of whatever this engine was saying.
    virtual void say(const QString &text) = 0;
    // Stops what this engine said, and nothing that other programs say.
    virtual void stop() = 0;
};

class SpeechEngineFactory {
public:
    virtual ~SpeechEngineFactory() = default;
    // The first engine that works and speaks language, else the first that
    // works; nothing when none does. Made on the thread that will use it.
    virtual std::unique_ptr<SpeechEngine> open(QLocale::Language language, SpeechEngine::Reports reports) = 0;
};

#define MORKETTA_SPEECH_ENGINE_FACTORY_IID "org.morketta.SpeechEngineFactory/1"
Q_DECLARE_INTERFACE(SpeechEngineFactory, MORKETTA_SPEECH_ENGINE_FACTORY_IID)
