#ifndef QUORVATH_BOSSSOUNDS_H
#define QUORVATH_BOSSSOUNDS_H

#include "engine/ResourceTables.h"
#include "game/Room.h"

// The boss's theme on each stage: it plays when the boss comes in, holds
// the music while it lasts and ends with the game or the boss.
inline int BossSoundOf(int level)
{
    static const int kBossSounds[kNumLevels] = {kSndConstructBoss, kSndBiohazardBoss, kSndWonderlandBoss,
                                                kSndGameGridBoss,  kSndDojoBoss,      kSndSnowyBoss};
    return kBossSounds[((level % kNumLevels) + kNumLevels) % kNumLevels];
}

#endif
