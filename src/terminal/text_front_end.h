#pragma once

#include "savefile/save_slot.h"
#include "story/text_play.h"
#include "system/termination_signals.h"
#include "terminal/line_splitter.h"
#include "terminal/standard_streams.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <string>

// The game in a terminal: the session's lines go to the standard output, the
// typed lines to the session, the save to the same file as the window's, and
// the credits timer ticks as the window's does. It decides nothing itself.
class TextFrontEnd : public QObject {
    Q_OBJECT

public:
    // The save is found in programFolder, as the window finds it; every word
    // is in language.
    explicit TextFrontEnd(const QString &programFolder, const story::Language &language = story::japanese(),
                          QObject *parent = nullptr);

    // Plays until the session ends; gives the program's exit code.
    int exec();

private:
    void take(const QByteArray &bytes);
    // Plays the lines held while the output keeps up, or all of them.
    enum class Lines { WhileOutputKeepsUp, All };
    void playHeldLines(Lines which);
    void inputEnded();
    // The end of input, a reader gone or a request to stop: as closing the
    // window, and nobody may be there to read the screen, so a failed last
    // save is told on standard error too, with a failure status.
    void close();
    void show(const story::TextReply &reply);

    savefile::SaveSlot saveSlot;
    story::TextPlay play;
    terminal::LineSplitter lines{story::kMostLineBytes};
    // Lines read and not yet played, while the reader of the output lags.
    std::deque<std::string> heldLines;
    std::size_t heldBytes = 0;
    terminal::StandardInput input;
    terminal::StandardOutput output;
    QTimer credits;
    TerminationSignals requests;
    bool ended = false;
    bool lastSaveWritten = true;
    int exitStatus = 0;
};
