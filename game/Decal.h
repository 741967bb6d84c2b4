#ifndef QUORVATH_DECAL_H
#define QUORVATH_DECAL_H

// Placeholder until the arena and actor classes land.
class Decal {
public:
    Decal() {}
};

#endif
