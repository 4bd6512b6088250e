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

using enum Input;

// What can be typed: each line of the help list (h) with the lines it names.
// Enter is the empty line; the end of input (Ctrl+D) closes, as closing the
// window does, and is the terminal's own.
constexpr KeyBinding kButtonLines[] = {{"1", Command1}, {"2", Command2}, {"3", Command3}, {"4", Command4}};
constexpr KeyBinding kReadOnLines[] = {{"", ReadOn}};
constexpr KeyBinding kSaveLines[] = {{"s", Save}};
constexpr KeyBinding kLoadLines[] = {{"l", Load}};
constexpr KeyBinding kStartOverLines[] = {{"n", StartOver}};
constexpr KeyBinding kExitLines[] = {{"q", Exit}};
constexpr KeyBinding kRepeatLines[] = {{"r", Repeat}};
constexpr KeyBinding kHelpLines[] = {{"h", KeyList}, {"?", KeyList}};

constexpr KeyLine kLines[] = {
    {.line = words("terminal: help list", "1～4  そのボタンを押す"), .bindings = kButtonLines},
    {.line = words("terminal: help list", "Enter  続きを読む（タイトル画面では、保存した続きから遊ぶ）"),
     .bindings = kReadOnLines},
    {.line = words("terminal: help list", "s  保存"), .bindings = kSaveLines},
    {.line = words("terminal: help list", "l  呼出"), .bindings = kLoadLines},
    {.line = words("terminal: help list", "n  はじめから"), .bindings = kStartOverLines},
    {.line = words("terminal: help list", "q  終了（保存しません）"), .bindings = kExitLines},
    {.line = words("terminal: help list", "r  いまの画面をもう一度表示"), .bindings = kRepeatLines},
    {.line = words("terminal: help list", "h ?  この一覧"), .bindings = kHelpLines},
    {.line = words("terminal: help list", "Ctrl+D  遊んでいるゲームを保存して終了")},
};

// Words that go with an input.
struct InputWords {
    Input input;
    Words words;
};

// Listed under a screen where nothing can be pressed, each after its letter.
constexpr InputWords kMenu[] = {{Save, texts::kSaveItem},
                                {Load, texts::kLoadItem},
                                {StartOver, texts::kStartOverItem},
                                {Exit, texts::kExitItem},
                                {KeyList, texts::kHelpMenu}};

// What a line the game cannot take now is told.
constexpr InputWords kRefusals[] = {{Command1, texts::kButtonUnusable},
                                    {Command2, texts::kButtonUnusable},
                                    {Command3, texts::kButtonUnusable},
                                    {Command4, texts::kButtonUnusable},
                                    {ReadOn, texts::kNothingToRead}};

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// A text as printed, a line each.
std::string asLines(std::string_view text)
{
    std::string printed;
    for (const std::string &line : linesOf(text))
        (printed += line) += '\n';
    return printed;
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
    for (const InputWords &entry : kMenu)
        entries.emplace_back(keyOf(entry.input, kLines), language.say(entry.words));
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
    for (const KeyLine &line : kLines)
        lines += asLines(language.say(line.line));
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
    const std::optional<Input> input = inputOfKey(folded(withoutBlanks(typed)), kLines);
    if (!input)
        return answered(texts::kNotUnderstood);
    // The terminal's own list of what can be typed, in place of the window's keys.
    if (*input == KeyList)
        return prompting(helpList(session.language()));
    if (!session.canTake(*input)) {
        const auto refusal = std::find_if(std::begin(kRefusals), std::end(kRefusals),
                                          [&](const InputWords &candidate) { return candidate.input == *input; });
        return refusal == std::end(kRefusals) ? prompting({}) : answered(refusal->words);
    }
    return perform(session.take(*input, file.read));
}

TextReply TextPlay::creditsTick()
{
    const Answer answer = session.take(CreditsTick);
    const std::string slide = screen(answer);
    if (slide.empty())
        return {.timer = answer.update.timer};
    // The prompt waits on its line: the slide starts on the next one.
    return prompting("\n" + slide, answer.update.timer);
}

TextReply TextPlay::close()
{
    // The prompt's line ends first, so that a failure starts a line of its own.
    return {.text = "\n" + saved(session.take(Close)), .ends = true};
}

TextReply TextPlay::perform(const Answer &answer)
{
    // The answer's parts in the order the session gives them: the save, a
    // box, the screen, the word that the save was written, and the end.
    std::string text = saved(answer);
    const bool written = answer.save && text.empty();
    if (answer.message)
        text += asLines(*answer.message);
    text += screen(answer);
    if (answer.confirmation && written)
        text += asLines(*answer.confirmation);
    // Whatever the shell prints next starts a line of its own.
    if (answer.ends)
        return {.text = std::move(text) + "\n", .ends = true};
    return prompting(std::move(text), answer.update.timer);
}

std::string TextPlay::screen(const Answer &answer) const
{
    if (answer.frame == Frame::Title)
        return titleScreen(session.language());
    if (!answer.notice)
        return {};
    // The screen said again: on the title screen, the title's lines.
    if (session.onTitle())
        return "\n" + titleScreen(session.language());
    std::string lines = "\n";
    if (!answer.notice->description.empty())
        lines += pictureLine(answer.notice->description, session.language());
    if (!answer.notice->text.empty())
        lines += asLines(answer.notice->text);
    return lines + underText();
}

std::string TextPlay::underText() const
{
    std::vector<std::pair<std::string, std::string_view>> usable;
    const Shown &shown = session.shown();
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (session.canPress(Button(i)))
            usable.emplace_back(keyOf(kButtonInputs[i], kLines), shown.buttons[i].caption);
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
