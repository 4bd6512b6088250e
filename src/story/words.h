#pragma once

// One text of the game as the story writes it: in Japanese, the game's own
// language, together with the place where it appears. The place tells a
// translator what the text is and keeps apart two uses of the same Japanese;
// it is the entry's context in the translations (po/morketta.pot).
namespace story {

struct Words {
    const char *place = nullptr;
    const char *japanese = nullptr; // null: no text at all
};

// Every text of the game is written through words(): the build gathers each
// such call into po/morketta.pot, so a text written otherwise has no entry.
constexpr Words words(const char *place, const char *japanese) { return {place, japanese}; }

} // namespace story
