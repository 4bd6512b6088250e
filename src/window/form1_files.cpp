#include "window/form1.h"

#include "savefile/progress_file.h"
#include "savefile/saving.h"
#include "window/story_text.h"

#include <QCoreApplication>
#include <QDir>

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

bool Form1::SaveProgress(const std::string &bytes) { return savefile::writeSave(savePlace, bytes); }

int Form1::saveAsTheProgramEnds() { return savefile::saveAsTheProgramEnds(game, savePlace); }

story::SaveRead Form1::LoadProgress() const { return savefile::readProgressFile(savePlace.readPath()); }
