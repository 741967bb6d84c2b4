#include "game/Gameworld.h"

#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/WeaponShots.h"

// The harsher guns of the highest difficulty: no levels, every gun at or
// past its best.

namespace {
const double kSlugCoolDown = 0.2;
const double kArmTurn = 2.61825;  // 150 degrees, measured with the game's pi
const int kArmSlugs = 3;
const double kArmSpacing = 0.01;
const int kFanSlugs = 14;
const double kFanPreStep = 0.02;
} // namespace

void Gameworld::FireExcessiveBullet(double deltaT)
{
    FireMines();
    if (playerOne.GetLastBulletTime() > 0.0 || !playerOne.IsAlive())
        return;

    Aim aim = FindAim(*this);

    // Both slug guns start from one record aimed like the default gun's
    // slug; it is never sent off by itself.
    Bullet shot;
    LoadBullet(&shot, Slug());

    switch (playerOne.GetGun()) {
    case kGunDefault:
        // An arrowhead: two arms trail back from the muzzle 150 degrees to
        // either side, and every slug flies along the aim.
        for (double turn : {kArmTurn, -kArmTurn}) {
            Vector3 flank = TurnedRadians(aim.direction, turn);
            for (int i = 0; i < kArmSlugs; ++i) {
                shot.SetPosition(aim.muzzle);
                shot.SetVelocity(flank);
                shot.SetRotation(aim.rotation);
                shot.Step(i * kArmSpacing);
                shot.SetVelocity(aim.direction);
                playerBullets.add(shot);
            }
        }
        playerOne.SetLastBulletTime(kSlugCoolDown);
        sounds->PlaySound(kSndLaser);
        break;

    case kGunSpread: {
        // Fourteen slugs from -2S in steps of 4S / 15: lopsided, with none
        // along the aim itself.
        double spread = SpreadAngle(aim);
        for (int i = 0; i < kFanSlugs; ++i) {
            double turn = -2.0 * spread + 4.0 * spread * i / 15.0;
            Launch(*this, &shot, aim, Turned(aim.direction, turn), aim.rotation + turn, kFanPreStep);
        }
        playerOne.SetLastBulletTime(kSlugCoolDown);
        sounds->PlaySound(kSndLaser);
        break;
    }

    case kGunMachineGun:
        FireStream(*this, aim, StreamKind{MachineGunSlug(1.0), 1.5, 600, 0.005, 0.005, kSndMachineGun}, deltaT);
        break;

    case kGunRailGun:
        FireRail(*this, aim, 0.25);
        break;

    case kGunFlamethrower:
        // Flames come twice as often as the spacing of their pre-steps.
        FireStream(*this, aim, StreamKind{Flame(1.0), 1.25, 200, 0.005, 0.01, kSndFire}, deltaT);
        break;

    case kGunLaser:
        ArmBeam(*this, aim, 0.125, 15.0, false);
        break;

    case kGunArmageddon:
        ArmBeam(*this, aim, 1.0, 30.0, true);
        break;

    default:
        break;  // never held
    }

    FinishShot(*this, aim);
}
