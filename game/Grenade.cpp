/*
 * Moves grenades, mines and placed blasts through timed states. Chuck, SetMine or SetState puts
 * one in its starting state, Detonate sets off a mine, and repeated Step calls carry it through
 * flight or fuse into its blast. Step's result tells the caller when a grenade lands and when a
 * finished blast is to be removed.
 */
#include "game/Grenade.h"

#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/GameTypes.h"

#include <cmath>

GLUquadric* Grenade::sharedQuadric = nullptr;

namespace {
const double kSpin = 720.0;     // degrees per second, in every state
const float kGravity = 8.0f;
const double kMineFuse = 0.1;

void PlaySound(int sound) { SoundMgr::GetSingletonPtr()->PlaySound(sound); }
} // namespace

Grenade::Grenade()
    : position(), velocity(), rotation(0.0), theGrenade(nullptr), explodeTime(0.0), airTime(0.0),
      grenadeState(kGrenadeFlying), fuseLit(false), fuse(0.0)
{
}

void Grenade::Chuck(Vector3 target)
{
    // An aim 200 pixels to the right gives 1 unit per second. Rising at 4 against a gravity of 8,
    // the grenade is back at throwing height after about 1 s, so roughly 1 unit away.
    velocity = Vector3(target.x / 200.0f, target.y / 180.0f, 4.0f);
    Start(kGrenadeFlying);
}

void Grenade::SetMine(Vector3 playerPosition)
{
    position = playerPosition;
    Start(kGrenadeMineArmed);
}

void Grenade::Start(int newState)
{
    theGrenade = &sharedQuadric;
    airTime = 0.0;
    explodeTime = 0.0;
    fuseLit = false;
    grenadeState = newState;
}

// Unlike Start, this leaves airTime and the fuse as they were; the blast states read neither.
void Grenade::SetState(int newState)
{
    theGrenade = &sharedQuadric;
    grenadeState = newState;
    explodeTime = 0.0;
}

// Does not touch explodeTime: set-up zeroed it and the mine states never advance it, so the blast
// still gets its full half second.
void Grenade::Detonate(int whichType)
{
    PlaySound(kSndSmallBoom);
    if (whichType == 0) {
        grenadeState = kGrenadeSmallBlast;
    } else {
        grenadeState = kGrenadeMineFuse;
        fuseLit = true;
        fuse = kMineFuse;
    }
}

int Grenade::Step(double deltaT)
{
    switch (grenadeState) {
    case kGrenadeFlying: {
        // The position moves before gravity acts on the velocity.
        position = position + velocity * static_cast<float>(deltaT);
        velocity.z -= kGravity * static_cast<float>(deltaT);
        rotation += kSpin * deltaT;
        if (position.z < 0.0f) {
            position.z = 0.0f;
            PlaySound(kSndExplode);
            grenadeState = kGrenadeExploding;
            return kStepEvent;
        }
        // A whoosh at every quarter second of flight, none at the throw.
        double before = std::floor(4.0 * airTime);
        airTime += deltaT;
        // Going from 0.24 to 0.26 s takes the floor from 0 to 1; a step that spans several
        // quarters still sounds once.
        if (std::floor(4.0 * airTime) != before)
            PlaySound(kSndWhoosh);
        return kStepContinue;
    }
    case kGrenadeExploding:
        explodeTime += deltaT;
        rotation += kSpin * deltaT;
        return explodeTime >= 1.0 ? kStepRemove : kStepContinue;
    case kGrenadeMineArmed:
    case kGrenadeMineFuse:
        rotation += kSpin * deltaT;
        if (fuseLit) {
            fuse -= deltaT;
            if (fuse < 0.0)
                grenadeState = kGrenadeMineBlast;
        }
        return kStepContinue;
    case kGrenadeSmallBlast:
    case kGrenadeMineBlast:
    case kGrenadeBigBlast:
        explodeTime += deltaT;
        rotation += kSpin * deltaT;
        return explodeTime >= 0.5 ? kStepRemove : kStepContinue;
    default:
        return kStepContinue;
    }
}
