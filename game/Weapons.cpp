/*
 * Turns the fire and grenade controls into shots: bullets, a beam, mines and grenades that join
 * the game's lists or arm its one laser. FireBullet tries a mine first, then stops if the gun is
 * cooling or the heroine is dead. Otherwise it takes one aim from FindAim, hands it to the code
 * for the gun held, and lets FinishShot turn her torso. Bullets are loaded with a kind before
 * Launch places them, steps them and adds them. FindAim also writes the game's mouseX and mouseY,
 * so calling it changes shared state. FireEnemyBullet takes its own aim, from the enemy to the
 * heroine.
 */
#include "game/Gameworld.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/Facing.h"
#include "game/WeaponShots.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace {
const Vector3 kSlugUpperLeft(0.75f, 0.5f, 0.0f);
const Vector3 kSlugLowerRight(1.0f, 0.53125f, 0.0f);
const Vector3 kFlameUpperLeft(0.76f, 0.26f, 0.0f);
const Vector3 kFlameLowerRight(0.99f, 0.49f, 0.0f);
const Vector3 kMuzzleLift(0.0f, 0.0f, 0.25f);
const double kSlugCoolDown = 0.2;
const double kSlugPreStep = 0.02;
const double kBeamCoolDown = 0.01;
// The beam outlives its own cool-down of 0.01 by far, so holding fire arms it again long before it
// runs out.
const double kBeamLife = 0.25;
const double kMineCoolDown = 0.2;
const double kGrenadeReady = 0.85;
const float kBossBulletSpeed = 0.35f;

const BulletKind kRailSlug = {0.0, 0.0, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.25f, 0.03125f, 0.0f),
                              10.0, 100.0, false, true};
const BulletKind kBossBullet = {0.15, 0.15, kSlugUpperLeft, kSlugLowerRight, 3.0, 100.0, false, false};
} // namespace

Aim FindAim(Gameworld& game)
{
    Vector3 p = game.playerOne.GetPosition();
    if (game.controlScheme == kSchemeKeyboardMouse) {
        // The pointer where it is at the moment of firing; the frame's y
        // grows downward, aim pixels grow upward.
        game.buttons = platform::GetMouseState(&game.mouseX, &game.mouseY);
        platform::MapPointerToFrame(&game.mouseX, &game.mouseY);
        game.mouseY = 600 - game.mouseY;
    } else {
        // 300 aim pixels out along the held fire keys, one pixel left and
        // one down of her own point.
        Vector3 held(static_cast<float>(game.rightFire - game.leftFire),
                     static_cast<float>(game.upFire - game.downFire), 0.0f);
        // Normalizing keeps a diagonal as long as a straight aim: up and right from the centre
        // gives 212 pixels each way, not 300.
        held.Normalize();
        // The position added here is taken off again below, which leaves the key offset less one
        // pixel. At the centre with only right held, mouseX is 699 and mouseY 299, so the target
        // is (299, -1). With no key held it is (-1, -1), so a shot still has a direction.
        game.mouseX = static_cast<int>(held.x * 300.0 + 399.0 + p.x * 100.0);
        game.mouseY = static_cast<int>(held.y * 300.0 + 299.0 + p.y * 90.0);
    }

    Aim aim;
    aim.muzzle = p + kMuzzleLift;
    // Pointer and heroine meet in aim pixels. With the pointer at (500, 390) and her at (0.5,
    // 0.5), the target is (50, 45).
    aim.targetX = game.mouseX - 400 - p.x * 100.0;
    aim.targetY = game.mouseY - 300 - p.y * 90.0;
    aim.direction = Vector3(static_cast<float>(aim.targetX), static_cast<float>(aim.targetY), 0.0f);
    aim.direction.Normalize();
    aim.rotation = ShotRotation(static_cast<float>(aim.targetX), static_cast<float>(aim.targetY));
    return aim;
}

double SpreadAngle(const Aim& aim)
{
    double dist = std::sqrt(aim.targetX * aim.targetX + aim.targetY * aim.targetY);
    // The angle is 90 degrees at distance 0 and 15 at 400. It reaches the floor of 5 at about 453
    // and stays there, so a far target still gets a fan.
    return std::clamp(90.0 - dist / 400.0 * 75.0, 5.0, 90.0);
}

Vector3 TurnedRadians(Vector3 v, double radians)
{
    float c = static_cast<float>(std::cos(radians));
    float s = static_cast<float>(std::sin(radians));
    // Positive angles turn counterclockwise with y up: (1, 0) by 90 degrees becomes (0, 1). The z
    // of v is dropped.
    return Vector3(v.x * c - v.y * s, v.x * s + v.y * c, 0.0f);
}

Vector3 Turned(Vector3 v, double degrees) { return TurnedRadians(v, degrees * kGamePi / 180.0); }

BulletKind Slug() { return BulletKind{0.25, 0.05, kSlugUpperLeft, kSlugLowerRight, 3.0, 100.0, false, false}; }

BulletKind MachineGunSlug(double power)
{
    return BulletKind{0.1, 0.05, kSlugUpperLeft, kSlugLowerRight, power, 100.0, false, false};
}

BulletKind Flame(double power)
{
    return BulletKind{0.05, 0.05, kFlameUpperLeft, kFlameLowerRight, power, 0.25, true, true};
}

void LoadBullet(Bullet* shot, const BulletKind& kind)
{
    shot->SetSize(kind.length, kind.width);
    shot->SetTexturePos(kind.texUpperLeft, kind.texLowerRight);
    shot->SetPower(kind.power);
    shot->SetLifeTime(kind.lifeTime);
    // The flag is only ever raised here, so loading another kind into a record that was a flame
    // does not turn it back.
    if (kind.flame)
        shot->MakeFlame();
    shot->SetPenetration(kind.penetrates);
}

void Launch(Gameworld& game, Bullet* shot, const Aim& aim, Vector3 velocity, double rotation, double preStep)
{
    // Position and velocity go in before the step that uses them. Setting the position on each
    // launch brings a reused record back to the muzzle.
    shot->SetPosition(aim.muzzle);
    shot->SetVelocity(velocity);
    shot->SetRotation(rotation);
    shot->Step(preStep);
    game.playerBullets.add(*shot);
}

void FireStream(Gameworld& game, const Aim& aim, const StreamKind& stream, double deltaT)
{
    // This is deltaT over the interval, rounded down, but at least one. With an interval of 0.01,
    // a step of 0.035 gives 2 + 1 = 3 bullets and a step of 0.005 gives one. The interval must be
    // above zero.
    int count = std::max(1, static_cast<int>((deltaT - stream.interval) / stream.interval) + 1);
    for (int i = 0; i < count; ++i) {
        Bullet shot;
        LoadBullet(&shot, stream.bullet);
        // x is drawn before y.
        int half = stream.jitterSpan / 2;
        // A span of 200 gives about -0.1 to 0.1. The jitter is added before the speed is
        // multiplied in, so a faster stream scatters over the same angle.
        double jitterX = (game.rand->Rand(0, stream.jitterSpan) - half) * 0.001;
        double jitterY = (game.rand->Rand(0, stream.jitterSpan) - half) * 0.001;
        Vector3 velocity(static_cast<float>(aim.direction.x + jitterX),
                         static_cast<float>(aim.direction.y + jitterY), aim.direction.z);
        // The third bullet of a call starts two spacings ahead of the first, which strings them
        // out instead of stacking them at the muzzle. The picture keeps the aim's rotation,
        // without the jitter.
        Launch(game, &shot, aim, velocity * static_cast<float>(stream.speed), aim.rotation, i * stream.spacing);
        game.playerOne.SetLastBulletTime(stream.interval);
    }
    game.sounds->PlaySound(stream.sound);
}

void ArmBeam(Gameworld& game, const Aim& aim, double width, double power, bool armageddon)
{
    Laser& beam = game.playerLaser;
    beam.SetWidth(width);
    beam.SetPower(power);
    beam.SetLifeTime(kBeamLife);
    beam.SetPosition(aim.muzzle);
    beam.SetArma(armageddon);
    // The arc tangent of the ratio points the beam back at her for aims to
    // the right; the half turn sends it forward again.
    beam.SetRotation(aim.targetX >= 0.0 ? aim.rotation + 180.0 : aim.rotation);
    game.playerOne.SetLastBulletTime(kBeamCoolDown);
    if (armageddon) {
        // Set for the armageddon beam and not cleared by the plain laser, which lowers only the
        // beam's own flag through SetArma.
        game.firingArmageddonLaser = true;
        game.sounds->PlaySound(kSndSmallBoom);
    }
    game.sounds->PlaySound(kSndShortLaser);
}

void FireRail(Gameworld& game, const Aim& aim, double coolDown)
{
    Bullet shot;
    LoadBullet(&shot, kRailSlug);
    game.sounds->PlaySound(kSndRailGun);
    game.sounds->PlaySound(kSndSmallBoom);
    Launch(game, &shot, aim, aim.direction * 3.0f, aim.rotation, 0.0);
    game.playerOne.SetLastBulletTime(coolDown);
    // Every kill of this slug counts up from here.
    game.railGunBonus = 1;
}

void FinishShot(Gameworld& game, const Aim& aim)
{
    // A target on her own point has no direction: she keeps her facing.
    if (aim.targetX != 0.0 || aim.targetY != 0.0)
        game.playerOne.SetTorsoRotation(
            FacingSector(static_cast<float>(aim.targetX), static_cast<float>(aim.targetY)));
    game.playerOne.SetFiring();
}

void Gameworld::FireBullet(double deltaT)
{
    // Mines run on their own timer and stock, so laying one does not wait for the gun's cool-down.
    FireMines();
    if (playerOne.GetLastBulletTime() > 0.0 || !playerOne.IsAlive())
        return;

    Aim aim = FindAim(*this);
    int level = playerOne.GetGunLevel();
    Bullet shot;

    switch (playerOne.GetGun()) {
    case kGunDefault:
        LoadBullet(&shot, Slug());
        Launch(*this, &shot, aim, aim.direction, aim.rotation, kSlugPreStep);
        playerOne.SetLastBulletTime(kSlugCoolDown);
        sounds->PlaySound(kSndLaser);
        break;

    case kGunSpread: {
        // The aimed slug, then pairs turned either way out to the fan's
        // edge, one pair more per level. The record is reused, so each
        // slug starts a pre-step shorter-lived than the one before.
        LoadBullet(&shot, Slug());
        Launch(*this, &shot, aim, aim.direction, aim.rotation, kSlugPreStep);
        double spread = SpreadAngle(aim);
        // Level 0 has one pair at the edge. At level 2 a spread of 60 puts pairs at 20, 40 and 60
        // degrees, seven slugs with the aimed one.
        for (int k = 1; k <= level + 1; ++k) {
            double a = spread / (level + 1) * k;
            for (double turn : {a, -a})
                Launch(*this, &shot, aim, Turned(aim.direction, turn), aim.rotation + turn, kSlugPreStep);
        }
        playerOne.SetLastBulletTime(kSlugCoolDown);
        sounds->PlaySound(kSndLaser);
        break;
    }

    case kGunMachineGun:
        // Higher levels hit harder and fire faster but scatter more: level 2 has power 0.7, span
        // 400 and interval 0.008. FireStream divides by that interval, so the level must stay
        // below 10.
        FireStream(*this, aim,
                   StreamKind{MachineGunSlug(0.4 + 0.15 * level), 1.5, 200 + 100 * level, 0.01 - 0.001 * level,
                              0.01, kSndMachineGun},
                   deltaT);
        break;

    case kGunRailGun:
        // Each level takes 0.15 off the wait: 0.8 at level 0, 0.5 at level 2.
        FireRail(*this, aim, 0.8 - 0.15 * level);
        break;

    case kGunFlamethrower:
        FireStream(*this, aim, StreamKind{Flame(0.5 + 0.4 * level), 0.75 + 0.13 * level, 200, 0.01, 0.01, kSndFire},
                   deltaT);
        break;

    case kGunLaser:
        ArmBeam(*this, aim, 0.025 + 0.025 * level, 8.0 + 1.6 * level, false);
        break;

    case kGunArmageddon:
        ArmBeam(*this, aim, 0.5 + 0.1 * level, 30.0, true);
        break;

    default:
        break;  // never held
    }

    FinishShot(*this, aim);
}

void Gameworld::FireMines()
{
    if (playerOne.GetLastMineTime() > 0.0 || playerOne.GetRemainingMines() <= 0)
        return;
    Grenade mine;
    mine.SetMine(playerOne.GetPosition() + kMuzzleLift);
    sounds->PlaySound(kSndLayMine);
    playerMines.add(mine);
    playerOne.SetLastMineTime(kMineCoolDown);
    playerOne.DecrementMines();
}

// No cool-down is checked or set here, so the caller decides how often the enemy fires.
void Gameworld::FireEnemyBullet(Enemy source)
{
    Bullet shot;
    LoadBullet(&shot, kBossBullet);
    shot.SetPosition(source.GetPosition() + kMuzzleLift);
    Vector3 target = playerOne.GetPosition() - shot.GetPosition();
    // The shot starts 0.25 above the enemy's position. Dropping the height difference keeps its
    // flight level instead of letting it dive toward her feet.
    target.z = 0.0f;
    // A shot with nowhere to go would hang in the air for good: enemy
    // bullets leave only at the walls.
    if (target.x == 0.0f && target.y == 0.0f)
        return;
    Vector3 velocity = target;
    velocity.Normalize();
    shot.SetVelocity(velocity * kBossBulletSpeed);
    shot.SetRotation(ShotRotation(target.x, target.y));
    shot.Step(kSlugPreStep);
    enemyBullets.add(shot);
}

void Gameworld::ChuckGrenade()
{
    // Aiming comes before the checks, so mouseX and mouseY are refreshed even when no grenade
    // leaves.
    Aim aim = FindAim(*this);
    // This timer works the other way round from the gun's: it must have climbed to the ready mark,
    // not run down to zero.
    if (playerOne.GetGrenadeTime() < kGrenadeReady || !playerOne.IsAlive())
        return;
    playerOne.ResetGrenade();
    // The next full charge is announced again.
    grenadeFull = false;
    Grenade grenade;
    grenade.SetPosition(aim.muzzle);
    // Chuck gets the whole offset in aim pixels, not the unit direction, so the distance to the
    // target goes with it.
    grenade.Chuck(Vector3(static_cast<float>(aim.targetX), static_cast<float>(aim.targetY), 0.0f));
    playerGrenades.add(grenade);
}
