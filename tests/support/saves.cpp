/*
 * Writes Scene, KaqMoved, GotSword, GotFlute and FluteBlown in that order, scene 20 becoming " 20
 * \r\n".
 */
#include "saves.h"

QByteArray saveOf(const story::Progress &progress)
{
    QByteArray bytes;
    for (const int value : {progress.Scene, progress.KaqMoved, progress.GotSword, progress.GotFlute, progress.FluteBlown})
        bytes += ' ' + QByteArray::number(value) + " \r\n";
    return bytes;
}
