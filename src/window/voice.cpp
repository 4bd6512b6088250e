#include "window/voice.h"

#include <QLocale>
#include <QTextToSpeech>

#include <algorithm>

namespace {

// The first engine that works and speaks language, else the first that works.
QTextToSpeech *engineSpeaking(QLocale::Language language, QObject *parent)
{
    QTextToSpeech *anyWorking = nullptr;
    for (const QString &name : QTextToSpeech::availableEngines()) {
        auto *engine = new QTextToSpeech(name, parent);
        if (engine->state() == QTextToSpeech::Error) {
            delete engine;
            continue;
        }
        const QList<QLocale> locales = engine->availableLocales();
        const auto speaking = std::ranges::find(locales, language, &QLocale::language);
        if (speaking != locales.end()) {
            engine->setLocale(*speaking);
            delete anyWorking;
            return engine;
        }
        if (anyWorking)
            delete engine;
        else
            anyWorking = engine;
    }
    return anyWorking;
}

} // namespace

Voice::Voice(QLocale::Language language, QObject *parent) : QObject(parent), language(language) {}

bool Voice::switchOn()
{
    if (!tried) {
        tried = true;
        engine = engineSpeaking(language, this);
    }
    on = engine && engine->state() != QTextToSpeech::Error;
    return on;
}

void Voice::switchOff()
{
    stop();
    on = false;
}

void Voice::say(const QString &text)
{
    if (!on || text.isEmpty())
        return;
    stop();
    engine->say(text);
    talking = true;
}

void Voice::stop()
{
    // Stopping a speech server stops every program's speech on it, a screen
    // reader's too: only what this voice said is stopped, and only once.
    if (talking && engine->state() != QTextToSpeech::Ready)
        engine->stop();
    talking = false;
}
