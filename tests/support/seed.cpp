/*
 * Takes SOAK_SEED if it reads as an unsigned 32-bit number, 0 included, and the fixed seed
 * otherwise.
 */
#include "seed.h"

#include <QString>

quint32 testSeed()
{
    constexpr quint32 kFixedSeed = 20261220;
    bool given = false;
    const quint32 seed = qEnvironmentVariable("SOAK_SEED").toUInt(&given);
    return given ? seed : kFixedSeed;
}
