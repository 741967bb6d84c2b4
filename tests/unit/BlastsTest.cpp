/*
 * Sets off grenades, mines and the dying boss in a running game and checks who is hurt and pushed,
 * what is scored and which mines are lit. Short cases use AfterUpdates: one callback builds the
 * scene, the game steps once, the other checks it. Chains that take longer go through Play, which
 * calls back every frame with its number, so that scenes are built in frame 3 and judged from
 * frame 4 on. Sounds are counted over the whole run, so tests take a count beforehand and compare
 * the difference.
 */
#include "support/Play.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class Blasts : public PlayTest {};

// About 2.1 from the origin, where the blasts go off, so the heroine is well outside a grenade's
// reach of 1.0.
const Vector3 kFarCorner(-1.5f, -1.5f, 0.0f);

// A thrown grenade about to reach the floor at the point.
Grenade Landing(Vector3 at)
{
    Grenade grenade;
    grenade.Chuck(Vector3());
    // Set after Chuck, so that this height and speed are the ones in force. A fall from 0.001 is
    // over within one update.
    grenade.SetPosition(Vector3(at.x, at.y, 0.001f));
    grenade.SetVelocity(Vector3(0, 0, -1.0f));
    return grenade;
}

Grenade Mine(Vector3 at)
{
    Grenade mine;
    mine.SetMine(Vector3(at.x, at.y, 0.25f));
    return mine;
}

// Still sliding from a shot: hit by blasts, skipped by mines.
Enemy Dying(Vector3 at, double hitPoints)
{
    Enemy zombie = MakeZombie(at);
    zombie.enemyState = kZombieDying;
    // State and hit points are set by hand instead of by a kill, so a case can choose a dying
    // zombie with hit points above or below zero.
    zombie.hitPoints = hitPoints;
    return zombie;
}

int Splats() { return PlayTest::Played(kSndSplat) + PlayTest::Played(kSndSplat2); }

int MarksOfSize(Gameworld& g, double size)
{
    int count = 0;
    // The size tells the marks apart: the tests look for 1.0 from a grenade, 3/13 from a mine
    // trodden on and 0.3 from a mine that was lit.
    for (Decal* d : Elements(g.decalList))
        count += d->type == kDecalBlast && std::fabs(d->size - size) < 1e-9 ? 1 : 0;
    return count;
}

TEST_F(Blasts, AGrenadePushesHarderFartherOutAndHurtsEveryoneInReach)
{
    // The expected speeds fit ten times the distance squared: 0.5 gives 2.5, the edge at 1.0 gives
    // 10, and at 0 there is no push. The damage does not depend on the distance: 50 anywhere in
    // reach, 150 on the highest level. Only the zombie that ends below zero, from -0.5 to -50.5,
    // brings points.
    const struct {
        const char* what;
        int difficulty;
        float distance;
        double hitPoints;
        float speed;
        double hitPointsAfter;
        int score;
    } cases[] = {
        {"half way out", kDifficultyNormal, 0.5f, 1000.0, 2.5f, 950.0, 0},
        {"right on it", kDifficultyNormal, 0.0f, 1000.0, 0.0f, 950.0, 0},
        {"at the edge", kDifficultyNormal, 1.0f, 1000.0, 10.0f, 950.0, 0},
        {"out of reach", kDifficultyNormal, 1.1f, 1000.0, 0.0f, 1000.0, 0},
        {"the highest level hurts three times as much", kDifficultyExcessive, 0.5f, 1000.0, 2.5f, 850.0, 0},
        {"a zombie dying from a shot is scored again", kDifficultyNormal, 0.5f, -0.5, 2.5f, -50.5, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game->gameDifficultyLevel = c.difficulty;
        Enemy* target = nullptr;
        AfterUpdates(
            1,
            [&](Gameworld& g) {
                StandHeroine(g, kFarCorner);
                Add(g.enemies, Dying(Vector3(c.distance, 0, 0), c.hitPoints));
                // The list holds its own copy of what is added, so the test has to watch the
                // element in the list.
                target = Elements(g.enemies)[0];
                Grenade grenade = Landing(Vector3(0, 0, 0));
                g.playerGrenades.add(grenade);
            },
            [&](Gameworld& g) {
                EXPECT_NEAR(target->velocity.x, c.speed, 1e-5);
                EXPECT_FLOAT_EQ(target->velocity.y, 0.0f);
                EXPECT_NEAR(target->hitPoints, c.hitPointsAfter, 1e-9);
                EXPECT_EQ(g.playerOne.GetScore(), c.score);
                EXPECT_EQ(g.grenadesExploding, 1);
                EXPECT_EQ(MarksOfSize(g, 1.0), 1);
            });
    }
}

TEST_F(Blasts, GrenadeKillsRaiseTheCarnageTogetherAndSplatAtTheFirstAndTenth)
{
    // The carnage velocity comes to 0.25 for each kill counted in the update: ten kills give 2.5,
    // and two blasts on three zombies count six and give 1.5. Those six pass the first kill but
    // not the tenth, hence one splat.
    const struct {
        int zombies;
        int grenades;
        bool boss;
        int splats;
        double carnageVelocity;
        int score;
    } cases[] = {
        {3, 1, false, 1, 0.75, 300},
        {10, 1, false, 2, 2.5, 1000},
        // The second blast kills the dying again; the count runs on.
        {3, 2, false, 1, 1.5, 600},
        {0, 1, true, 2, 0.25, 10000}, // the boss cries out when hit, then the kill splats
    };
    for (const auto& c : cases) {
        // Packs both numbers into one label: three zombies and one grenade read as 31.
        SCOPED_TRACE(c.zombies * 10 + c.grenades);
        int splatsBefore = 0;
        AfterUpdates(
            1,
            [&](Gameworld& g) {
                StandHeroine(g, kFarCorner);
                g.playerOne.carnageVelocity = 0.0;
                for (int i = 0; i < c.zombies; ++i)
                    Add(g.enemies, MakeZombie(Vector3(0.3f, 0.02f * i, 0)));
                if (c.boss) {
                    Enemy boss;
                    boss.SetEnemyType(kEnemyVask, 2);
                    boss.SetPosition(Vector3(0.3f, 0, 0));
                    boss.hitPoints = 10.0;
                    g.enemies.add(boss);
                }
                Grenade grenade = Landing(Vector3(0, 0, 0));
                // Both grenades start at the same point and height, so they go off in the same
                // update and their kills run into one count.
                for (int i = 0; i < c.grenades; ++i)
                    g.playerGrenades.add(grenade);
                splatsBefore = Splats();
            },
            [&](Gameworld& g) {
                EXPECT_EQ(Splats() - splatsBefore, c.splats);
                EXPECT_NEAR(g.playerOne.carnageVelocity, c.carnageVelocity, 1e-9);
                EXPECT_EQ(g.playerOne.GetScore(), c.score);
                // The boss keeps its body.
                EXPECT_EQ(g.zombieGiblets.getSize() > 0, c.zombies > 0);
            });
    }
}

TEST_F(Blasts, TreadingOnAMineSetsItOffAndItsBlastTakesTheZombiesNearIt)
{
    Enemy* tread = nullptr;
    Enemy* near = nullptr;
    Enemy* beyond = nullptr;
    Enemy* dying = nullptr;
    int booms = 0;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 3) {
            StandHeroine(g, kFarCorner);
            g.playerOne.carnageVelocity = 0.0;
            // The mine lies 0.1 from the zombie that treads on it, 0.25 from the near one and 0.35
            // from the one beyond, so its blast has to end between the last two.
            Grenade mine = Mine(Vector3(0.1f, 0, 0));
            g.playerMines.add(mine);
            // Teleporters stand still while they fade in; each is worth 500.
            Add(g.enemies, Dying(Vector3(0.1f, 0.05f, 0), 1.0));
            // A new enemy goes to the front of the list, so each pointer is taken from element 0
            // before the next one is added.
            dying = Elements(g.enemies)[0];
            Add(g.enemies, MakeZombie(Vector3(-0.25f, 0, 0), kZombieTeleporter));
            beyond = Elements(g.enemies)[0];
            Add(g.enemies, MakeZombie(Vector3(-0.15f, 0, 0), kZombieTeleporter));
            near = Elements(g.enemies)[0];
            Add(g.enemies, MakeZombie(Vector3(0, 0, 0), kZombieTeleporter));
            tread = Elements(g.enemies)[0];
            booms = Played(kSndSmallBoom);
        }
        if (frame == 4) {
            // Awarded twice: for the damage and for the blast it stood in.
            EXPECT_EQ(g.playerOne.GetScore(), 3 * 500);
            EXPECT_EQ(tread->GetState(), kZombieDying);
            EXPECT_EQ(near->GetState(), kZombieDying);
            EXPECT_EQ(beyond->GetState(), kZombieTeleportIn);
            EXPECT_FLOAT_EQ(dying->velocity.x, 0.0f);
            EXPECT_NEAR(g.playerOne.carnageVelocity, 1.0, 1e-9);
            ASSERT_EQ(g.playerMines.getSize(), 1);
            EXPECT_EQ(Elements(g.playerMines)[0]->GetState(), kGrenadeSmallBlast);
            EXPECT_EQ(Played(kSndSmallBoom) - booms, 1);
            EXPECT_EQ(MarksOfSize(g, 3.0 / 13.0), 1);
            // Mines never shake the camera.
            EXPECT_EQ(g.grenadesExploding, 0);
        }
        if (frame == 40) {
            EXPECT_EQ(g.playerMines.getSize(), 0); // half a second of blast
            EXPECT_EQ(g.playerOne.GetScore(), 3 * 500);
            headless::PushQuit();
        }
    });
}

TEST_F(Blasts, AGrenadeLightsAChainOfMinesThatGoOffAFuseApart)
{
    std::vector<int> armed;
    std::vector<int> lit;
    // The list frees an enemy once it is done dying, so its state is
    // looked at while it is still there.
    bool zombieDied = false;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 3) {
            StandHeroine(g, kFarCorner);
            Grenade grenade = Landing(Vector3(0, 0, 0));
            g.playerGrenades.add(grenade);
            Grenade first = Mine(Vector3(0.5f, 0, 0));     // inside the grenade's 1.0
            Grenade second = Mine(Vector3(1.05f, 0, 0));   // 0.55 from the first
            Grenade third = Mine(Vector3(1.9f, 0, 0));     // 0.85 from the second
            // Added in reverse: walks go newest first and so meet the mines in the order in which
            // they are to go off.
            g.playerMines.add(third);
            g.playerMines.add(second);
            g.playerMines.add(first);
            // Out of the grenade's reach, within 0.6 of the first mine.
            Add(g.enemies, MakeZombie(Vector3(1.0f, 0.2f, 0), kZombieTeleporter));
        }
        if (frame > 3) {
            for (Enemy* zombie : Elements(g.enemies))
                zombieDied = zombieDied || zombie->GetState() == kZombieDying;
            // A mine that has been lit leaves this list and puts down a mark of size 0.3, so the
            // two counts mirror each other: 2 and 1 at first, 1 and 2 at the end. Index 0 is frame
            // 4, the first after the grenade landed.
            armed.push_back(g.playerMines.getSize());
            lit.push_back(MarksOfSize(g, 0.3));
        }
        if (frame == 45)
            headless::PushQuit();
    });
    ASSERT_GE(armed.size(), 40u);
    // The grenade lights the first in the update it goes off.
    EXPECT_EQ(armed[0], 2);
    EXPECT_EQ(lit[0], 1);
    // The first blasts after its tenth of a second and lights the second.
    int secondLitAfter = static_cast<int>(std::find(armed.begin(), armed.end(), 1) - armed.begin());
    EXPECT_GE(secondLitAfter, 6);
    EXPECT_LE(secondLitAfter, 8);
    EXPECT_EQ(armed.back(), 1); // the third was out of reach
    EXPECT_EQ(lit.back(), 2);
    EXPECT_TRUE(zombieDied);
    EXPECT_EQ(game->playerOne.GetScore(), 500);
}

TEST_F(Blasts, TheDyingBossShakesTheCameraWithItsBurstsButNotWithItsLastBlast)
{
    int most = 0;
    // Starts at zero to catch the counter going negative, which would happen if the last blast,
    // not counted when it starts, were taken off when it ends.
    int least = 0;
    bool bigBlastSeen = false;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 3) {
            StandHeroine(g, kFarCorner);
            Enemy boss;
            boss.SetEnemyType(kEnemyVask, 1);
            boss.SetPosition(Vector3(1.0f, 1.0f, 0));
            // Already below zero when added, so the boss starts dying without a shot.
            boss.hitPoints = -1.0;
            g.enemies.add(boss);
        }
        most = std::max(most, g.grenadesExploding);
        least = std::min(least, g.grenadesExploding);
        // Looked at in every frame, because the blast is gone from the list by the end of the run.
        for (Grenade* blast : Elements(g.playerGrenades))
            bigBlastSeen = bigBlastSeen || blast->GetState() == kGrenadeBigBlast;
        if (frame == 200)
            headless::PushQuit();
    });
    EXPECT_GE(most, 1);
    EXPECT_EQ(least, 0);
    EXPECT_TRUE(bigBlastSeen);
    EXPECT_EQ(game->playerGrenades.getSize(), 0);
    EXPECT_EQ(game->grenadesExploding, 0);
}

} // namespace
