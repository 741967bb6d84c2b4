#ifndef QUORVATH_FLOORDISTANCE_H
#define QUORVATH_FLOORDISTANCE_H

#include "engine/Vector3.h"

// Reaches of blasts, mines, contacts and camera hits are measured on the
// floor: the squared distance in x and y, height left out.
inline float FloorDistanceSquared(Vector3 a, Vector3 b)
{
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

#endif
