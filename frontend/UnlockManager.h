#ifndef QUORVATH_UNLOCKMANAGER_H
#define QUORVATH_UNLOCKMANAGER_H

// Placeholder until the menu front end lands.
class UnlockManager {
public:
    UnlockManager() {}
};

#endif
