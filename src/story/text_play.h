#pragma once

#include "story/game.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The game played line by line, as in a terminal: each screen is written out
// as text, and each typed line is one action of the player. The words and the
// rules are all here; a terminal only moves the lines and the save file's
// bytes, and runs the credits timer.
namespace story {

// The longest line taken; a longer one is refused whole, so a reader needs to
// keep no more than kMostLineBytes + 1 bytes of any line.
constexpr std::size_t kMostLineBytes = 256;

// The front-end's save file.
struct SaveFileAccess {
    std::function<SaveRead()> read;
    // Replaces the file's bytes; false when they could not be written.
    std::function<bool(std::string_view bytes)> write;
    // The file, as a failed save names it to the player.
    std::function<std::string()> where;
};

// What to do after one step: print the text, switch the credits timer as
// told, and stop once the play ends.
struct TextReply {
    std::string text{}; // UTF-8 lines, each ending in '\n', then the prompt unless the play ends
    TimerChange timer = TimerChange::Kept;
    bool ends = false;

    friend bool operator==(const TextReply &, const TextReply &) = default;
};

class TextPlay {
public:
    // Played in language, Japanese unless told another.
    explicit TextPlay(SaveFileAccess file, const Language &language = japanese());

    // The title screen, with the lines that can be typed there.
    TextReply start();
    // One line as typed, without its line end.
    TextReply line(std::string_view typed);
    // One tick of the credits timer, which comes while the prompt waits.
    TextReply creditsTick();
    // The end of input, a hang-up or a request to stop: ends as closing the
    // window does, saving the game in progress.
    TextReply close();

    const Game &game() const { return session; }

private:
    TextReply answered(Words words) const;
    TextReply perform(const Answer &answer);
    std::string screen(const Answer &answer) const;
    std::string underText() const;
    std::string saved(const Answer &answer);

    SaveFileAccess file;
    Game session;
};

} // namespace story
