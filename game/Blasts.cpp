#include "game/Gameworld.h"
#include "game/FloorDistance.h"

#include <cmath>
#include <vector>

// Squared reaches on the floor plane; a distance equal to the bound is in.
namespace {
const float kStepOnReach = 0.0225f;      // 0.15: an enemy treads on a mine
const float kSmallBlastReach = 0.09f;    // 0.3
const float kMineBlastReach = 0.36f;     // 0.6, for enemies and for mines
const float kGrenadeBlastReach = 1.0f;   // 1.0, for enemies and for mines

const double kGrenadePush = 10.0;
const double kMinePush = 3.0;
const double kGrenadeDamage = 50.0;
const double kExcessiveExtraDamage = 100.0;
const double kStepOnDamage = 5.0;
const int kSplatEveryKills = 10;

// The mark a mine leaves when trodden on: a small scorch.
const double kStepOnMarkSize = 3.0 / 13.0;
const double kLitMineMarkSize = 0.3;
const double kGrenadeMarkSize = 1.0;


// Away from the blast, harder the farther out: a blast right on an enemy
// does not move it.
Vector3 Push(Vector3 blast, Vector3 enemy, double strength)
{
    Vector3 away = enemy - blast;
    away.Normalize();
    return away * static_cast<float>(strength);
}

Decal BlastMark(Vector3 where, double size)
{
    Decal mark;
    mark.SetType(kDecalBlast);
    mark.SetSize(size);
    mark.SetPosition(where);
    return mark;
}

bool AnyWithin(LinkedList<Grenade>& blasts, int state, float reach, Vector3 where)
{
    blasts.start();
    while (blasts.next()) {
        const Grenade* blast = blasts.get();
        if (blast->GetState() == state && FloorDistanceSquared(blast->GetPosition(), where) <= reach)
            return true;
    }
    return false;
}
} // namespace

// Called by the enemy pass for each enemy that is not dying.
void Gameworld::MineTests(Enemy& enemy)
{
    playerMines.start();
    while (playerMines.next()) {
        Grenade* mine = playerMines.get();
        float distance2 = FloorDistanceSquared(mine->GetPosition(), enemy.GetPosition());

        // Treading on a mine sets it off under the enemy, which is then
        // caught in the blast as well: a zombie is awarded twice.
        if (distance2 <= kStepOnReach && mine->GetState() == kGrenadeMineArmed) {
            mine->Detonate(0);
            Decal mark = BlastMark(mine->GetPosition(), kStepOnMarkSize);
            if (enemy.Damage(kStepOnDamage)) {
                GibKill(enemy, 20, false);
                AwardKill(enemy);
                playerOne.AwardCarnage(2.0);
            }
            decalList.add(mark);
        }
        MineBlast(enemy, *mine, distance2, 2.0);
    }

    // Mines lit by a chain have no armed state left to tread on.
    playerExplodingMines.start();
    while (playerExplodingMines.next()) {
        Grenade* mine = playerExplodingMines.get();
        MineBlast(enemy, *mine, FloorDistanceSquared(mine->GetPosition(), enemy.GetPosition()), 4.0);
    }
}

// A mine's blast kills the zombies it reaches; the boss is only pushed, and
// a zombie already dying is left alone.
void Gameworld::MineBlast(Enemy& enemy, const Grenade& mine, float distance2, double carnage)
{
    bool reached = (distance2 <= kSmallBlastReach && mine.GetState() == kGrenadeSmallBlast) ||
                   (distance2 <= kMineBlastReach && mine.GetState() == kGrenadeMineBlast);
    if (!reached || !enemy.IsAlive() || enemy.GetState() == kZombieDying)
        return;
    enemy.SetVelocity(Push(mine.GetPosition(), enemy.GetPosition(), kMinePush * distance2));
    if (!enemy.IsZombie())
        return;
    enemy.Kill();
    GibKill(enemy, 20, false);
    AwardKill(enemy);
    playerOne.AwardCarnage(carnage);
}

void Gameworld::GrenadePass(double deltaT)
{
    // Kills of every grenade that goes off in this pass, so a second blast
    // in the same update awards the carnage of both.
    int grenadeKills = 0;
    playerGrenades.start();
    while (playerGrenades.next()) {
        Grenade* grenade = playerGrenades.get();
        Vector3 old = grenade->GetPosition();
        int result = grenade->Step(deltaT);
        Vector3 moved = grenade->GetPosition();
        theRoom.WallCollision(old, &moved, true, 0);
        grenade->SetPosition(moved);

        if (result == kStepEvent)
            GrenadeBlast(*grenade, grenadeKills);
        if (result == kStepRemove) {
            // Big blasts never shook the camera.
            if (grenade->GetState() != kGrenadeBigBlast)
                grenadesExploding -= 1;
            playerGrenades.remove();
        }
    }
}

// A thrown grenade has just reached the floor: it acts on the enemies once,
// now; through the rest of its blast it only lights mines.
void Gameworld::GrenadeBlast(const Grenade& grenade, int& grenadeKills)
{
    grenadesExploding += 1;
    Vector3 where = grenade.GetPosition();
    Decal mark = BlastMark(where, kGrenadeMarkSize);
    decalList.add(mark);

    std::vector<EnemyGrid::Entry*> near;
    NearEnemies(where, where, std::sqrt(kGrenadeBlastReach), EnemyGrid::kSkipDead, near);
    for (EnemyGrid::Entry* entry : near) {
        Enemy* enemy = entry->enemy;
        float distance2 = FloorDistanceSquared(where, enemy->GetPosition());
        if (!enemy->IsAlive() || distance2 > kGrenadeBlastReach)
            continue;
        enemy->SetVelocity(Push(where, enemy->GetPosition(), kGrenadePush * distance2));
        // Enemies still dying from a bullet, and the dying boss, are hit,
        // and awarded, again.
        bool killed = enemy->Damage(kGrenadeDamage);
        if (gameDifficultyLevel == kDifficultyExcessive)
            killed = enemy->Damage(kExcessiveExtraDamage);
        if (!killed)
            continue;
        GibKill(*enemy, 50, false);
        AwardKill(*enemy);
        grenadeKills += 1;
        if (grenadeKills == 1 || grenadeKills % kSplatEveryKills == 0)
            PlaySplat();
    }
    playerOne.AwardCarnage(grenadeKills * 0.5);
}

// Armed mines go off in a chain: a grenade's blast or a mine's blast lights
// those near it, and a lit mine blasts after its short fuse.
void Gameworld::MinePass(double deltaT)
{
    playerMines.start();
    while (playerMines.next()) {
        Grenade* mine = playerMines.get();
        if (mine->Step(deltaT) == kStepRemove) {
            playerMines.remove();
            continue;
        }
        if (mine->GetState() != kGrenadeMineArmed)
            continue;
        if (!AnyWithin(playerGrenades, kGrenadeExploding, kGrenadeBlastReach, mine->GetPosition()) &&
            !AnyWithin(playerExplodingMines, kGrenadeMineBlast, kMineBlastReach, mine->GetPosition()))
            continue;

        mine->Detonate(1);
        Decal mark = BlastMark(mine->GetPosition(), kLitMineMarkSize);
        decalList.add(mark);
        playerExplodingMines.add(*mine);
        playerMines.remove();
    }
}

void Gameworld::ExplodingMinePass(double deltaT)
{
    playerExplodingMines.start();
    while (playerExplodingMines.next()) {
        if (playerExplodingMines.get()->Step(deltaT) == kStepRemove)
            playerExplodingMines.remove();
    }
}
