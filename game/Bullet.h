#ifndef QUORVATH_BULLET_H
#define QUORVATH_BULLET_H

// Placeholder until the arena and actor classes land.
class Bullet {
public:
    Bullet() {}
};

#endif
