#ifndef QUORVATH_BULLETSWEEP_H
#define QUORVATH_BULLETSWEEP_H

#include "engine/Vector3.h"
#include "game/Bullet.h"
#include "game/FloorDistance.h"

// The squared floor distance from target to the nearest point of a bullet's
// hit sweep. The sweep is velocity x deltaT, a seventh of the bullet's real
// step, reaching on from where it already is: the game's hit feel rests on
// it. The dot products use all three axes, the distance x and y only.
inline float SweepDistanceSquared(const Bullet& bullet, Vector3 target, double deltaT)
{
    Vector3 start = bullet.GetPosition();
    Vector3 sweep = bullet.GetVelocity() * static_cast<float>(deltaT);
    Vector3 end = start + sweep;

    Vector3 nearest = start;
    double dotA = (target - start).Dot(sweep);
    if (dotA > 0.0) {
        double dotB = (target - end).Dot(sweep * -1.0f);
        if (dotB <= 0.0)
            nearest = end;
        else
            nearest = start + sweep * static_cast<float>(dotA / (dotA + dotB));
    }

    return FloorDistanceSquared(target, nearest);
}

#endif
