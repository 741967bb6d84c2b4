/*
 * Plays out single moments of a fight in a running game: shots, rail kills, the laser, exploders,
 * the boss, gibs, pickups and the order in which enemies are drawn. Most tests build a scene in
 * the first callback of AfterUpdates, let the game step once, about 16 ms, and check score, lists
 * and carnage in the second. Those that need more time use Play and act on the frame number. The
 * lists copy what is added and put it at the front, so element 0 is the newest, and pointers to
 * watch are taken from the list.
 */
#include "support/Play.h"

#include <cmath>
#include <vector>

namespace {

class Combat : public PlayTest {};

// Keeps the heroine away from the shots and blasts placed around the origin and at the door, so
// that only the enemies are affected.
const Vector3 kFarCorner(-1.5f, -1.5f, 0.0f);

int CountInState(LinkedList<Enemy>& list, int state)
{
    int count = 0;
    for (Enemy* e : Elements(list))
        count += e->GetState() == state ? 1 : 0;
    return count;
}

int Splats() { return PlayTest::Played(kSndSplat) + PlayTest::Played(kSndSplat2); }

TEST_F(Combat, BulletsKillHitAndGoThroughAsTheyShould)
{
    // The carnage velocity is brought up to a value, not added to: two kills by one shot still
    // give 0.5, and her drain leaves no trace in it. A hit that does not kill brings it back to
    // 0.0. Only the miss shows the drain, 2 * 0.016 = 0.032.
    const struct {
        const char* what;
        std::vector<Vector3> arena;
        bool queued;    // one zombie waiting behind door 0
        bool doorOpen;
        Vector3 from;
        Vector3 velocity;
        bool penetrates;
        double hitPoints;
        int dying;
        int bulletsLeft;
        int score;
        double carnageVelocity;
    } cases[] = {
        {"a slug kills one and is spent", {{1.0f, 0, 0}, {1.02f, 0.05f, 0}}, false, false, {0.8f, 0, 0.25f},
         {1, 0, 0}, false, 1.0, 1, 0, 100, 0.5},
        {"a penetrating shot goes through both", {{1.0f, 0, 0}, {1.02f, 0.05f, 0}}, false, false,
         {0.8f, 0, 0.25f}, {1, 0, 0}, true, 1.0, 2, 1, 200, 0.5},
        {"a hit that does not kill still stops a slug", {{1.0f, 0, 0}}, false, false, {0.8f, 0, 0.25f},
         {1, 0, 0}, false, 10.0, 0, 0, 0, 0.0},
        {"behind a shut door nothing is hit", {}, true, false, {0, 2.9f, 0.25f}, {0, 1, 0}, false, 1.0, 0, 1, 0,
         -0.032},
        {"through an open door the queue is hit", {}, true, true, {0, 2.9f, 0.25f}, {0, 1, 0}, false, 1.0, 1, 0,
         100, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AfterUpdates(
            1,
            [&](Gameworld& g) {
                StandHeroine(g, kFarCorner);
                g.playerOne.carnageVelocity = 0.0;
                for (Vector3 at : c.arena) {
                    Enemy zombie = MakeZombie(at);
                    // A slug takes more than one hit point and fewer than ten, which is what
                    // separates the kill from the hit that does not kill.
                    zombie.hitPoints = c.hitPoints;
                    g.enemies.add(zombie);
                }
                if (c.queued) {
                    // Just beyond the door, with the slug starting at 2.9 on the arena's side. The
                    // slug is used up in both door cases; only the open door lets it reach the
                    // queue.
                    Enemy zombie = MakeZombie(Vector3(0, 3.05f, 0));
                    zombie.hitPoints = c.hitPoints;
                    g.doorEnemies[0].add(zombie);
                }
                if (c.doorOpen)
                    g.OpenDoor(0);
                Bullet slug = Slug(c.from, c.velocity, c.penetrates);
                g.playerBullets.add(slug);
            },
            [&](Gameworld& g) {
                // Both lists are counted, so it does not matter whether the zombie that was shot
                // is filed under the arena or still under the door.
                EXPECT_EQ(CountInState(g.enemies, kZombieDying) + CountInState(g.doorEnemies[0], kZombieDying),
                          c.dying);
                EXPECT_EQ(g.playerBullets.getSize(), c.bulletsLeft);
                EXPECT_EQ(g.playerOne.GetScore(), c.score);
                // Her own step drains 2 per second before the kills award.
                EXPECT_NEAR(g.playerOne.carnageVelocity, c.carnageVelocity, 1e-6);
            });
    }
}

TEST_F(Combat, AKillScoresItsWorthTimesTheCarnageMultiplier)
{
    // The multiplier is one more than the whole part of the meter: 0.5 pays a normal zombie's 100
    // once, 1.5 pays an exploder's 250 twice, and 4.9 pays a teleporter's 500 five times, which
    // makes 2500.
    const struct {
        int color;
        double meter;
        int score;
        int blasts;  // an exploder shot dead blows up at once
    } cases[] = {
        {kZombieNormal, 0.5, 100, 0},
        {kZombieExploder, 1.5, 500, 1},
        {kZombieTeleporter, 4.9, 2500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        AfterUpdates(
            1,
            [&](Gameworld& g) {
                StandHeroine(g, kFarCorner);
                g.playerOne.carnageMeter = c.meter;
                g.playerOne.carnageVelocity = 0.0;
                Enemy zombie = MakeZombie(Vector3(1.0f, 0, 0), c.color);
                zombie.enemyState = kZombieSeek; // a teleporter that has faded in
                zombie.hitPoints = 0.1;
                g.enemies.add(zombie);
                Bullet slug = Slug(Vector3(0.8f, 0, 0.25f), Vector3(1, 0, 0));
                g.playerBullets.add(slug);
            },
            [&](Gameworld& g) {
                EXPECT_EQ(g.playerOne.GetScore(), c.score);
                EXPECT_EQ(g.playerGrenades.getSize(), c.blasts);
            });
    }
}

TEST_F(Combat, EachRailKillOfOneShotRaisesTheCarnageMoreAndTheNinthSplats)
{
    // Each kill adds one to the bonus, and the carnage velocity becomes a quarter of the new
    // value: three kills go from 1 to 4 and give 1.0, nine go to 10 and give 2.5. The splat
    // belongs to the bonus reaching ten, which is why the ninth kill plays it.
    const struct {
        int zombies;
        int bonus;
        double carnageVelocity;
        int splats;
    } cases[] = {{3, 4, 1.0, 0}, {9, 10, 2.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zombies);
        int splatsBefore = 0;
        AfterUpdates(
            1,
            [&](Gameworld& g) {
                StandHeroine(g, kFarCorner);
                g.playerOne.carnageVelocity = 0.0;
                // Only 0.01 apart, so even nine of them span just 0.08 and all stand in the path
                // of the one slug.
                for (int i = 0; i < c.zombies; ++i)
                    Add(g.enemies, MakeZombie(Vector3(1.0f, 0.01f * i, 0)));
                Bullet rail = Slug(Vector3(0.5f, 0, 0.25f), Vector3(3, 0, 0), true, 0.0);
                rail.SetSize(0.0, 0.0);
                g.playerBullets.add(rail);
                g.railGunBonus = 1; // as the rail gun leaves it
                splatsBefore = Splats();
            },
            [&](Gameworld& g) {
                EXPECT_EQ(CountInState(g.enemies, kZombieDying), c.zombies);
                EXPECT_EQ(g.railGunBonus, c.bonus);
                EXPECT_NEAR(g.playerOne.carnageVelocity, c.carnageVelocity, 1e-9);
                EXPECT_EQ(Splats() - splatsBefore, c.splats);
                EXPECT_EQ(g.playerOne.GetScore(), 100 * c.zombies);
                // One puff where the slug was before this update.
                ASSERT_EQ(g.railGunTrails.getSize(), 1);
                Railtrail* puff = Elements(g.railGunTrails)[0];
                EXPECT_FLOAT_EQ(puff->position.x, 0.5f);
                // The puff lies on the floor although the slug flies at 0.25.
                EXPECT_FLOAT_EQ(puff->position.z, 0.0f);
            });
    }
}

TEST_F(Combat, TheBossShotDeadScoresOnceAndKeepsItsBodyUntilItsLastBlast)
{
    // Both start at -1, so a run that did not get to frame 4 fails the checks below.
    int scoreAfterShot = -1;
    int gibsAfterShot = -1;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 3) {
            StandHeroine(g, kFarCorner);
            Enemy boss;
            boss.SetEnemyType(kEnemyVask, 2);
            boss.SetPosition(Vector3(1.0f, 0, 0));
            boss.hitPoints = 0.5;
            g.enemies.add(boss);
            Bullet slug = Slug(Vector3(0.8f, 0, 0.25f), Vector3(1, 0, 0));
            g.playerBullets.add(slug);
        }
        if (frame == 4) {
            scoreAfterShot = g.playerOne.GetScore();
            gibsAfterShot = g.zombieGiblets.getSize();
        }
        // 1.5 s are about 94 updates, which puts the last blast near frame 98; the run stops
        // shortly after it.
        if (frame == 105)
            headless::PushQuit();
    });
    EXPECT_EQ(scoreAfterShot, 10000);
    EXPECT_EQ(gibsAfterShot, 0);
    // 1.5 s later it blows up: gore, the flag, and no more points.
    EXPECT_TRUE(game->vaskDead);
    EXPECT_GT(game->zombieGiblets.getSize(), 50);
    EXPECT_EQ(game->playerOne.GetScore(), 10000);
}

TEST_F(Combat, AnExploderThatBlowsUpByItsFuseScoresNothingAndTakesHerWithIt)
{
    AfterUpdates(
        1,
        [](Gameworld& g) {
            StandHeroine(g, Vector3(0, 0, 0));
            Enemy exploder = MakeZombie(Vector3(0.3f, 0, 0), kZombieExploder);
            exploder.detonate = true;
            // Shorter than one update, so the exploder goes off in the first step. No shot is
            // involved, which is why nothing is scored here while an exploder shot dead pays.
            exploder.fuse = 0.001;
            g.enemies.add(exploder);
        },
        [](Gameworld& g) {
            EXPECT_EQ(g.playerOne.GetScore(), 0);
            EXPECT_EQ(g.playerOne.GetState(), kPlayerDying);
            EXPECT_EQ(g.playerGiblets.getSize(), 56);
            ASSERT_EQ(g.playerGrenades.getSize(), 1);
            EXPECT_EQ(Elements(g.playerGrenades)[0]->GetState(), kGrenadeBigBlast);
            // Big blasts do not shake the camera.
            EXPECT_EQ(g.grenadesExploding, 0);
        });
}

TEST_F(Combat, AnExploderBlowingUpMidPassLeavesTheRestOfThePassGoing)
{
    // Stands for the zombie stepped after the exploder. The exploder drops out in the middle of
    // the walk; if that cut the pass short, this zombie would be neither moved nor filed for
    // drawing.
    Enemy* later = nullptr;
    AfterUpdates(
        1,
        [&](Gameworld& g) {
            StandHeroine(g, Vector3(1.5f, -1.5f, 0));
            // Walks go newest first: the first added is stepped last.
            Add(g.enemies, MakeZombie(Vector3(-1.5f, 1.5f, 0)));
            later = Elements(g.enemies)[0];
            // Three units from both the heroine and the zombie being watched, so the blast itself
            // changes nothing for them.
            Enemy exploder = MakeZombie(Vector3(1.5f, 1.5f, 0), kZombieExploder);
            exploder.detonate = true;
            exploder.fuse = 0.001;
            g.enemies.add(exploder);
            Add(g.enemies, MakeZombie(Vector3(-1.5f, -1.0f, 0)));
        },
        [&](Gameworld& g) {
            EXPECT_EQ(later->GetState(), kZombieMove);
            int filed = 0;
            bool laterFiled = false;
            // Slots without an enemy hold null. Two of the three enemies are left to file once the
            // exploder has gone.
            for (Enemy* e : g.displayEnemies) {
                filed += e ? 1 : 0;
                laterFiled = laterFiled || e == later;
            }
            EXPECT_EQ(filed, 2);
            EXPECT_TRUE(laterFiled);
        });
}

TEST_F(Combat, EnemiesAreFiledFarthestUpTheScreenFirst)
{
    const float ys[] = {0.0f, 0.0f, 2.5f, -2.5f, 6.0f, -12.0f};
    AfterUpdates(
        1,
        [&](Gameworld& g) {
            StandHeroine(g, kFarCorner);
            // Teleporters stand still while they fade in.
            for (float y : ys)
                Add(g.enemies, MakeZombie(Vector3(0.5f, y, 0), kZombieTeleporter));
            Enemy dying = MakeZombie(Vector3(0.5f, 1.0f, 0));
            dying.Kill();
            g.enemies.add(dying);
        },
        [&](Gameworld& g) {
            // The slot is 2500 - 500 * y, kept within 0 to 4999: 2.5 gives 1250 and -2.5 gives
            // 3750, while 6.0 would give -500 and -12.0 would give 8500, so they take the ends.
            // The second zombie at y = 0 finds 2500 taken and moves on to 2501.
            const struct {
                int slot;
                float y;
            } filed[] = {{2500, 0.0f}, {2501, 0.0f}, {1250, 2.5f}, {3750, -2.5f}, {0, 6.0f}, {4999, -12.0f}};
            int count = 0;
            for (Enemy* e : g.displayEnemies)
                count += e ? 1 : 0;
            EXPECT_EQ(count, 6); // not the dying one
            for (const auto& f : filed) {
                ASSERT_NE(g.displayEnemies[f.slot], nullptr) << f.slot;
                EXPECT_FLOAT_EQ(g.displayEnemies[f.slot]->GetPosition().y, f.y) << f.slot;
            }
        });
}

TEST_F(Combat, AFullSetOfBucketsLeavesTheRestUndrawnForAFrame)
{
    AfterUpdates(
        1,
        [](Gameworld& g) {
            StandHeroine(g, kFarCorner);
            // All of them stand at y = 0 and so ask for the same slot in the middle. The search
            // for a free one has to reach the slots below it as well, and has to end when the last
            // enemy finds none.
            Enemy teleporter = MakeZombie(Vector3(0.5f, 0, 0), kZombieTeleporter);
            for (int i = 0; i < Gameworld::kMaxDisplayEnemies + 1; ++i)
                g.enemies.add(teleporter);
        },
        [](Gameworld& g) {
            for (Enemy* e : g.displayEnemies)
                ASSERT_NE(e, nullptr);
        });
}

TEST_F(Combat, GibsStrikeTheCameraAndBleedOnTheFloorUnlessBurnt)
{
    Gib* overZombie = nullptr;
    Gib* overOld = nullptr;
    Gib* overHeroine = nullptr;
    AfterUpdates(
        1,
        [&](Gameworld& g) {
            StandHeroine(g, kFarCorner);
            // The pieces are placed just beside the eye, at height 3.5 and still rising, so the
            // strike happens in this one update. It drops them to 2.8 and turns their speed along
            // y round.
            Vector3 eye = g.camera.Position();
            Gib flying;
            flying.SetGibType(kGibPiece1, false, false);
            flying.position = Vector3(eye.x + 0.1f, eye.y, 3.5f);
            flying.velocity = Vector3(0, 1.0f, 0.5f);
            // The same piece goes into three lists, each with its own copy. Those of zombies and
            // of earlier pieces strike the camera; the heroine's own fly past it.
            g.zombieGiblets.add(flying);
            overZombie = Elements(g.zombieGiblets)[0];
            g.previousGibs.add(flying);
            overOld = Elements(g.previousGibs)[0];
            g.playerGiblets.add(flying);
            overHeroine = Elements(g.playerGiblets)[0];

            Gib landing;
            landing.SetGibType(kGibPiece2, false, false);
            landing.position = Vector3(1.0f, 1.0f, 0.09f);
            landing.velocity = Vector3(0, 0, -1.0f);
            g.zombieGiblets.add(landing);
            Gib burnt;
            burnt.SetGibType(kGibPiece2, true, false);
            burnt.position = Vector3(1.0f, 1.0f, 0.09f);
            burnt.velocity = Vector3(0, 0, -1.0f);
            g.zombieGiblets.add(burnt);
        },
        [&](Gameworld& g) {
            for (Gib* gib : {overZombie, overOld}) {
                EXPECT_FLOAT_EQ(gib->position.z, 2.8f);
                EXPECT_FLOAT_EQ(gib->velocity.y, -1.0f);
            }
            EXPECT_GT(overHeroine->position.z, 3.0f);
            // A strike sets the time to 0.2 and the update takes its 0.016 off. Two strikes in one
            // update do not add up.
            EXPECT_NEAR(g.cameraSlamTime, 0.2 - 0.016, 1e-9);

            std::vector<Decal*> decals = Elements(g.decalList);
            ASSERT_EQ(decals.size(), 1u); // the burnt piece leaves none
            EXPECT_EQ(decals[0]->type, kDecalSplat);
            // The splat's size varies from one to the next, so only its range is checked.
            EXPECT_GE(decals[0]->size, 0.02);
            EXPECT_LE(decals[0]->size, 0.218);
        });
}

TEST_F(Combat, EnemyBulletsPassThroughHerAndStopOnlyAtTheWalls)
{
    int bulletsAfterHit = -1;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 3) {
            StandHeroine(g, Vector3(0.5f, 0, 0));
            // Moves 7 * 0.35 * 0.016, about 0.04, in the first update, from 0.47 to 0.51, and so
            // crosses her at 0.5. It is still in the list afterwards, unlike a slug of hers that
            // hits a zombie.
            Bullet shot = Slug(Vector3(0.47f, 0, 0.25f), Vector3(0.35f, 0, 0));
            g.enemyBullets.add(shot);
        }
        if (frame == 4) {
            EXPECT_EQ(g.playerOne.GetState(), kPlayerDying);
            EXPECT_EQ(g.playerGiblets.getSize(), 56);
            bulletsAfterHit = g.enemyBullets.getSize();
        }
        // At 7 * 0.35 = 2.45 a second, the 66 updates since frame 4 carry the shot another 2.6,
        // far enough to have met the wall.
        if (frame == 70)
            headless::PushQuit();
    });
    EXPECT_EQ(bulletsAfterHit, 1);
    EXPECT_EQ(game->enemyBullets.getSize(), 0);
}

TEST_F(Combat, PickupsAreTakenWithTheirSoundAndExpireUntaken)
{
    // The shake is on before each case. Only taking a different gun ends it; a pickup that is left
    // lying or runs out has no effect on it. The sound goes with the taking, so the expiring one
    // is silent.
    const struct {
        const char* what;
        int type;
        Vector3 at;
        double life;
        bool laserShakes;
        int pickupsLeft;
        int freeMen;
    } cases[] = {
        {"another gun ends the armageddon shake", kPowerupMachineGun, {0.5f, 0.5f, 0.125f}, 6.0, false, 0, 1},
        {"the armageddon laser keeps it", kPowerupArmageddon, {0.5f, 0.5f, 0.125f}, 6.0, true, 0, 1},
        {"out of reach it stays", kPowerupLaser, {-1.0f, 0.5f, 0.125f}, 6.0, true, 1, 0},
        {"its six seconds over, it goes", kPowerupLaser, {-1.0f, 0.5f, 0.125f}, 0.01, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int freeMenBefore = Played(kSndFreeMan);
        AfterUpdates(
            1,
            [&](Gameworld& g) {
                StandHeroine(g, Vector3(0.5f, 0.5f, 0));
                g.playerOne.SetGun(kGunArmageddon);
                g.firingArmageddonLaser = true;
                Powerup pickup;
                pickup.SetType(c.type);
                pickup.SetPosition(c.at);
                // At rest, so its distance to the heroine stays as placed: 0 across the floor when
                // it is taken and 1.5 when it is out of reach.
                pickup.SetVelocity(Vector3());
                pickup.lifeTime = c.life;
                g.powerups.add(pickup);
            },
            [&](Gameworld& g) {
                EXPECT_EQ(g.powerups.getSize(), c.pickupsLeft);
                EXPECT_EQ(g.firingArmageddonLaser, c.laserShakes);
                EXPECT_EQ(Played(kSndFreeMan) - freeMenBefore, c.freeMen);
            });
    }
}

TEST_F(Combat, TheLaserBurnsWhatStandsInItsBeam)
{
    // The power of 100 over 0.016 s burns 1.6 hit points, and 2.5 times that, 4.0, from the boss.
    // A kill brings the carnage velocity to 0.75, or to five times as much, 3.75, with the
    // armageddon laser; without a kill only the drain of 0.032 shows.
    const struct {
        const char* what;
        bool boss;
        double hitPoints;
        bool armageddon;
        double hitPointsAfter;
        int score;
        double carnageVelocity;
    } cases[] = {
        {"a zombie", false, 100.0, false, 100.0 - 1.6, 0, -0.032},
        {"the boss burns faster", true, 100.0, false, 100.0 - 4.0, 0, -0.032},
        {"a kill", false, 1.0, false, 1.0 - 1.6, 100, 0.75},
        {"an armageddon kill", false, 1.0, true, 1.0 - 1.6, 100, 3.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* target = nullptr;
        AfterUpdates(
            1,
            [&](Gameworld& g) {
                StandHeroine(g, kFarCorner);
                g.playerOne.carnageVelocity = 0.0;
                Enemy enemy = MakeZombie(Vector3(0, 1.0f, 0));
                if (c.boss) {
                    enemy.SetEnemyType(kEnemyVask, 1);
                    enemy.SetPosition(Vector3(0, 1.0f, 0));
                }
                enemy.hitPoints = c.hitPoints;
                g.enemies.add(enemy);
                target = Elements(g.enemies)[0];
                // Straight up the screen from the centre.
                g.playerLaser.SetWidth(0.05);
                g.playerLaser.SetPower(100.0);
                // The full life of a beam, so it has its whole width. It reaches 5 up the screen
                // from the origin, and the target at y = 1 stands in its middle.
                g.playerLaser.SetLifeTime(0.25);
                g.playerLaser.SetPosition(Vector3(0, 0, 0.25f));
                g.playerLaser.SetRotation(0.0);
                g.firingArmageddonLaser = c.armageddon;
            },
            [&](Gameworld& g) {
                EXPECT_NEAR(target->hitPoints, c.hitPointsAfter, 1e-9);
                EXPECT_EQ(g.playerOne.GetScore(), c.score);
                EXPECT_NEAR(g.playerOne.carnageVelocity, c.carnageVelocity, 1e-6);
            });
    }
}

TEST_F(Combat, KillsDuringTheFadeScoreNothingButStillDropPickups)
{
    AfterUpdates(
        1,
        [](Gameworld& g) {
            StandHeroine(g, kFarCorner);
            // Set during the setup, so the very next update, the one with the kill, already runs
            // as the fade.
            g.gameState = kStateGameOver;
            // Not zero, so that both an added score and a reset one would show.
            g.playerOne.score = 5000;
            Add(g.enemies, MakeZombie(Vector3(1.0f, 0, 0)));
            Bullet slug = Slug(Vector3(0.8f, 0, 0.25f), Vector3(1, 0, 0));
            g.playerBullets.add(slug);
        },
        [](Gameworld& g) {
            EXPECT_EQ(CountInState(g.enemies, kZombieDying), 1);
            EXPECT_EQ(g.playerOne.GetScore(), 5000);
            EXPECT_EQ(g.powerups.getSize(), 1);
        });
}

} // namespace
