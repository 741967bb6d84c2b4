/*
 * Sets up floor marks, which count as dead until SetType runs.
 */
#include "game/Decal.h"

#include "engine/Randomizer.h"

Decal::Decal() : position(), rotation(0.0), size(0.0), type(kDecalBlast), lifeTime(0.0) {}

void Decal::SetType(int newType)
{
    type = newType;
    rotation = Randomizer::GetSingletonPtr()->Rand(360);
    // A repeat call starts the life afresh.
    lifeTime = newType == kDecalSplat ? 2.0 : 20.0;
}
