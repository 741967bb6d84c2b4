/*
 * Keeps one open-or-locked flag per extra and decides, from a finished game's results, which flag
 * to set next. InitUnlock sets a flag directly and Unlock goes through an ordered list of rules,
 * while GetUnlockStatus reads the flags back for the menus. The range check lets callers pass -1,
 * Unlock's result for no extra, and get an empty name or false.
 */
#include "UnlockManager.h"

#include "engine/Randomizer.h"
#include "frontend/GameState.h"
#include "game/GameTypes.h"

namespace {
// Indexed by UnlockId, so the entries must keep the order of that enum.
const char* const kUnlockNames[kNumUnlocks] = {
    "    Insane Difficulty", " Excessive Difficulty", "Dr. Vask's Laboratory",
    "Wonderland Deathmatch", "        The Game Grid", "             The Dojo",
    "       Snowy Showdown", "         Resident Zel", "            Alice Zel",
    "           Zel-O-TRON", "            Kyoto Zel", "              Zel Lee",
    "        Super Saiyan!", "   These go to eleven", "Nothing in Particular",
};

// A survival minute, in the hundredths survival times are kept in.
const int kSurvivalTimeToBeat = 6000;
} // namespace

UnlockManager::UnlockManager() : isUnlocked() {}

const char* UnlockManager::GetUnlockName(int whichUnlock) const
{
    return IsValid(whichUnlock) ? kUnlockNames[whichUnlock] : "";
}

bool UnlockManager::GetUnlockStatus(int whichUnlock) const
{
    return IsValid(whichUnlock) && isUnlocked[whichUnlock];
}

void UnlockManager::InitUnlock(int whichUnlock)
{
    if (IsValid(whichUnlock))
        isUnlocked[whichUnlock] = true;
}

int UnlockManager::Unlock(int score, int time, int difficulty, int gameMode, int waveNumber,
                          int levelSelect, int totalVolume)
{
    bool survival = gameMode == kStateSurvival;
    bool survivedAMinute = survival && time >= kSurvivalTimeToBeat;
    // In order; the first that holds and is still locked wins.
    const struct {
        int unlock;
        // Worked out while the list is built, before the loop sets a flag, so the Super Saiyan
        // rule sees Zel Lee as it stood before this game.
        bool earned;
    } rules[] = {
        {kUnlockInsane, score >= 1000000 && difficulty == kDifficultyHard},
        {kUnlockExcessive, score >= 3000000 && difficulty == kDifficultyInsane},
        {kUnlockVaskLab, !survival && waveNumber >= 4},
        {kUnlockWonderland, !survival && waveNumber >= 7},
        {kUnlockGameGrid, !survival && waveNumber >= 10},
        {kUnlockDojo, !survival && waveNumber >= 13},
        {kUnlockSnowyShowdown, !survival && waveNumber >= 16},
        {kUnlockResidentZel, survivedAMinute && levelSelect == 1 && difficulty >= 0},
        {kUnlockAliceZel, survivedAMinute && levelSelect == 2 && difficulty > 0},
        {kUnlockZelOTron, survivedAMinute && levelSelect == 3 && difficulty > 1},
        {kUnlockKyotoZel, survivedAMinute && levelSelect == 4 && difficulty > 2},
        // Above 3 is only the highest level.
        {kUnlockZelLee, survivedAMinute && levelSelect == 5 && difficulty > 3},
        {kUnlockSuperSaiyan, isUnlocked[kUnlockZelLee] && score >= 10000000 && difficulty > 3},
        {kUnlockVolumeEleven, totalVolume >= 20},
    };
    // A first normal game with a low score that reaches wave 8 meets the Vask and Wonderland rules
    // and returns 2; a second such game finds 2 open and returns 3.
    for (const auto& rule : rules) {
        if (rule.earned && !isUnlocked[rule.unlock]) {
            isUnlocked[rule.unlock] = true;
            return rule.unlock;
        }
    }
    // Now and then a game earns a joke instead.
    if (Randomizer::GetSingletonPtr()->Rand(100) == 1)
        return kUnlockNothing;
    return -1;
}
