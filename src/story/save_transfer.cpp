/*
 * Turns a stored or picked save into an Answer: a download, a loaded game or a message.
 */
#include "story/game.h"

#include "story/progress_format.h"
#include "story/texts.h"

#include <utility>

// The save file moving between the browser and the player's disk.

namespace story {

Answer Game::exportSave(const SaveRead &stored) const
{
    Answer answer;
    if (stored.found == SaveRead::Found::Bytes)
        answer.download = stored.bytes;
    else
        answer.message = std::string(say(stored.found == SaveRead::Found::Nothing ? texts::kNoSave : texts::kUnreadableSave));
    return answer;
}

Answer Game::importSave(const SaveRead &picked)
{
    // Bytes that fail to decode never reach load, so the game in progress stays as it was.
    if (picked.found == SaveRead::Found::Bytes && decodeProgress(picked.bytes))
        return load(picked);
    Answer answer;
    answer.message = std::string(say(texts::kUnreadableSave));
    return answer;
}

Answer Game::saveRefused()
{
    Answer answer;
    // exchange sets the flag and yields its old value, so a message goes out only if none has
    // before.
    if (!std::exchange(refusalTold, true))
        answer.message = std::string(say(texts::kSavesWillNotLast));
    return answer;
}

} // namespace story
