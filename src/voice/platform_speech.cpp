#include "voice/speech_engine.h"

#include <QObject>
#include <QTextToSpeech>

#include <algorithm>

namespace {

// The platform's speech through Qt, as one engine.
class PlatformSpeech : public SpeechEngine {
public:
    PlatformSpeech(std::unique_ptr<QTextToSpeech> engine, Reports reports)
        : engine(std::move(engine)), reports(std::move(reports))
    {
        QObject::connect(this->engine.get(), &QTextToSpeech::stateChanged, this->engine.get(),
                         [this](QTextToSpeech::State state) { changed(state); });
    }

    void say(const QString &text) override
    {
        stop();
        engine->say(text);
        talking = true;
    }

    void stop() override
    {
        // Stopping a speech server stops every program's speech on it, a
        // screen reader's too: only what this voice said is stopped, and
        // only once.
        if (talking && engine->state() != QTextToSpeech::Ready)
            engine->stop();
        talking = false;
    }

private:
    void changed(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Error) {
            talking = false;
            reports.broken();
        } else if (state == QTextToSpeech::Ready && talking) {
            // Kept: a stop that comes late, after the next words began,
            // must still reach them.
            reports.finished();
        }
    }

    std::unique_ptr<QTextToSpeech> engine;
    Reports reports;
    // Said something that may still be going on.
    bool talking = false;
};

class PlatformSpeechFactory : public QObject, public SpeechEngineFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MORKETTA_SPEECH_ENGINE_FACTORY_IID)
    Q_INTERFACES(SpeechEngineFactory)

public:
    std::unique_ptr<SpeechEngine> open(QLocale::Language language, SpeechEngine::Reports reports) override
    {
        std::unique_ptr<QTextToSpeech> anyWorking;
        for (const QString &name : QTextToSpeech::availableEngines()) {
            auto engine = std::make_unique<QTextToSpeech>(name);
            if (engine->state() == QTextToSpeech::Error)
                continue;
            const QList<QLocale> locales = engine->availableLocales();
            const auto speaking = std::ranges::find(locales, language, &QLocale::language);
            if (speaking != locales.end()) {
                engine->setLocale(*speaking);
                return std::make_unique<PlatformSpeech>(std::move(engine), std::move(reports));
            }
            if (!anyWorking)
                anyWorking = std::move(engine);
        }
        if (!anyWorking)
            return nullptr;
        return std::make_unique<PlatformSpeech>(std::move(anyWorking), std::move(reports));
    }
};

} // namespace

#include "platform_speech.moc"
