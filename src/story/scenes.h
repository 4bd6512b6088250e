#pragma once

#include <cstdint>

// The story's scene numbers by name. A number the story does not name has no
// scene; the save file holds these numbers, so they never change.
namespace story::scenes {

inline constexpr std::uint8_t kOpening = 0;
inline constexpr std::uint8_t kSettingOut = 1;
inline constexpr std::uint8_t kHouse = 2;
inline constexpr std::uint8_t kMap = 9;
inline constexpr std::uint8_t kKaq = 10;
inline constexpr std::uint8_t kKaqSpeech = 11;
inline constexpr std::uint8_t kKaqTears = 12;
inline constexpr std::uint8_t kKanbar = 20;
inline constexpr std::uint8_t kGameOver = 21;
// Kanbar has offered the flute for the sword: a number the text waits at,
// shared with the game-over screen and never presented.
inline constexpr std::uint8_t kFluteOffered = 21;
inline constexpr std::uint8_t kFluteGiven = 22;
inline constexpr std::uint8_t kNaccho = 30;
// The flute has been blown: a number the text waits at, never presented.
inline constexpr std::uint8_t kFluteSounds = 39;
inline constexpr std::uint8_t kHermit = 40;
inline constexpr std::uint8_t kHermitTalk1 = 41;
inline constexpr std::uint8_t kHermitTalk2 = 42;
inline constexpr std::uint8_t kHermitTalk3 = 43;
inline constexpr std::uint8_t kHermitTalk4 = 44;
inline constexpr std::uint8_t kHermitTalk5 = 45;
inline constexpr std::uint8_t kHermitLeaves = 46;
inline constexpr std::uint8_t kCredits = 47;

} // namespace story::scenes
