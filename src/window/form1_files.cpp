#include "window/form1.h"

#include "system/save_at_end.h"
#include "window/story_text.h"


// The File menu and the title picture: entering, saving and ending a game.

void Form1::idstr_Click() { take(story::Input::StartOver); }

void Form1::idload_Click() { take(story::Input::Load); }

void Form1::Image2_Click() { take(story::Input::TitleClick); }

void Form1::idsave_Click() { take(story::Input::Save); }

void Form1::Form_Unload() { take(story::Input::Close); }

void Form1::idend_Click() { take(story::Input::Exit); }

bool Form1::SaveProgress(const std::string &bytes)
{
    return saveSlot.write(bytes);
}

int Form1::saveAsTheProgramEnds()
{
    return saveAtTheEnd(
        [this] {
            const story::Answer closing = game.close();
            // Nothing saves after this, whatever the platform still delivers.
            game.exit();
            return !closing.save || SaveProgress(*closing.save);
        },
        game, toStory(saveSlot.where()));
}

story::SaveRead Form1::LoadProgress() const { return saveSlot.read(); }
