#ifndef QUORVATH_POWERUP_H
#define QUORVATH_POWERUP_H

// Placeholder until the arena and actor classes land.
class Powerup {
public:
    Powerup() {}
};

#endif
