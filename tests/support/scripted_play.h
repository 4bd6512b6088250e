#pragma once

#include "road.h"
#include "story/text_play.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The terminal's session played by a script, with its save file in memory:
// the transcript a terminal shows of it, and what the file holds.
class ScriptedPlay {
public:
    // A terminal shows each typed line after the prompt; a pipe shows none.
    enum class Echo { Typed, None };

    explicit ScriptedPlay(Echo echo, std::optional<std::string> saved = std::nullopt,
                          const story::Language &language = story::japanese());

    void type(std::string_view line);
    // One tick of the credits timer.
    void tick();
    // Ticks until the credits stop; how many ticks there were.
    int rollCredits();
    void endInput();
    // From now on every save fails.
    void failSaves() { file->fails = true; }

    const std::string &transcript() const { return shown; }
    const std::optional<std::string> &saved() const { return file->bytes; }
    const story::TextReply &lastReply() const { return last; }
    story::TextPlay &play() { return session; }

private:
    void show(const story::TextReply &reply);

    // Apart, so that the session's reads and writes find it after a move.
    struct File {
        std::optional<std::string> bytes;
        bool fails = false;
    };

    Echo echo;
    std::shared_ptr<File> file;
    story::TextPlay session;
    story::TextReply last;
    std::string shown;
};

// Where the scripted play's file is, as a failed save names it.
inline constexpr std::string_view kScriptedSavePath = "/games/morketta/vorn/sp.quenz";

// What a player types for an action: an empty line for the text, else the
// button's number.
std::string typedFor(Action action);

// The road to the credits from the title screen: Start over, then the road.
std::vector<std::string> typedRoad();

// A transcript as the lines of a file: the last line has its line feed.
QStringList transcriptLines(std::string_view transcript);
