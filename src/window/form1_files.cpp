#include "window/form1.h"

#include "system/save_at_end.h"
#include "window/story_text.h"

#include <QCoreApplication>

// The File menu and the title picture: entering, saving and ending a game.

void Form1::idstr_Click() { perform(game.startOver()); }

void Form1::idload_Click() { perform(game.load(LoadProgress())); }

void Form1::Image2_Click() { perform(game.titleClick(LoadProgress())); }

void Form1::idsave_Click() { perform(game.save()); }

void Form1::Form_Unload() { perform(game.close()); }

void Form1::idend_Click()
{
    // exit() leaves the event loop without closing the window; should the
    // platform still deliver a close on the way out, the session saves nothing.
    perform(game.exit());
    QCoreApplication::exit(0);
}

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
