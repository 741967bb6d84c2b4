#include "game/Gameworld.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"

#include <cmath>

namespace {
const int kRingSize = 6;
const double kRingRadius = 1.5;
const float kRingHeight = 1.75f;
// Sixty degrees, with the game's value of pi.
const double kRingStep = 1.0473;
} // namespace

// Pick-ups pop out of a kill once the score has passed a threshold, which
// then moves on by a random step; each call moves it one step only, so a
// score that leapt ahead drops one pick-up with every kill until the
// threshold has caught up.
void Gameworld::CheckForPowerup(Vector3 pos, Vector3 vel)
{
    const int d = gameDifficultyLevel;
    if (playerOne.GetScore() > nextPowerupAt) {
        SpawnPowerup(pos, vel, false);
        nextPowerupAt += (d + 1) * rand->Rand(2250, 22500);
    }
    // Extra lives belong to normal play: survival and practice have one
    // life for good, also during the survival game's final fade.
    if (scoreType == kStateSurvival || scoreType == kStatePractice)
        return;
    if (playerOne.GetScore() > nextOneupAt) {
        SpawnPowerup(pos, vel, true);
        nextOneupAt += (d + 1) * rand->Rand(67500, 157500);
    }
}

// The pick-up leaps up and drifts on with a fifth of the dead enemy's
// ground speed. The armageddon laser comes half as often as each other
// kind: draws 0 to 11 give the kinds 1 to 6, the draw 12 gives 7.
void Gameworld::SpawnPowerup(Vector3 pos, Vector3 vel, bool isOneUp)
{
    Powerup pickup;
    pickup.SetType(isOneUp ? kPowerupOneUp : rand->Rand(13) / 2 + 1);
    pickup.SetPosition(pos);
    pickup.SetVelocity(Vector3(static_cast<float>(vel.x / 5.0), static_cast<float>(vel.y / 5.0), 0.0f));
    pickup.Chuck();
    powerups.add(pickup);
}

// A survival game starts with every gun and the mine pack in a ring round
// the centre, in a random order, dropping to the floor.
void Gameworld::SpawnSurvivalPowerups()
{
    Powerup pickup;
    double start = rand->Rand(60) * kGamePi / 180.0;

    int slotType[kRingSize] = {};
    for (int type = kPowerupSpread; type <= kPowerupLaser; ++type) {
        int slot = rand->Rand(kRingSize);
        // Rand(6) answers 6 once in 2^31 draws.
        if (slot >= kRingSize)
            slot = kRingSize - 1;
        while (slotType[slot] != kPowerupNone)
            slot = (slot + 1) % kRingSize;
        slotType[slot] = type;
    }

    for (int slot = 0; slot < kRingSize; ++slot) {
        double a = start + slot * kRingStep;
        pickup.SetType(slotType[slot]);
        pickup.SetPosition(Vector3(static_cast<float>(kRingRadius * std::cos(a)),
                                   static_cast<float>(kRingRadius * std::sin(a)), kRingHeight));
        pickup.SetVelocity(Vector3());
        powerups.add(pickup);
    }
}

void Gameworld::PickupPass(double deltaT)
{
    powerups.start();
    while (powerups.next()) {
        Powerup* pickup = powerups.get();
        if (playerOne.PowerupCollision(*pickup)) {
            // Any other pick-up ends the armageddon beam's shake.
            if (pickup->GetType() != kPowerupArmageddon)
                firingArmageddonLaser = false;
            powerups.remove();
            sounds->PlaySound(kSndFreeMan);
            continue;
        }
        Vector3 old = pickup->GetPosition();
        int result = pickup->Step(deltaT);
        Vector3 moved = pickup->GetPosition();
        theRoom.WallCollision(old, &moved, true, 0);
        pickup->SetPosition(moved);
        if (result == kStepRemove)
            powerups.remove();
    }
}
