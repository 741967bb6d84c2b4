#include "game/Gameworld.h"

// Decals and rail trails fade out and go.
void Gameworld::FadePass(double deltaT)
{
    decalList.start();
    while (decalList.next()) {
        Decal* decal = decalList.get();
        decal->Step(deltaT);
        if (decal->IsDead())
            decalList.remove();
    }
    railGunTrails.start();
    while (railGunTrails.next()) {
        Railtrail* trail = railGunTrails.get();
        trail->Step(deltaT);
        if (trail->IsDead())
            railGunTrails.remove();
    }
}
