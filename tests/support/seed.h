#pragma once

#include <QtGlobal>

// The seed of a test that draws at random: SOAK_SEED from the environment, else
// a fixed one, so that every ctest run repeats the same draws; tools/soak.sh
// sets fresh seeds. The test prints it, so that any failing run can be repeated.
quint32 testSeed();
