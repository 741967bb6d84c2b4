#ifndef QUORVATH_UNLOCKMANAGER_H
#define QUORVATH_UNLOCKMANAGER_H

// The extras that good results open. Stage s (1..5) needs s + 1 and
// character c (2..7) needs c + 5; stage 0 and characters 0 and 1 are open.
enum UnlockId {
    kUnlockInsane = 0,
    kUnlockExcessive = 1,
    kUnlockVaskLab = 2,
    kUnlockWonderland = 3,
    kUnlockGameGrid = 4,
    kUnlockDojo = 5,
    kUnlockSnowyShowdown = 6,
    kUnlockResidentZel = 7,
    kUnlockAliceZel = 8,
    kUnlockZelOTron = 9,
    kUnlockKyotoZel = 10,
    kUnlockZelLee = 11,
    kUnlockSuperSaiyan = 12,
    kUnlockVolumeEleven = 13,
    kUnlockNothing = 14, // announced now and then, never stored
};

const int kNumUnlocks = 15;

class UnlockManager {
public:
    UnlockManager();

    // Right-aligned to 21 characters, so the announcement ends them all at
    // the same place. Ids outside the table give "" and false.
    const char* GetUnlockName(int whichUnlock) const;
    bool GetUnlockStatus(int whichUnlock) const;
    // Opens an extra without announcing it, as stored settings are read.
    void InitUnlock(int whichUnlock);

    // At a game's end: opens the first extra whose rule the results meet
    // and that is still locked, and returns its id, or -1. At most one per
    // game.
    int Unlock(int score, int time, int difficulty, int gameMode, int waveNumber, int levelSelect,
               int totalVolume);

private:
    static bool IsValid(int whichUnlock) { return whichUnlock >= 0 && whichUnlock < kNumUnlocks; }

    bool isUnlocked[kNumUnlocks];
};

#endif
