/*
 * Draws the events and odd save files of a random play and judges the state after each event.
 * loaded() clears onTheStory when a loaded progress lies off the story, and from then on
 * brokenInvariant() judges the save file alone. The draws come from the caller's generator, so one
 * seed with the same order of calls repeats the same play.
 */
#include "soak.h"

#include "seed.h"

#include "story/progress_format.h"
#include "story/story.h"
#include "story/story_rules.h"

#include <QFile>

using story::CheckpointScene;

namespace {

const QString kWaitMark = QStringLiteral("▼");

struct Weighted {
    SoakEvent event;
    int weight; // in hundredths
};
// The weights add up to 100, the range drawEvent() draws from. With a smaller sum the rest would
// fall to Verb; with a larger one the last entries would come up too seldom or not at all.
constexpr Weighted kEventWeights[] = {
    {SoakEvent::Verb, 38},     {SoakEvent::Text, 26},   {SoakEvent::Picture, 2}, {SoakEvent::Tick, 10},
    {SoakEvent::Save, 5},      {SoakEvent::Load, 5},    {SoakEvent::StartOver, 3}, {SoakEvent::Readme, 3},
    {SoakEvent::Version, 1},   {SoakEvent::OddFile, 6}, {SoakEvent::Road, 1},
};

} // namespace

// Only clears the flag: a good load after a bad one does not set it again.
void SoakFacts::loaded(const Progress &progress)
{
    // A scratch state with only the Progress part filled in, so what GameState adds keeps its
    // defaults while ShowScene() tells whether the scene has a text.
    GameState presented;
    static_cast<Progress &>(presented) = progress;
    const bool checkpoint = CheckpointScene(progress.Scene) == progress.Scene && story::ShowScene(presented).text;
    const auto flag = [](std::uint8_t value) { return value <= 1; };
    if (!checkpoint || !flag(progress.KaqMoved) || !flag(progress.GotSword) || !flag(progress.GotFlute)
        || !flag(progress.FluteBlown))
        onTheStory = false;
}

std::optional<QString> brokenInvariant(const SoakFacts &facts)
{
    // Stands before the onTheStory test, so the game's own save must be readable and at a
    // checkpoint even after an odd file was loaded.
    if (facts.savedByTheGame) {
        const QByteArray &bytes = *facts.savedByTheGame;
        const std::optional<Progress> saved =
            story::decodeProgress(std::string_view(bytes.constData(), bytes.size()));
        if (!saved)
            return QStringLiteral("the reader refuses the game's own save \"%1\"").arg(QString::fromLatin1(bytes));
        if (CheckpointScene(saved->Scene) != saved->Scene)
            return QStringLiteral("the game saved scene %1, which is no checkpoint").arg(saved->Scene);
    }
    if (!facts.onTheStory)
        return std::nullopt;
    const GameState &state = facts.state;
    const Screen &screen = facts.screen;
    for (const std::uint8_t flag : {state.KaqMoved, state.GotSword, state.GotFlute, state.FluteBlown}) {
        if (flag > 1)
            return QStringLiteral("a flag is %1 on the story's own road").arg(flag);
    }
    // Scene 47 keeps the hermit's last text, waiting mark and all, until the
    // first slide of the credits replaces it.
    const bool lastTextBeforeCredits = state.Scene == 47 && state.CreditStep == 0 && state.WaitClick == 0;
    // Mark and WaitClick must agree both ways. The exception requires WaitClick 0, so it excuses a
    // mark with no click waiting, never a waiting text without its mark.
    if ((state.WaitClick == 1) != screen.text.endsWith(kWaitMark) && !lastTextBeforeCredits)
        return QStringLiteral("WaitClick is %1 while the text is \"%2\"").arg(state.WaitClick).arg(screen.text);
    if (state.WaitClick == 1 && screen.enabled != QStringLiteral("----"))
        return QStringLiteral("a button is enabled while the text waits: %1").arg(screen.enabled);
    for (qsizetype i = 0; i < screen.captions.size(); ++i) {
        if (screen.enabled[i] == QLatin1Char('+') && screen.captions[i].isEmpty())
            return QStringLiteral("Command%1 is enabled without a caption").arg(i + 1);
    }
    return std::nullopt;
}

SoakRun soakRun(qint64 defaultEvents)
{
    // An unset or non-numeric SOAK_EVENTS converts to 0 and so, like a negative one, gives way to
    // the default.
    const qint64 events = qEnvironmentVariable("SOAK_EVENTS").toLongLong();
    return {testSeed(), events > 0 ? events : defaultEvents};
}

std::optional<qint64> residentBytes()
{
    // Linux tells it in the process's status, in kilobytes.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmRSS:   1234 kB", mid(6) drops the label and trimmed() the padding; the first
        // word, 1234, times 1024 gives 1263616 bytes.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong() * 1024;
    }
    return std::nullopt;
}

SoakEvent drawEvent(QRandomGenerator &random)
{
    // Each entry owns a stretch of 0 to 99 as long as its weight. A draw of 40 is not below 38,
    // becomes 2, and 2 is below 26: Text.
    int draw = random.bounded(100);
    for (const Weighted &weighted : kEventWeights) {
        if (draw < weighted.weight)
            return weighted.event;
        draw -= weighted.weight;
    }
    return SoakEvent::Verb;
}

QByteArray oddSaveFile(QRandomGenerator &random)
{
    // The writer's layout around field values from 0 to 255, so scenes and flags may be ones the
    // story never reaches.
    const auto writerBytes = [&] {
        Progress progress;
        for (const auto field : story::kProgressFields)
            progress.*field = std::uint8_t(random.bounded(256));
        const std::string bytes = story::encodeProgress(progress);
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    };
    switch (random.bounded(6)) {
    case 0: { // text of the characters a save file is made of, and a few others
        static const char kAlphabet[] = " 0123456789.-+eE\r\n\tx";
        QByteArray bytes;
        // From 0 to 59 characters, so the file can be empty; the 1 taken off sizeof keeps the
        // closing NUL out of the draw.
        for (int i = random.bounded(60); i > 0; --i)
            bytes += kAlphabet[random.bounded(int(sizeof kAlphabet) - 1)];
        return bytes;
    }
    case 1:
        return writerBytes();
    case 2: // cut anywhere
        return writerBytes().left(random.bounded(30));
    case 3: // hand-edited: LF ends and lines after the fifth
        return writerBytes().replace("\r\n", "\n") + "6\n7\n";
    case 4: // fractions and blanks
        return QByteArrayLiteral("20.9\r\n  1.5\r\n1\r\n0\r\n+0.0e1\r\n");
    default: // beyond the size limit
        return writerBytes() + QByteArray(4100, '\n');
    }
}
