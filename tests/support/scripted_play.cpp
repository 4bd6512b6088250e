/*
 * Runs a text session against a save file held in memory and gathers the transcript. A typed line,
 * a tick and the end of input each pass the session's reply to show(), which keeps it as the last
 * reply and appends its text. The constructor does the same with the reply to start(), so the
 * transcript begins with it.
 */
#include "scripted_play.h"

ScriptedPlay::ScriptedPlay(Echo echo, std::optional<std::string> saved, const story::Language &language)
    : echo(echo), file(std::make_shared<File>(File{.bytes = std::move(saved)})),
      session({.read = [file = file] { return file->bytes ? story::SaveRead::of(*file->bytes) : story::SaveRead::missing(); },
               .write =
                   [file = file](std::string_view written) {
                       // A failed save leaves the earlier bytes in place, so saved() still returns
                       // the last one that succeeded.
                       if (file->fails)
                           return false;
                       file->bytes = std::string(written);
                       return true;
                   },
               .where = [] { return std::string(kScriptedSavePath); }},
              language)
{
    show(session.start());
}

void ScriptedPlay::type(std::string_view line)
{
    if (echo == Echo::Typed)
        (shown += line) += '\n';
    show(session.line(line));
}

void ScriptedPlay::tick() { show(session.creditsTick()); }

int ScriptedPlay::rollCredits()
{
    // Reaches 21 at most, which tells the caller that the roll did not stop.
    int ticks = 0;
    // More ticks than slides would be a roll that never stops.
    while (session.game().shown().creditsRunning && ticks <= 20) {
        tick();
        ++ticks;
    }
    return ticks;
}

void ScriptedPlay::endInput() { show(session.close()); }

void ScriptedPlay::show(const story::TextReply &reply)
{
    last = reply;
    shown += reply.text;
}

std::string typedFor(Action action)
{
    const std::optional<story::Button> button = buttonOf(action);
    return button ? std::to_string(story::indexOf(*button) + 1) : std::string();
}

std::vector<std::string> typedRoad()
{
    std::vector<std::string> typed{"n"};
    for (const RoadStep &step : shortestRoad())
        typed.push_back(typedFor(step.action));
    return typed;
}

QStringList transcriptLines(std::string_view transcript)
{
    // "a\nb\n" splits into "a", "b" and an empty tail, which is dropped; "a\nb" keeps "b" as its
    // last line.
    QStringList lines = QString::fromUtf8(transcript.data(), qsizetype(transcript.size())).split(u'\n');
    // Everything ends in a line feed but the prompt, which waits on its line.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
