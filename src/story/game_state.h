#pragma once

#include <QString>
#include <QtGlobal>

// Everything that changes while the game runs. The window holds one; the save
// file stores Scene and the four story flags.
struct GameState {
    quint8 Scene = 0;
    quint8 KaqMoved = 0;
    quint8 GotSword = 0;
    quint8 GotFlute = 0;
    quint8 FluteBlown = 0;
    quint8 WaitClick = 0;
    quint8 CreditStep = 0;
    QString PicExt;

    friend bool operator==(const GameState &, const GameState &) = default;
};
