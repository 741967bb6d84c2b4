#include "support/Play.h"

#include "game/FloorDistance.h"

#include <functional>
#include <random>
#include <vector>

// Bullets and blasts find their enemies through a grid of where they stand;
// these crowds check that they meet the same enemies in the same order as
// a walk of the whole list would. The order shows in the gore: every kill
// adds its gibs at the victim's place, one kill after the other.

namespace {

const Vector3 kFarCorner(-1.5f, -1.5f, 0.0f);
const double kStep = 0.016;

struct Spot {
    float x;
    float y;
    bool operator==(const Spot& other) const { return x == other.x && y == other.y; }
};

Spot SpotOf(Vector3 v) { return {v.x, v.y}; }

class CrowdCombat : public PlayTest {
protected:
    // One update of a strewn crowd; stage adds what kills and the kills
    // expected, in order.
    void KillInCrowd(unsigned seed, int count, Vector3 low, Vector3 high,
                     const std::function<void(Gameworld&, std::vector<Spot>&)>& stage, size_t atLeast);
    void ExplodeMidPass(const char* what, Vector3 blast);
};

// Where the kills of the update fell, first kill first.
std::vector<Spot> KillOrder(Gameworld& g)
{
    std::vector<Gib*> gibs = Elements(g.zombieGiblets);
    std::vector<Spot> order;
    for (auto gib = gibs.rbegin(); gib != gibs.rend(); ++gib)
        if (order.empty() || !(order.back() == SpotOf((*gib)->GetPosition())))
            order.push_back(SpotOf((*gib)->GetPosition()));
    return order;
}

// Zombies strewn over a box of the floor: most seek (and do not move in
// the update they start seeking), some fade in, some are dying from a shot.
void Strew(LinkedList<Enemy>& list, std::mt19937& draws, int count, Vector3 low, Vector3 high)
{
    std::uniform_real_distribution<float> x(low.x, high.x);
    std::uniform_real_distribution<float> y(low.y, high.y);
    for (int i = 0; i < count; ++i) {
        Vector3 at(x(draws), y(draws), 0.0f);
        Enemy zombie = MakeZombie(at, i % 5 == 0 ? kZombieTeleporter : kZombieNormal);
        if (i % 7 == 0)
            zombie.enemyState = kZombieDying;
        list.add(zombie);
    }
}

void ExpectKillOrder(Gameworld& g, const std::vector<Spot>& expected, size_t atLeast)
{
    ASSERT_GT(expected.size(), atLeast);
    std::vector<Spot> kills = KillOrder(g);
    EXPECT_TRUE(kills == expected) << kills.size() << " kills, " << expected.size() << " expected";
}

bool InList(Gameworld& g, const Enemy* enemy)
{
    std::vector<Enemy*> all = Elements(g.enemies);
    return std::find(all.begin(), all.end(), enemy) != all.end();
}

void CrowdCombat::KillInCrowd(unsigned seed, int count, Vector3 low, Vector3 high,
                              const std::function<void(Gameworld&, std::vector<Spot>&)>& stage, size_t atLeast)
{
    std::vector<Spot> expected;
    AfterUpdates(
        1,
        [&](Gameworld& g) {
            StandHeroine(g, kFarCorner);
            std::mt19937 draws(seed);
            Strew(g.enemies, draws, count, low, high);
            stage(g, expected);
        },
        [&](Gameworld& g) { ExpectKillOrder(g, expected, atLeast); });
}

TEST_F(CrowdCombat, BulletsHitACrowdInTheListsOrder)
{
    const struct {
        const char* what;
        Vector3 from;
        Vector3 velocity;
        bool penetrates;
        double length;  // 0 is a rail slug, which reaches wider
        bool queue;     // a crowd waits behind door 0, open
    } cases[] = {
        {"a slug is spent on the first it reaches", {0.0f, 0.5f, 0.25f}, {3.0f, 0.5f, 0}, false, 0.25, false},
        {"a penetrating shot kills all it reaches", {0.0f, 0.5f, 0.25f}, {3.0f, 0.5f, 0}, true, 0.25, false},
        {"a rail slug", {-0.5f, -0.7f, 0.25f}, {2.0f, 3.0f, 0}, true, 0.0, false},
        {"along the border of two columns of the grid", {0.0f, -0.8f, 0.25f}, {0.0f, 4.0f, 0}, true, 0.25, false},
        {"a slug out through a door", {0.1f, 2.5f, 0.25f}, {0.2f, 3.0f, 0}, false, 0.25, true},
        {"a penetrating shot out through a door", {0.1f, 2.5f, 0.25f}, {0.2f, 3.0f, 0}, true, 0.25, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto shoot = [&](Gameworld& g, std::vector<Spot>& expected) {
            if (c.queue) {
                std::mt19937 draws(3);
                Strew(g.doorEnemies[0], draws, 300, Vector3(-0.5f, 2.75f, 0), Vector3(0.5f, 3.7f, 0));
                g.OpenDoor(0);
            }
            Bullet shot = Slug(c.from, c.velocity, c.penetrates, c.length);
            g.playerBullets.add(shot);
            // The plain walks, on copies, with the shot where the pass tests
            // it: the arena, then the queue.
            shot.Step(kStep);
            for (LinkedList<Enemy>* list : {&g.enemies, &g.doorEnemies[0]}) {
                for (Enemy* e : Elements(*list)) {
                    Enemy copy = *e;
                    if (copy.BulletCollision(shot, kStep) == kBulletMissed)
                        continue;
                    expected.push_back(SpotOf(e->GetPosition()));
                    if (!c.penetrates)
                        return;
                }
            }
        };
        KillInCrowd(7, 400, Vector3(-1.0f, -1.0f, 0), Vector3(2.0f, 1.5f, 0), shoot, c.penetrates ? 3 : 0);
    }
}

TEST_F(CrowdCombat, TheLaserBurnsACrowdInTheListsOrder)
{
    const struct {
        const char* what;
        Vector3 from;
        double rotation;
    } cases[] = {
        {"across the cells", {-0.8f, -0.6f, 0.25f}, -60.0},
        {"down the border of two columns", {0.0f, -1.0f, 0.25f}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto burn = [&](Gameworld& g, std::vector<Spot>& expected) {
            Laser& beam = g.playerLaser;
            beam.SetPosition(c.from);
            beam.SetRotation(c.rotation);
            beam.SetWidth(0.1);
            beam.SetPower(1000.0);
            beam.SetLifeTime(0.25);
            // The plain walk, on copies, with the beam where the pass tests it.
            Laser moved = beam;
            moved.Step(kStep);
            for (Enemy* e : Elements(g.enemies)) {
                Enemy copy = *e;
                if (copy.LaserCollision(moved.GetA(), moved.GetB(), moved.GetC(), moved.GetD()))
                    expected.push_back(SpotOf(e->GetPosition()));
            }
        };
        KillInCrowd(13, 400, Vector3(-1.0f, -1.0f, 0), Vector3(2.0f, 1.5f, 0), burn, 10);
    }
}

TEST_F(CrowdCombat, AGrenadeTakesItsVictimsInTheListsOrder)
{
    const struct {
        const char* what;
        Vector3 at;
        Vector3 low;
        Vector3 high;
    } cases[] = {
        {"in the thick of it", {0.6f, 0.3f, 0}, {-1.0f, -1.0f, 0}, {2.0f, 1.5f, 0}},
        {"on the corner of four cells", {0.0f, 0.0f, 0}, {-1.2f, -1.2f, 0}, {1.2f, 1.2f, 0}},
        {"against the wall", {2.2f, 0.3f, 0}, {1.0f, -0.8f, 0}, {3.4f, 1.4f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto throwGrenade = [&](Gameworld& g, std::vector<Spot>& expected) {
            // Nobody moves before the grenade lands: the seekers only turn
            // in this update.
            for (Enemy* e : Elements(g.enemies))
                if (FloorDistanceSquared(e->GetPosition(), c.at) <= 1.0f)
                    expected.push_back(SpotOf(e->GetPosition()));
            Grenade grenade;
            grenade.Chuck(Vector3());
            grenade.SetPosition(Vector3(c.at.x, c.at.y, 0.001f));
            grenade.SetVelocity(Vector3(0, 0, -1.0f));
            g.playerGrenades.add(grenade);
        };
        KillInCrowd(11, 300, c.low, c.high, throwGrenade, 10);
    }
}

void CrowdCombat::ExplodeMidPass(const char* what, Vector3 blast)
{
    SCOPED_TRACE(what);
    const float reach = 0.65f * 0.65f;
    const int kEachSide = 150;
    struct Dasher {
        Enemy* enemy;
        Spot start;
        bool exploder;
    };
    std::vector<Dasher> before; // stepped before the exploder
    std::vector<Dasher> after;
    AfterUpdates(
        1,
        [&](Gameworld& g) {
            StandHeroine(g, kFarCorner);
            std::mt19937 draws(5);
            std::uniform_real_distribution<float> around(-1.2f, 1.2f);
            std::uniform_real_distribution<float> speed(-40.0f, 40.0f);
            auto dash = [&](int i) {
                Enemy zombie = MakeZombie(blast + Vector3(around(draws), around(draws), 0.0f),
                                          i % 9 == 0 ? kZombieExploder : kZombieNormal);
                zombie.enemyState = i % 4 == 0 ? kZombieDying : kZombieMove;
                zombie.velocityMagnitude = 2.0;
                zombie.velocity = Vector3(speed(draws), speed(draws), 0.0f);
                g.enemies.add(zombie);
            };
            // Walks go newest first: these are stepped after the exploder.
            for (int i = 0; i < kEachSide; ++i)
                dash(i);
            Enemy exploder = MakeZombie(blast, kZombieExploder);
            exploder.detonate = true;
            exploder.fuse = 0.001;
            g.enemies.add(exploder);
            for (int i = 0; i < kEachSide; ++i)
                dash(i);
            std::vector<Enemy*> all = Elements(g.enemies);
            for (int i = 0; i < 2 * kEachSide + 1; ++i) {
                Dasher d = {all[i], SpotOf(all[i]->GetPosition()), all[i]->GetEnemyColor() == kZombieExploder};
                if (i < kEachSide)
                    before.push_back(d);
                else if (i > kEachSide)
                    after.push_back(d);
            }
        },
        [&](Gameworld& g) {
            auto caught = [&](Spot at, bool exploder) {
                return !exploder && FloorDistanceSquared(Vector3(at.x, at.y, 0.0f), blast) <= reach;
            };
            std::vector<Spot> expected = {SpotOf(blast)};
            // Those stepped first are still in the list, where their step
            // left them; a victim among them is dead.
            for (const Dasher& d : before) {
                Spot at = SpotOf(d.enemy->GetPosition());
                bool victim = caught(at, d.exploder);
                EXPECT_EQ(d.enemy->IsAlive(), !victim);
                if (victim)
                    expected.push_back(at);
            }
            // A victim among the later ones is dead before its step, which
            // then takes it out of the list.
            for (const Dasher& d : after) {
                bool victim = caught(d.start, d.exploder);
                EXPECT_EQ(InList(g, d.enemy), !victim);
                if (victim)
                    expected.push_back(d.start);
            }
            ExpectKillOrder(g, expected, 20);
        });
}

// An exploder whose fuse runs out in the middle of the enemy pass: the
// zombies stepped before it are caught where their step took them, those
// after it where they stood. A crowd dashing in every direction, far
// enough to change cells of the grid, shows both.
TEST_F(CrowdCombat, AnExploderMidPassCatchesEachZombieWhereItStandsThen)
{
    const struct {
        const char* what;
        Vector3 blast;
    } cases[] = {
        {"in the arena", {0.4f, 0.3f, 0}},
        // Its reach runs on past the grid's border cells.
        {"in a doorway", {0.3f, 3.6f, 0}},
    };
    for (const auto& c : cases)
        ExplodeMidPass(c.what, c.blast);
}

} // namespace
