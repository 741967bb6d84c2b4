#ifndef QUORVATH_ENEMY_H
#define QUORVATH_ENEMY_H

// Placeholder until the arena and actor classes land.
class Enemy {
public:
    Enemy() {}
};

#endif
