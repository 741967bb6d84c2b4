#ifndef QUORVATH_GIB_H
#define QUORVATH_GIB_H

// Placeholder until the arena and actor classes land.
class Gib {
public:
    Gib() {}
};

#endif
