#ifndef QUORVATH_FACING_H
#define QUORVATH_FACING_H

#include "game/GameTypes.h"

#include <cmath>

// Eight-way facing of a direction (vx, vy) in the floor plane: sector 0
// faces -y (toward the viewer), 2 faces +x, 4 faces +y, 6 faces -x. The
// heroine's torso and the enemies' sprites pick their pictures with it.
inline int FacingSector(float vx, float vy)
{
    // An upright vector faces by the sign of y alone, whichever sign its
    // zero x carries; a zero vector faces sector 0. Neither divides by zero.
    if (vx == 0.0f)
        return vy > 0.0f ? 4 : 0;
    double degrees = std::atan(vy / vx) * 180.0 / kGamePi + 112.5;
    if (vx < 0.0f)
        degrees += 180.0;
    return static_cast<int>(degrees / 45.0) % 8;
}

// Heading in degrees of a shot aimed along (dx, dy), with the one-argument
// arc tangent: opposite aims give the same heading, and the caller adds the
// half turn where the half-plane matters. A zero aim counts as a ratio of 0.
inline double ShotRotation(float dx, float dy)
{
    float ratio = (dx == 0.0f && dy == 0.0f) ? 0.0f : dy / dx;
    return std::atan(ratio) * 180.0 / kGamePi + 90.0;
}

#endif
