#ifndef QUORVATH_RAILTRAIL_H
#define QUORVATH_RAILTRAIL_H

// Placeholder until the arena and actor classes land.
class Railtrail {
public:
    Railtrail() {}
};

#endif
