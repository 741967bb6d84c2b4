#ifndef QUORVATH_ROOM_H
#define QUORVATH_ROOM_H

// Placeholder until the arena and actor classes land.
class Room {
public:
    Room() {}
};

#endif
