#ifndef QUORVATH_SCENESHEETS_H
#define QUORVATH_SCENESHEETS_H

#include "engine/ResourceTables.h"
#include "frontend/GameState.h"
#include "game/GameTypes.h"
#include "game/Room.h"

// Which sheet the scene binds for the zombies, the boss and the heroine.
// Stage numbers wrap into the six stages, so no table is read past its end
// whatever a stored setting held.

inline int StageIndex(int stage) { return ((stage % kNumLevels) + kNumLevels) % kNumLevels; }

inline int ZombieSheet(int level)
{
    static const int kSheets[kNumLevels] = {kTexConstructEnemy, kTexBiohazardEnemy, kTexWonderlandEnemy,
                                            kTexGameGridEnemy,  kTexDojoEnemy,      kTexSnowyEnemy};
    return kSheets[StageIndex(level)];
}

inline int BossSheet(int level)
{
    static const int kSheets[kNumLevels] = {kTexConstructBoss, kTexBiohazardBoss, kTexWonderlandBoss,
                                            kTexGameGridBoss,  kTexDojoBoss,      kTexSnowyBoss};
    return kSheets[StageIndex(level)];
}

// Gibs carried over from the stage before keep the look they died in.
inline int PreviousZombieSheet(int level) { return ZombieSheet(level + kNumLevels - 1); }
inline int PreviousBossSheet(int level) { return BossSheet(level + kNumLevels - 1); }

// The heroine of each stage, then the costumes of characters 1 to 7.
inline int HeroineSheet(int gameState, int playerSelect, int stageSelect, int level)
{
    static const int kSheets[7] = {kTexConstructZel, kTexBiohazardZel, kTexWonderlandZel, kTexGameGridZel,
                                   kTexDojoZel,      kTexSnowyZel,      kTexSaiyan};
    bool costume = playerSelect >= kCharacterDarkShadesZel && playerSelect <= kCharacterSuperSaiyan;
    bool playing = gameState == kStateNewGame || gameState == kStateSurvival || gameState == kStatePractice;
    if (playing && costume)
        return kSheets[playerSelect - 1];
    // Survival and practice stay on the chosen stage; a normal game (and
    // the fade after it) dresses her for the stage being played.
    if (gameState == kStateSurvival || gameState == kStatePractice)
        return kSheets[StageIndex(stageSelect)];
    return kSheets[StageIndex(level)];
}

#endif
