#pragma once

#include "story/game_state.h"
#include "story/inputs.h"
#include "story/language.h"
#include "story/screen_update.h"
#include "story/words.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole game as one session, for every front-end: the window, the
// terminal and the browser page ask it what each action of the player does
// and show its answer. Every rule and every word is here, in the language the
// session was made with (story/language.h); a front-end reads and writes the
// save file and draws, and decides nothing. The save holds only numbers, so a
// game saved in one language loads in any other.
namespace story {

// The two screens: the title and the game screen, in the same place.
enum class Frame : std::uint8_t { Title, Game };

// What the front-end found where the save file lives.
struct SaveRead {
    enum class Found : std::uint8_t { Bytes, Nothing, Unreadable };

    Found found = Found::Nothing;
    // With Bytes: the file's first bytes, no more than kMostProgressBytes + 1
    // of them, so that a long file is refused without being read whole.
    std::string bytes{};

    static SaveRead of(std::string_view bytes) { return {Found::Bytes, std::string(bytes)}; }
    static SaveRead missing() { return {Found::Nothing}; }
    static SaveRead unreadable() { return {Found::Unreadable}; }
};

// What a screen reader is told of one step: the picture's description when
// the picture changed, the text, and the captions of the buttons that can be
// used now, Command1 first.
struct Notice {
    std::string description{};
    std::string text{};
    std::vector<std::string> choices{};

    friend bool operator==(const Notice &, const Notice &) = default;
};

// The notice as one line to be spoken, in language: the description, the
// text with its waiting cue in words, and the choices.
std::string spokenForm(const Notice &notice, const Language &language = japanese());
// What a screen reader is told when the button that has the focus now reads
// caption, where a screen reader would not notice the change by itself.
std::string spokenFocus(std::string_view caption, const Language &language = japanese());

// The answer to one input. A front-end takes it in the order of its fields:
// show the frame and the title picture; write the save bytes (and, should
// that fail, tell saveFailed() in a box); tell the message, then the
// information, in a box; show the history; put the update on the game screen
// and hand the notice to a screen reader; hand over the download; put the
// copy on the clipboard; switch the game's voice; tell a screen reader the
// confirmation, unless the save could not be written; and end the program
// when the answer ends it.
struct Answer {
    std::optional<Frame> frame{};
    std::optional<std::string> titlePicture{}; // the title screen's picture
    std::optional<std::string> save{};         // what the save file must now hold
    std::optional<std::string> message{};      // a warning for the player
    std::optional<Lines> information{};        // a box without a warning: the version, the keys
    // The texts shown so far, newest last, each as its lines.
    std::optional<std::vector<Lines>> history{};
    ScreenUpdate update{};
    std::optional<Notice> notice{};
    // A save file handed to the player, by a front-end that keeps the save itself.
    std::optional<std::string> download{};
    std::optional<std::string> copy{}; // what the clipboard must now hold, lines apart by "\n"
    std::optional<bool> voice{};       // the game's own voice switched on, or off
    // A short word for a screen reader that the screen does not show.
    std::optional<std::string> confirmation{};
    bool ends = false;
};

// The whole screen as it stands after the answers so far.
struct ButtonShown {
    std::string caption;
    bool enabled = true;

    friend bool operator==(const ButtonShown &, const ButtonShown &) = default;
};

struct Shown {
    Frame frame = Frame::Title;
    std::array<ButtonShown, kButtonCount> buttons{};
    std::string picture; // of the game screen; empty until one is shown
    std::string text;
    bool creditsRunning = false;

    friend bool operator==(const Shown &, const Shown &) = default;
};

class Game {
public:
    explicit Game(const Language &language = japanese());

    // The language every answer is in.
    const Language &language() const { return *words; }
    // One of the game's own words (story/texts.h) in that language, for what
    // a front-end shows itself: its menus, its title, its boxes.
    std::string_view say(Words text) const { return words->say(text); }
    std::string say(Words text, std::string_view value) const { return words->say(text, value); }
    // The version box's lines, and the keys' list that F1 shows.
    Lines versionBox() const;
    Lines keyList() const;
    // Speaks language from now on, and answers with the screen as it stands
    // said anew in it: the captions, the text, and for a screen reader the
    // picture and the text. Nothing of the game changes.
    Answer changeLanguage(const Language &language);

    // Start-up: the title screen with its picture, and the line that tells a
    // screen reader how to begin. Nothing is read.
    Answer start();

    // The one entry point of every front-end: the answer to input, which
    // reads the save through file where it needs one (readsSave()). An input
    // that cannot be taken now changes nothing and answers nothing.
    using SaveReader = std::function<SaveRead()>;
    Answer take(Input input, const SaveReader &file = {});
    // Whether input does anything now: a button that is enabled on the game
    // screen (a blank one too, as a click on it would), a text that waits or
    // the title screen for ReadOn, a running game for Save, and so on.
    bool canTake(Input input) const;
    // For a front-end that has no way to give input (a browser page cannot
    // end itself): it is never taken, and the keys' list does not name it.
    void leaveOut(Input input) { leftOut.push_back(input); }

    // The File menu. Start over writes fresh progress at once; Load enters the
    // saved game, or tells why it cannot; Save writes the checkpoint of the
    // running game. Before any game was started or loaded, Save writes nothing.
    Answer startOver();
    Answer load(const SaveRead &read);
    // A click on the title picture: exactly what Load does.
    Answer titleClick(const SaveRead &read) { return load(read); }
    Answer save();
    // Closing the window saves as Save does, without a word; after exit()
    // nothing is written.
    Answer close();
    // Ends the game without saving: the answer ends the program.
    Answer exit();

    Answer verb(Button button);
    Answer continueClick();
    Answer creditsTick();
    // Presents the scene that Scene holds.
    Answer showScene();

    // The text on screen for the clipboard; nothing while none is shown.
    Answer copy() const;
    // The screen again for a player who missed it: the picture's
    // description, the text and the choices, or the title's line.
    Answer repeat() const;
    // The texts shown in this run, newest last, without their waiting cue; a
    // line that says there are none yet before the first.
    std::vector<Lines> history() const;
    // The game's own voice: V switches it; a front-end whose voice could not
    // be switched on says so with voiceMissing(), and the voice stays off.
    Answer switchVoice();
    Answer voiceMissing();

    // The box text for a save that could not be written to where.
    // An empty where: the save had no folder to go to.
    std::string saveFailed(std::string_view where) const;

    // For a front-end that keeps the save itself, as the browser page does.
    // Export hands the player the save as it is stored. Import loads a file
    // the player picked as Load does; one that is not a save is told in a box
    // and changes nothing else, on the title screen too. When the place that
    // keeps the save refuses it, the player is told once, and plays on.
    Answer exportSave(const SaveRead &stored) const;
    Answer importSave(const SaveRead &picked);
    Answer saveRefused();

    const GameState &state() const { return current; }
    // For tests and tools that put the game at a place of the story; what they
    // change shows at the next answer.
    GameState &state() { return current; }
    const Shown &shown() const { return screen; }
    bool inProgress() const { return started; }
    bool onTitle() const { return screen.frame == Frame::Title; }
    bool textWaits() const { return current.WaitClick == 1; }
    bool canPress(Button button) const { return canTake(kButtonInputs[indexOf(button)]); }
    // The captions of the buttons that can be pressed now, Command1 first;
    // a blank one has nothing to name.
    std::vector<std::string> choices() const;

private:
    // A step of the story, which answers in the language it is given; kept
    // with the state it started from for each caption and for the text on
    // screen, so that they can be said again in another language.
    using Step = std::function<ScreenUpdate(GameState &, const Language &)>;
    struct Source {
        GameState before;
        Step step;
    };

    // Takes the step on the game and shows what it answers.
    Answer run(const Step &step);
    Answer shows(ScreenUpdate update);
    void showFrame(Answer &answer, Frame frame);

    const Language *words;
    GameState current;
    Shown screen;
    std::array<Source, kButtonCount> captionSources;
    std::optional<Source> textSource;
    std::string lastNoticedPicture;
    std::deque<std::string> shownTexts;
    bool started = false;
    bool ended = false;
    bool refusalTold = false;
    bool voiceOn = false;
    std::vector<Input> leftOut;
};

} // namespace story
