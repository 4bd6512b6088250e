/*
 * Keeps two constant tables, one pairing inputs with names and one pairing the lines of the keys'
 * list with their keys, and answers lookups by linear search. The list shown to the player and the
 * keys that work come from the same lines, so a key is added or changed in both at once. The name
 * lookups read the first table, and the key lookups walk whichever lines the caller passes, by
 * default the whole list. Nothing here changes at run time, and a search without a match gives an
 * empty result, not an error.
 */
#include "story/inputs.h"

#include <algorithm>
#include <iterator>

namespace story {
namespace {

using enum Input;

// The order counts: keyOf(ReadOn) returns the first match, "Space", though "Enter" gives the same
// input.
constexpr KeyBinding kReadOnKeys[] = {{"Space", ReadOn}, {"Enter", ReadOn}};
constexpr KeyBinding kButtonKeys[] = {{"1", Command1}, {"2", Command2}, {"3", Command3}, {"4", Command4}};
constexpr KeyBinding kRepeatKeys[] = {{"R", Repeat}};
constexpr KeyBinding kHistoryKeys[] = {{"H", History}};
constexpr KeyBinding kVoiceKeys[] = {{"V", Voice}};
constexpr KeyBinding kCopyKeys[] = {{"Ctrl+C", Copy}};
constexpr KeyBinding kSaveAndLoadKeys[] = {{"Ctrl+S", Save}, {"Ctrl+L", Load}};
constexpr KeyBinding kExitKeys[] = {{"Ctrl+E", Exit}};
constexpr KeyBinding kKeyListKeys[] = {{"F1", KeyList}};

struct InputName {
    Input input;
    std::string_view name;
};

// Kept in the order of the enum, because everyInput() returns this order. An input without a row
// here would have an empty name and be absent from everyInput().
constexpr InputName kNames[] = {
    {Command1, "Command1"}, {Command2, "Command2"},   {Command3, "Command3"},   {Command4, "Command4"},
    {ReadOn, "ReadOn"},     {TitleClick, "TitleClick"}, {Save, "Save"},         {Load, "Load"},
    {StartOver, "StartOver"}, {Exit, "Exit"},         {Close, "Close"},         {Repeat, "Repeat"},
    {History, "History"},   {KeyList, "KeyList"},     {Voice, "Voice"},         {Copy, "Copy"},
    {Version, "Version"},   {CreditsTick, "CreditsTick"}, {Export, "Export"},   {Import, "Import"},
};

// Space and Enter press the focused button themselves; they read on only
// where no button can take them.
constexpr KeyLine kKeyLines[] = {
    {.line = words("the keys' list", "Tab、Shift+Tab：ボタンを選ぶ")},
    {.line = words("the keys' list", "スペース、Enter：ボタンを押す、文章を先へ進める"), .bindings = kReadOnKeys},
    {.line = words("the keys' list", "1～4：上から1～4番目のボタンを押す"), .bindings = kButtonKeys},
    {.line = words("the keys' list", "R：いまの画面をもう一度読み上げる"), .bindings = kRepeatKeys},
    {.line = words("the keys' list", "H：これまでの文章"), .bindings = kHistoryKeys},
    {.line = words("the keys' list", "V：ゲームの声で読み上げる、止める"), .bindings = kVoiceKeys},
    {.line = words("the keys' list", "Ctrl+C：文章をコピー"), .bindings = kCopyKeys},
    {.line = words("the keys' list", "Ctrl+S：保存　Ctrl+L：呼出"), .bindings = kSaveAndLoadKeys},
    {.line = words("the keys' list", "Ctrl+E：終了"), .bindings = kExitKeys},
    {.line = words("the keys' list", "F10：メニュー")},
    {.line = words("the keys' list", "F1：この一覧"), .bindings = kKeyListKeys},
};

} // namespace

// The span views static arrays, so it stays valid as long as the program runs.
std::span<const KeyLine> keyLines() { return kKeyLines; }

std::string_view nameOf(Input input)
{
    const auto found = std::find_if(std::begin(kNames), std::end(kNames),
                                    [&](const InputName &entry) { return entry.input == input; });
    return found == std::end(kNames) ? std::string_view() : found->name;
}

std::vector<Input> everyInput()
{
    std::vector<Input> inputs;
    for (const InputName &entry : kNames)
        inputs.push_back(entry.input);
    return inputs;
}

std::optional<Input> inputNamed(std::string_view name)
{
    const auto found = std::find_if(std::begin(kNames), std::end(kNames),
                                    [&](const InputName &entry) { return entry.name == name; });
    // The explicit optional gives both branches a common type, which std::nullopt and a bare Input
    // do not have.
    return found == std::end(kNames) ? std::nullopt : std::optional<Input>(found->input);
}

std::optional<Input> inputOfKey(std::string_view key, std::span<const KeyLine> lines)
{
    for (const KeyLine &line : lines) {
        for (const KeyBinding &binding : line.bindings) {
            // The match is exact, case included: "Ctrl+S" gives Save, while "ctrl+s" gives
            // nothing.
            if (binding.key == key)
                return binding.input;
        }
    }
    return std::nullopt;
}

std::string_view keyOf(Input input, std::span<const KeyLine> lines)
{
    for (const KeyLine &line : lines) {
        for (const KeyBinding &binding : line.bindings) {
            if (binding.input == input)
                return binding.key;
        }
    }
    // Reached for inputs without a key, such as StartOver or CreditsTick, and for those whose line
    // the caller left out.
    return {};
}

} // namespace story
