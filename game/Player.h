#ifndef QUORVATH_PLAYER_H
#define QUORVATH_PLAYER_H

// Placeholder until the arena and actor classes land.
class Player {
public:
    Player() {}
};

#endif
