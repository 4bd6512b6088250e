#include "window/form1.h"

#include "story/story.h"
#include "story/story_rules.h"
#include "window/window_texts.h"

#include <QCoreApplication>
#include <QDir>

// The File menu and the title picture: entering, saving and ending a game.

void Form1::idstr_Click()
{
    ShowGameScreen();
    const story::ScreenUpdate opening = story::startOver(state);
    gameInProgress = true;
    if (!SaveProgress(state))
        tellSaveFailed();
    apply(opening);
}

void Form1::idload_Click()
{
    const savefile::ReadResult read = LoadProgress();
    if (read.progress) {
        ShowGameScreen();
        gameInProgress = true;
        apply(story::enterGame(state, *read.progress));
        return;
    }
    const bool missing = read.failure == savefile::ReadFailure::Missing;
    if (gameInProgress) {
        // The game on screen goes on as it was: only the player is told.
        tell((missing ? texts::kNoSave : texts::kUnreadableSave).toString(), QMessageBox::Warning);
        return;
    }
    ShowGameScreen();
    apply(story::messageScreen((missing ? texts::kNoSaveScreen : texts::kUnreadableSaveScreen).toString()));
}

void Form1::Image2_Click() { idload_Click(); }

void Form1::idsave_Click() { saveCheckpoint(); }

void Form1::Form_Unload() { saveCheckpoint(); }

void Form1::saveCheckpoint()
{
    if (!gameInProgress)
        return;
    // The live scene keeps its number: only the file holds the checkpoint.
    Progress progress = state;
    progress.Scene = CheckpointScene(state.Scene);
    if (!SaveProgress(progress))
        tellSaveFailed();
}

void Form1::idend_Click()
{
    // exit() leaves the event loop without closing the window, so the close
    // handler and its save never run; the flag guards against any close that
    // the platform might still deliver on the way out.
    exitingWithoutSaving = true;
    QCoreApplication::exit(0);
}

bool Form1::SaveProgress(const Progress &progress)
{
    return savePlace.prepareToWrite() && savefile::writeProgressFile(savePlace.writePath(), progress);
}

savefile::ReadResult Form1::LoadProgress() const { return savefile::readProgressFile(savePlace.readPath()); }

void Form1::tellSaveFailed()
{
    // Naming the file lets the player see which folder refused it.
    tell(texts::kSaveFailed.toString() + u'\n' + QDir::toNativeSeparators(savePlace.writePath()), QMessageBox::Warning);
}
