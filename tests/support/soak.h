#pragma once

#include "screen.h"
#include "road.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <optional>

// What must hold after every event of a random play, in the model and in the
// real window alike.
struct SoakFacts {
    GameState state;
    Screen screen;
    // Only progress that the story itself can reach has been loaded since the
    // last Start over: a checkpoint scene with something to show, flags 0 or
    // 1. A hand-edited file can load any scene with any flags, and the story
    // makes no promise about the screens that follow.
    bool onTheStory = true;
    // The save file as the game last wrote it; nothing while some other file
    // stands in its place.
    std::optional<QByteArray> savedByTheGame;

    void loaded(const Progress &progress);
};

// The first invariant that does not hold after an event, or nothing.
std::optional<QString> brokenInvariant(const SoakFacts &facts);

// The seed and the number of events of a soak: testSeed(), and SOAK_EVENTS from
// the environment, else the given number.
struct SoakRun {
    quint32 seed;
    qint64 events;
};
SoakRun soakRun(qint64 defaultEvents);

// The memory that the process holds now, in bytes; nothing where the system
// does not tell.
std::optional<qint64> residentBytes();

// One thing a random player does. The model has no pictures and no Help menu,
// and takes those events as the nothing they change.
enum class SoakEvent { Verb, Text, Picture, Tick, Save, Load, StartOver, Readme, Version, OddFile, Road };

// Drawn by fixed weights: mostly the buttons and the text, now and then a
// menu command, an odd save file or the road to the end.
SoakEvent drawEvent(QRandomGenerator &random);

// A save file that the game did not write: random text, the writer's bytes
// of odd values, a cut, a long or a hand-edited file.
QByteArray oddSaveFile(QRandomGenerator &random);
