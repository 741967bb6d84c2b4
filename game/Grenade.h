#ifndef QUORVATH_GRENADE_H
#define QUORVATH_GRENADE_H

// Placeholder until the arena and actor classes land.
class Grenade {
public:
    Grenade() {}
};

#endif
