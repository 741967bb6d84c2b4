#ifndef QUORVATH_LASER_H
#define QUORVATH_LASER_H

// Placeholder until the arena and actor classes land.
class Laser {
public:
    Laser() {}
};

#endif
