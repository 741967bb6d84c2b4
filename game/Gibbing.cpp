#include "game/Gameworld.h"
#include "game/FloorDistance.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/BossSounds.h"

#include <cmath>
#include <vector>

namespace {
const int kBodyParts = 6;
const int kZombieSplatters = 6;
const int kBigSplatters = 50;

const float kExploderBlastRadius = 0.65f;
const float kBossBlastRadius = 1.0f;
// Chain pushes grow with the squared distance measured against the
// exploder's reach, for the boss's wider blast too.
const float kPushReachSquared = 0.4225f;
const float kPushScale = 10.0f;

// A gib flying this close over the eye (squared, on the ground plane) and
// higher than the eye's ground height strikes the camera.
const float kCameraHitSquared = 0.1f;
const float kCameraHitHeight = 3.0f;
const float kKnockedDownHeight = 2.8f;
const double kCameraSlam = 0.2;
} // namespace

// Flings a piece sideways at up to twice the base speed either way.
Vector3 Gameworld::ScatterVelocity(Vector3 base)
{
    base.x *= (rand->Rand(100) - 50) / 25.0f;
    base.y *= (rand->Rand(100) - 50) / 25.0f;
    return base;
}

// One of the two splats. Rand(2) answers 2 once in 2^31 draws, which would
// be the siren.
void Gameworld::PlaySplat()
{
    int splat = kSndSplat + rand->Rand(2);
    sounds->PlaySound(splat > kSndSplat2 ? kSndSplat2 : splat);
}

void Gameworld::GibEnemy(Enemy whichEnemy, double gibPercentage, bool flameGibs)
{
    bool boss = whichEnemy.IsVask();
    Vector3 where = whichEnemy.GetPosition();
    Vector3 fling = whichEnemy.GetVelocity();
    Gib piece;

    for (int part = kGibHead; part < kBodyParts; ++part) {
        if (rand->Rand(100) > gibPercentage)
            continue;
        // Position and velocity first: the type sets the height and the
        // upward speed.
        piece.SetPosition(where);
        piece.SetVelocity(ScatterVelocity(fling));
        piece.SetGibType(part, flameGibs, boss);
        piece.SetGibColor(whichEnemy.GetEnemyColor());
        zombieGiblets.add(piece);
    }

    piece.SetGibColor(0);
    int splatters = boss ? kBigSplatters : kZombieSplatters;
    for (int i = 0; i < splatters; ++i) {
        piece.SetPosition(where);
        Vector3 velocity = ScatterVelocity(fling);
        piece.SetVelocity(boss ? velocity * 2.5f : velocity);
        piece.SetGibType(kGibSplatter, flameGibs, boss);
        zombieGiblets.add(piece);
    }

    bool exploder = whichEnemy.GetEnemyColor() == kZombieExploder;
    bool bossBlast = whichEnemy.GetState() == kVaskDying;
    if (!exploder && !bossBlast)
        return;

    sounds->PlaySound(kSndExplode);
    Grenade blast;
    blast.SetPosition(where);
    blast.SetState(kGrenadeBigBlast);
    playerGrenades.add(blast);

    float radius = exploder ? kExploderBlastRadius : kBossBlastRadius;
    Decal scorch;
    scorch.SetType(kDecalBlast);
    scorch.SetSize(radius);
    scorch.SetPosition(where);
    decalList.add(scorch);

    if (exploder) {
        if (FloorDistanceSquared(playerOne.GetPosition(), where) <= radius * radius &&
            playerOne.GetState() == kPlayerNormal) {
            playerOne.Die();
            GibPlayer();
        }
    } else {
        // The boss's death never harms the heroine.
        vaskDead = true;
        sounds->KillSound(BossSoundOf(theRoom.GetLevel()));
    }

    // The blast takes every zombie in reach with it, except other exploders,
    // which keep walking; the grid hands them out in the list's order. Out
    // of an update the enemies are filed by a walk of the list, which moves
    // its own cursor: callers walking enemies save and load around the call.
    int kills = 0;
    std::vector<EnemyGrid::Entry*> near;
    NearEnemies(where, where, radius, EnemyGrid::kSkipDead | EnemyGrid::kSkipSpared, near);
    for (EnemyGrid::Entry* entry : near) {
        Enemy* victim = entry->enemy;
        float reach = FloorDistanceSquared(victim->GetPosition(), where);
        if (reach > radius * radius || !victim->IsAlive() ||
            victim->GetEnemyColor() == kZombieExploder || !victim->IsZombie())
            continue;

        // Harder the farther out; nothing for one on the blast point.
        Vector3 push = victim->GetPosition() - where;
        push.z = 0.0f;
        push.Normalize();
        victim->SetVelocity(push * (kPushScale * (reach / kPushReachSquared)));
        victim->Kill();
        entry->dead = true;
        GibEnemy(*victim, 50, false);
        if (gameState != kStateGameOver)
            playerOne.AwardPoints(victim->GetPointValue() * playerOne.GetCarnageMultiplier());
        CheckForPowerup(victim->GetPosition(), victim->GetVelocity());

        kills += 1;
        if (kills == 1 || kills % 10 == 0)
            PlaySplat();
    }
    playerOne.AwardCarnage(kills * 0.5);
}

void Gameworld::GibPlayer()
{
    sounds->PlaySound(kSndSplat);
    Vector3 where = playerOne.GetPosition();
    // Her gore is drawn untinted: a fresh gib's colour is 0.
    Gib piece;

    for (int part = kGibHead; part < kBodyParts; ++part) {
        piece.SetPosition(where);
        piece.SetVelocity(ScatterVelocity(Vector3(1, 1, 3)));
        piece.SetGibType(part, false, false);
        playerGiblets.add(piece);
    }
    for (int i = 0; i < kBigSplatters; ++i) {
        piece.SetPosition(where);
        piece.SetVelocity(ScatterVelocity(Vector3(4, 4, 3)));
        piece.SetGibType(kGibSplatter, false, false);
        piece.SetLifeTime(1.0);
        playerGiblets.add(piece);
    }
}

// Gore flies, bounces and bleeds; her own pieces never reach the camera.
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
