#include "game/Gameworld.h"
#include "game/FloorDistance.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"

#include <algorithm>
#include <cmath>

namespace {
// A gib flying this close over the eye (squared, on the ground plane) and
// higher than the eye's ground height strikes the camera.
const float kCameraHitSquared = 0.1f;
const float kCameraHitHeight = 3.0f;
const float kKnockedDownHeight = 2.8f;
const double kCameraSlam = 0.2;

const double kBossLaserFactor = 2.5;
const int kSplatEveryKills = 10;

bool IsRailSlug(const Bullet& bullet) { return bullet.GetSize().x == 0.0f; }
} // namespace

// What every kill awards first: points scaled by the carnage multiplier
// (none during the game-over fade), then the pick-up check.
void Gameworld::AwardKill(const Enemy& victim)
{
    if (gameState != kStateGameOver)
        playerOne.AwardPoints(victim.GetPointValue() * playerOne.GetCarnageMultiplier());
    CheckForPowerup(victim.GetPosition(), victim.GetVelocity());
}

// An exploding zombie or the dying boss makes GibEnemy walk enemies itself;
// a walk of enemies under way keeps its place around the call.
void Gameworld::GibInWalk(const Enemy& victim, double gibPercentage, bool flameGibs)
{
    enemies.save();
    GibEnemy(victim, gibPercentage, flameGibs);
    enemies.load();
}

// The gore of a kill. The boss keeps its body until its dying sequence
// ends; it is broken up by its own last blast.
void Gameworld::GibKill(const Enemy& victim, double gibPercentage, bool flameGibs)
{
    if (!victim.IsVask())
        GibInWalk(victim, gibPercentage, flameGibs);
}

void Gameworld::GibPass(double deltaT)
{
    StepGibs(playerGiblets, deltaT, false);
    StepGibs(zombieGiblets, deltaT, true);
    StepGibs(previousGibs, deltaT, true);
}

void Gameworld::StepGibs(LinkedList<Gib>& gibs, double deltaT, bool hitCamera)
{
    gibs.start();
    while (gibs.next()) {
        Gib* gib = gibs.get();
        int result = gib->Step(deltaT);

        if (hitCamera) {
            if (FloorDistanceSquared(gib->GetPosition(), camera.Position()) < kCameraHitSquared &&
                gib->GetPosition().z > kCameraHitHeight) {
                Vector3 velocity = gib->GetVelocity();
                velocity.y = -std::fabs(velocity.y);
                gib->SetVelocity(velocity);
                Vector3 position = gib->GetPosition();
                position.z = kKnockedDownHeight;
                gib->SetPosition(position);
                cameraSlamTime = kCameraSlam;
            }
        }

        // Burnt gore leaves no blood.
        if (result == kStepEvent && !gib->IsScorched()) {
            Decal splat;
            splat.SetType(kDecalSplat);
            splat.SetPosition(gib->GetPosition());
            splat.SetSize((rand->Rand(100) + 10) / 500.0);
            decalList.add(splat);
        }
        if (result == kStepRemove)
            gibs.remove();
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

// The beam burns what stands in it; the enemy's own step turns it into a
// dying one later in this update.
void Gameworld::LaserPass(double deltaT)
{
    playerLaser.Step(deltaT);
    Vector3 a = playerLaser.GetA();
    Vector3 b = playerLaser.GetB();
    Vector3 c = playerLaser.GetC();
    Vector3 d = playerLaser.GetD();
    if (playerLaser.GetLifeTime() <= 0.0)
        return;

    enemies.start();
    while (enemies.next()) {
        Enemy* enemy = enemies.get();
        if (!enemy->LaserCollision(a, b, c, d))
            continue;
        double factor = enemy->IsVask() ? kBossLaserFactor : 1.0;
        if (!enemy->Damage(playerLaser.GetPower() * deltaT * factor))
            continue;
        AwardKill(*enemy);
        playerOne.AwardCarnage(firingArmageddonLaser ? 7.5 : 1.5);
        GibKill(*enemy, firingArmageddonLaser ? 50 : 5, false);
    }
}

void Gameworld::PlayerBulletPass(double deltaT)
{
    playerBullets.start();
    while (playerBullets.next()) {
        Bullet* bullet = playerBullets.get();
        Vector3 old = bullet->GetPosition();
        bullet->Step(deltaT);
        Vector3 moved = bullet->GetPosition();
        if (bullet->GetLifeTime() <= 0.0) {
            playerBullets.remove();
            continue;
        }

        // A rail slug leaves a puff on the floor behind it every update.
        if (IsRailSlug(*bullet)) {
            Railtrail puff;
            puff.SetPosition(Vector3(old.x, old.y, 0.0f));
            puff.SetLifeTime(0.0);
            puff.SetRotation(bullet->GetRotation());
            railGunTrails.add(puff);
        }

        // Bullets reach 1.5 beyond the walls, out through the doors to the
        // zombies queued there.
        if (theRoom.WallCollision(old, &moved, false, 1) || HitArenaEnemies(*bullet, deltaT) ||
            HitQueuedEnemies(*bullet, deltaT))
            playerBullets.remove();
    }
}

// True when the bullet hit something and does not go through.
bool Gameworld::HitArenaEnemies(const Bullet& bullet, double deltaT)
{
    enemies.start();
    while (enemies.next()) {
        Enemy* enemy = enemies.get();
        int result = enemy->BulletCollision(bullet, deltaT);
        if (result == kBulletMissed)
            continue;
        if (result == kBulletLethal)
            AwardBulletKill(*enemy, bullet, true);
        else
            playerOne.AwardCarnage(0.0);
        if (!bullet.Penetrates())
            return true;
    }
    return false;
}

// Zombies queued behind an open door can be shot through it.
bool Gameworld::HitQueuedEnemies(const Bullet& bullet, double deltaT)
{
    for (int door = 0; door < kNumDoors; ++door) {
        if (!theRoom.GetDoorState(door))
            continue;
        LinkedList<Enemy>& queue = doorEnemies[door];
        queue.start();
        while (queue.next()) {
            Enemy* enemy = queue.get();
            int result = enemy->BulletCollision(bullet, deltaT);
            if (result == kBulletMissed)
                continue;
            if (result == kBulletLethal)
                AwardBulletKill(*enemy, bullet, false);
            if (!bullet.Penetrates())
                return true;
        }
    }
    return false;
}

// A rail slug's kills climb: each raises the carnage more than the one
// before, and every tenth splats.
void Gameworld::AwardBulletKill(const Enemy& victim, const Bullet& bullet, bool inArena)
{
    AwardKill(victim);
    GibKill(victim, 20, bullet.IsFlame());
    if (!IsRailSlug(bullet)) {
        playerOne.AwardCarnage(1.0);
        return;
    }
    railGunBonus += 1;
    playerOne.AwardCarnage(railGunBonus * 0.5);
    if (inArena && railGunBonus % kSplatEveryKills == 0)
        PlaySplat();
}

void Gameworld::EnemyPass(double deltaT)
{
    const int d = gameDifficultyLevel;
    enemies.start();
    while (enemies.next()) {
        Enemy* enemy = enemies.get();
        Vector3 old = enemy->GetPosition();
        int result = enemy->Step(static_cast<float>(deltaT), playerOne.GetPosition(), theRoom, waveNumber + d);

        // Its fuse ran out: the exploder (or the dead boss) blows up. No
        // points: nobody killed it.
        if (result == kEnemyExploded) {
            enemy->Kill();
            GibInWalk(*enemy, 100, false);
            continue;
        }

        if (result == kVaskBlast) {
            // The dying boss bursts here and there.
            sounds->PlaySound(kSndSmallBoom);
            Vector3 offset;
            offset.x = static_cast<float>(rand->Rand(100) / 200.0 - 0.25);
            offset.y = static_cast<float>(rand->Rand(100) / 200.0 - 0.25);
            offset.z = static_cast<float>(rand->Rand(100) / 200.0 - 0.25);
            Grenade blast;
            blast.SetPosition(enemy->GetPosition() + offset);
            blast.SetState(kGrenadeSmallBlast);
            playerGrenades.add(blast);
            grenadesExploding += 1;
        }

        // Held inside the walls once it is in; one still coming in through
        // a door is let through.
        Vector3 moved = enemy->GetPosition();
        if (theRoom.WallCollision(old, &moved, true, 0) && !theRoom.WallCollision(old, &old, false, 0))
            enemy->SetPosition(moved);

        if (enemy->FireBullet(d, waveNumber / 5))
            FireEnemyBullet(*enemy);

        if (!enemy->IsAlive()) {
            enemies.remove();
            continue;
        }

        if (enemy->GetState() < kZombieDying) {
            int contact = playerOne.EnemyCollision(enemy->GetPosition());
            if (contact == kContactPlayerKilled) {
                GibPlayer();
            } else if (contact == kContactEnemyKilled) {
                // She is teleporting in: whatever touches her dies.
                enemy->Kill();
                AwardKill(*enemy);
                GibKill(*enemy, 20, false);
                PlaySplat();
            }
        }

        if (enemy->GetState() != kZombieDying) {
            MineTests(*enemy);
            FileForDrawing(enemy);
        }
    }
}

// The depth buckets stand in for a sort: enemies further up the screen get
// smaller slots and are drawn first. A full set of buckets leaves the
// enemy undrawn for this frame.
void Gameworld::FileForDrawing(Enemy* enemy)
{
    const int slots = kMaxDisplayEnemies;
    double depth = (enemy->GetPosition().y + 5.0) * 500.0;
    // Clamped as a double, so no position can overflow the conversion.
    int slot;
    if (!(depth > 0.0))
        slot = slots - 1;
    else if (depth >= slots)
        slot = 0;
    else
        slot = std::min(slots - static_cast<int>(depth), slots - 1);

    for (int probe = 0; probe < slots; ++probe) {
        if (!displayEnemies[slot]) {
            displayEnemies[slot] = enemy;
            return;
        }
        slot = (slot + 1) % slots;
    }
}

// Enemy bullets stop only at the walls; one that kills the heroine flies
// on through her.
void Gameworld::EnemyBulletPass(double deltaT)
{
    enemyBullets.start();
    while (enemyBullets.next()) {
        Bullet* bullet = enemyBullets.get();
        Vector3 old = bullet->GetPosition();
        bullet->Step(deltaT);
        Vector3 moved = bullet->GetPosition();
        if (theRoom.WallCollision(old, &moved, false, 0)) {
            enemyBullets.remove();
            continue;
        }
        if (playerOne.BulletCollision(*bullet, deltaT))
            GibPlayer();
    }
}
