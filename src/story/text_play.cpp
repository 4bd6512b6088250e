#include "story/text_play.h"

#include "story/pictures.h"
#include "story/text_play_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace story {
namespace {

// What the letters do: the File menu's commands, and the terminal's own.
enum class Command : std::uint8_t { Save, Load, StartOver, Exit, Repeat, Help };

struct Key {
    char typed;
    Command command;
    // Listed under a screen where nothing can be pressed; none: not listed.
    Words menuCaption{};
};

constexpr std::array<Key, 7> kKeys{{
    {.typed = 's', .command = Command::Save, .menuCaption = texts::kSaveItem},
    {.typed = 'l', .command = Command::Load, .menuCaption = texts::kLoadItem},
    {.typed = 'n', .command = Command::StartOver, .menuCaption = texts::kStartOverItem},
    {.typed = 'q', .command = Command::Exit, .menuCaption = texts::kExitItem},
    {.typed = 'r', .command = Command::Repeat},
    {.typed = 'h', .command = Command::Help, .menuCaption = texts::kHelpMenu},
    {.typed = '?', .command = Command::Help},
}};

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// A text as printed: each carriage return of the screen starts a new line.
std::string asLines(std::string_view text)
{
    std::string lines(text);
    for (char &c : lines) {
        if (c == '\r')
            c = '\n';
    }
    lines += '\n';
    return lines;
}

std::string pictureLine(std::string_view description, const Language &language)
{
    return asLines(std::string(language.say(texts::kBeforePicture))
                       .append(description)
                       .append(language.say(texts::kAfterPicture)));
}

std::string_view withoutBlanks(std::string_view text)
{
    constexpr std::string_view kAsciiBlanks = " \t\r\f\v";
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        if (!text.empty() && kAsciiBlanks.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
            trimmed = true;
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
            trimmed = true;
        }
        if (!text.empty() && kAsciiBlanks.find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
            trimmed = true;
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
            trimmed = true;
        }
    }
    return text;
}

// A Japanese input method types the full-width forms of digits, letters and
// "？" (U+FF01 to U+FF5E); they are read as their ASCII forms, and letters in
// either case alike.
std::string folded(std::string_view text)
{
    std::string ascii;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const bool fullWidth = i + 2 < text.size() && byte(i) == 0xEF;
        if (fullWidth && byte(i + 1) == 0xBC && byte(i + 2) >= 0x81 && byte(i + 2) <= 0xBF) {
            ascii += char(byte(i + 2) - 0x60);
            i += 2;
        } else if (fullWidth && byte(i + 1) == 0xBD && byte(i + 2) >= 0x80 && byte(i + 2) <= 0x9E) {
            ascii += char(byte(i + 2) - 0x20);
            i += 2;
        } else {
            ascii += text[i];
        }
    }
    for (char &c : ascii) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return ascii;
}

// "1 見る  4 移動": each key, then its caption.
std::string listLine(const std::vector<std::pair<std::string, std::string_view>> &entries)
{
    std::string line;
    for (const auto &[key, caption] : entries) {
        if (!line.empty())
            line += texts::kBetweenChoices;
        line.append(key).append(texts::kAfterKey).append(caption);
    }
    return asLines(line);
}

std::string menuLine(const Language &language)
{
    std::vector<std::pair<std::string, std::string_view>> entries;
    for (const Key &key : kKeys) {
        if (key.menuCaption.japanese)
            entries.emplace_back(std::string(1, key.typed), language.say(key.menuCaption));
    }
    return listLine(entries);
}

std::string titleScreen(const Language &language)
{
    return pictureLine(pictureDescription(kTitlePicture, language), language)
           + asLines(language.say(texts::kTitleReadOn)) + menuLine(language);
}

std::string helpList(const Language &language)
{
    std::string lines = "\n";
    for (const Words row : texts::kTextHelp)
        lines += asLines(language.say(row));
    return lines;
}

// Every step but the last waits for the next line.
TextReply prompting(std::string text, TimerChange timer = TimerChange::Kept)
{
    return {.text = std::move(text) + std::string(texts::kPrompt), .timer = timer};
}

} // namespace

TextPlay::TextPlay(SaveFileAccess file, const Language &language) : file(std::move(file)), session(language) {}

TextReply TextPlay::answered(Words words) const { return prompting(asLines(session.say(words))); }

TextReply TextPlay::start() { return perform(session.start()); }

TextReply TextPlay::line(std::string_view typed)
{
    if (typed.size() > kMostLineBytes)
        return answered(texts::kNotUnderstood);
    const std::string command = folded(withoutBlanks(typed));
    if (command.empty())
        return readOn();
    if (command.size() != 1)
        return answered(texts::kNotUnderstood);
    const char c = command.front();
    if (c >= '1' && c <= '4')
        return press(Button(c - '1'));
    // Not std::ranges: the browser build's standard library lacks them.
    const auto key = std::find_if(kKeys.begin(), kKeys.end(), [c](const Key &k) { return k.typed == c; });
    if (key == kKeys.end())
        return answered(texts::kNotUnderstood);
    switch (key->command) {
    case Command::Save:
        return perform(session.save());
    case Command::Load:
        return perform(session.load(file.read()));
    case Command::StartOver:
        return perform(session.startOver());
    case Command::Exit:
        session.exit();
        // Whatever the shell prints next starts a line of its own.
        return {.text = "\n", .ends = true};
    case Command::Repeat:
        return prompting(currentScreen());
    case Command::Help:
        return prompting(helpList(session.language()));
    }
    return answered(texts::kNotUnderstood);
}

TextReply TextPlay::creditsTick()
{
    const Answer answer = session.creditsTick();
    const std::string slide = screen(answer);
    if (slide.empty())
        return {.timer = answer.update.timer};
    // The prompt waits on its line: the slide starts on the next one.
    return prompting("\n" + slide, answer.update.timer);
}

TextReply TextPlay::close()
{
    // The prompt's line ends first, so that a failure starts a line of its own.
    return {.text = "\n" + saved(session.close()), .ends = true};
}

TextReply TextPlay::perform(const Answer &answer)
{
    // In the order the window takes an answer: the save, a box, the screen.
    std::string text = saved(answer);
    if (answer.message)
        text += asLines(*answer.message);
    text += screen(answer);
    return prompting(std::move(text), answer.update.timer);
}

TextReply TextPlay::press(Button button)
{
    if (session.onTitle() || !session.canPress(button))
        return answered(texts::kButtonUnusable);
    return perform(session.verb(button));
}

TextReply TextPlay::readOn()
{
    if (session.onTitle())
        return perform(session.titleClick(file.read()));
    if (session.textWaits())
        return perform(session.continueClick());
    return answered(texts::kNothingToRead);
}

std::string TextPlay::screen(const Answer &answer) const
{
    if (answer.frame == Frame::Title)
        return titleScreen(session.language());
    if (answer.notice) {
        std::string lines = "\n";
        if (!answer.notice->description.empty())
            lines += pictureLine(answer.notice->description, session.language());
        return lines + asLines(answer.notice->text) + underText();
    }
    // A game entered on a scene that shows nothing new: the screen as it stands.
    if (answer.frame == Frame::Game)
        return currentScreen();
    return {};
}

std::string TextPlay::currentScreen() const
{
    if (session.onTitle())
        return "\n" + titleScreen(session.language());
    const Shown &shown = session.shown();
    std::string lines = "\n";
    if (const std::string_view description = pictureDescription(shown.picture, session.language());
        !description.empty())
        lines += pictureLine(description, session.language());
    if (!shown.text.empty())
        lines += asLines(shown.text);
    return lines + underText();
}

std::string TextPlay::underText() const
{
    std::vector<std::pair<std::string, std::string_view>> usable;
    const Shown &shown = session.shown();
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (session.canPress(Button(i)))
            usable.emplace_back(std::to_string(i + 1), shown.buttons[i].caption);
    }
    std::string lines = usable.empty() ? std::string() : listLine(usable);
    if (session.textWaits())
        lines += asLines(session.say(texts::kReadOn));
    else if (usable.empty() && !shown.creditsRunning)
        lines += menuLine(session.language()); // game over, or the end: only the File menu leads on
    return lines;
}

std::string TextPlay::saved(const Answer &answer)
{
    if (!answer.save || file.write(*answer.save))
        return {};
    return asLines(session.saveFailed(file.where()));
}

} // namespace story
