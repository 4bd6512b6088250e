#include "window/form1.h"

// The window's save and load, on the file beside the pictures.

bool Form1::SaveProgress(const savefile::Progress &progress)
{
    return savefile::writeProgressFile(savefile::progressFilePath(assetFolder()), progress);
}

std::optional<savefile::ReadFailure> Form1::LoadProgress()
{
    const savefile::ReadResult read = savefile::readProgressFile(savefile::progressFilePath(assetFolder()));
    if (!read.progress)
        return read.failure;
    // All five lines were valid: only now does the game take them.
    state.Scene = read.progress->Scene;
    state.KaqMoved = read.progress->KaqMoved;
    state.GotSword = read.progress->GotSword;
    state.GotFlute = read.progress->GotFlute;
    state.FluteBlown = read.progress->FluteBlown;
    return std::nullopt;
}
