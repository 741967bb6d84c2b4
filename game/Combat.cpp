#include "game/Gameworld.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {
// The farthest a bullet's sweep reaches an enemy it hits (a rail slug's,
// the widest).
const float kBulletReach = 0.375f;

const double kBossLaserFactor = 2.5;
const int kSplatEveryKills = 10;

bool IsRailSlug(const Bullet& bullet) { return bullet.GetSize().x == 0.0f; }

// Where the sweep that tests a bullet's hits ends (it starts at the bullet).
Vector3 SweepEnd(const Bullet& bullet, double deltaT)
{
    return bullet.GetPosition() + bullet.GetVelocity() * static_cast<float>(deltaT);
}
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

// The beam burns what stands in it, in the list's order; the enemy's own
// step turns it into a dying one later in this update.
void Gameworld::LaserPass(double deltaT)
{
    playerLaser.Step(deltaT);
    Vector3 a = playerLaser.GetA();
    Vector3 b = playerLaser.GetB();
    Vector3 c = playerLaser.GetC();
    Vector3 d = playerLaser.GetD();
    if (playerLaser.GetLifeTime() <= 0.0)
        return;

    // The hit quad is a parallelogram, so none of it lies farther from the
    // line down its middle than half its width.
    std::vector<EnemyGrid::Entry*> near;
    NearEnemies((a + b) * 0.5f, (c + d) * 0.5f, (b - a).Magnitude() * 0.5f, EnemyGrid::kSkipNone, near);
    for (EnemyGrid::Entry* entry : near) {
        Enemy* enemy = entry->enemy;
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
    std::fill(std::begin(queueFiled), std::end(queueFiled), false);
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
        // zombies queued there. The test refuses the move by writing old
        // into moved, a scratch copy: only its answer counts here.
        if (theRoom.WallCollision(old, &moved, false, 1)) {
            playerBullets.remove();
            continue;
        }
        if (HitArenaEnemies(*bullet, deltaT)) {
            playerBullets.remove();
            continue;
        }
        // The queues behind the doors see only a bullet that is still flying.
        if (HitQueuedEnemies(*bullet, deltaT))
            playerBullets.remove();
    }
}

// True when the bullet hit something and does not go through. Only the
// enemies filed near its sweep are tried, in the list's order.
bool Gameworld::HitArenaEnemies(const Bullet& bullet, double deltaT)
{
    std::vector<EnemyGrid::Entry*> near;
    NearEnemies(bullet.GetPosition(), SweepEnd(bullet, deltaT), kBulletReach, EnemyGrid::kSkipNone, near);
    for (EnemyGrid::Entry* entry : near) {
        Enemy* enemy = entry->enemy;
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

// Zombies queued behind an open door can be shot through it. The queues
// of a long game hold thousands, who stand still while they wait: each is
// filed once per pass, at its first bullet, and searched like the arena.
bool Gameworld::HitQueuedEnemies(const Bullet& bullet, double deltaT)
{
    for (int door = 0; door < kNumDoors; ++door) {
        if (!theRoom.GetDoorState(door))
            continue;
        if (!queueFiled[door]) {
            FileEnemies(doorEnemies[door], queueGrids[door]);
            queueFiled[door] = true;
        }
        std::vector<EnemyGrid::Entry*> near;
        queueGrids[door].Gather(bullet.GetPosition(), SweepEnd(bullet, deltaT), kBulletReach, 0,
                                EnemyGrid::kSkipNone, near);
        EnemyGrid::SortFound(near);
        for (EnemyGrid::Entry* entry : near) {
            Enemy* enemy = entry->enemy;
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
    steppedGrid.Clear();
    enemyPassOrder = -1;
    enemies.start();
    while (enemies.next()) {
        Enemy* enemy = enemies.get();
        enemyPassOrder += 1;
        Vector3 old = enemy->GetPosition();
        int result = enemy->Step(static_cast<float>(deltaT), playerOne.GetPosition(), theRoom, waveNumber + d);

        // Its fuse ran out: the exploder (or the dead boss) blows up. No
        // points: nobody killed it.
        if (result == kEnemyExploded) {
            enemy->Kill();
            steppedGrid.Add(enemyPassOrder, enemy);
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
        // Where it stands now, before anything here can set off a blast.
        steppedGrid.Add(enemyPassOrder, enemy);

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
    enemyPassOrder = -1;
    std::swap(arenaGrid, steppedGrid);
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
