/*
 * Drives zombies and the boss by hand, one at a time, without a running game loop. The movement
 * tests place an enemy, call Step with a time, the heroine's position, a room and a wave, and then
 * read its state, velocity and sprite fields directly. The hit tests pass bullets or a laser's
 * four corners to the enemy and compare the result and the hit points left. Where chance matters,
 * a test reseeds the shared Randomizer to repeat a draw, or checks only the range; sounds are read
 * back from a headless log. The drawing tests take quads and colours from Layers and draw nothing.
 */
#include "game/Enemy.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "game/Bullet.h"
#include "game/Facing.h"
#include "game/Gameworld.h"
#include "game/Room.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using EnemyTest = WithServices;

// As the spawner builds them.
Enemy Zombie(int color, Vector3 where = Vector3())
{
    // The constructor draws from the shared Randomizer for the hit points. A test that predicts
    // later draws must therefore seed after this helper has returned.
    Enemy enemy;
    enemy.SetEnemyType(kEnemyZombie, 0);
    enemy.SetPosition(where);
    enemy.SetEnemyColor(color);
    return enemy;
}

// Difficulty sets the hit points, 10 for each level on top of 30, so Boss(5) starts with 80. The
// default place is off the centre; tests that aim at the origin pass Vector3() themselves.
Enemy Boss(int difficulty, Vector3 where = Vector3(1, 1, 0))
{
    Enemy enemy;
    enemy.SetEnemyType(kEnemyVask, difficulty);
    enemy.SetPosition(where);
    // The zombie colour does not change what the boss is: it still comes out roaming and worth
    // 10000 points.
    enemy.SetEnemyColor(kZombieNormal);
    return enemy;
}

// The length does more than size the shot: the collision tests below get a different reach, push
// and damage for 0, 0.1 and 0.3. The life time must not be negative, or the shot hits nothing.
Bullet Shot(Vector3 where, Vector3 velocity, double length, double power = 1.0)
{
    Bullet bullet;
    bullet.SetPosition(where);
    bullet.SetVelocity(velocity);
    bullet.SetSize(length, 0.05);
    bullet.SetPower(power);
    bullet.SetLifeTime(1.0);
    return bullet;
}

int LastSound()
{
    std::vector<int> ids = headless::PlayedSoundIds();
    // An empty log gives -1, since back() on an empty vector is undefined.
    return ids.empty() ? -1 : ids.back();
}

TEST_F(EnemyTest, ANewEnemyIsATeleporterFadingInWithOneOrTwoHitPoints)
{
    Randomizer& rand = *services.rand;
    for (unsigned int seed : {1u, 2u, 3u, 4u}) {
        // Seeding twice with the same number replays the draw: Rand(2) gives 0 or 1, and the
        // constructor must turn the same draw into one or two hit points. This works only while
        // the hit points are the first thing it draws.
        rand.Seed(seed);
        int drawn = rand.Rand(2);
        rand.Seed(seed);
        Enemy enemy;
        EXPECT_EQ(enemy.hitPoints, drawn + 1) << seed;
    }

    Enemy enemy;
    EXPECT_EQ(enemy.enemyState, kZombieTeleportIn);
    EXPECT_EQ(enemy.enemyColor, kZombieTeleporter);
    EXPECT_TRUE(enemy.enemyAlive);
    EXPECT_EQ(enemy.fuse, 0.5);
    EXPECT_FALSE(enemy.detonate);
    EXPECT_EQ(enemy.pointValue, 100);
    EXPECT_EQ(enemy.teleportAlpha, 0.0);
    EXPECT_EQ(enemy.position.x, 0.0f);
}

TEST_F(EnemyTest, ResetBringsBackTheStartValues)
{
    Enemy enemy;
    enemy.position = Vector3(1, 2, 0);
    enemy.enemyState = kVaskDying;
    enemy.pointValue = 10000;
    enemy.detonate = true;
    enemy.Reset();
    EXPECT_EQ(enemy.position.y, 0.0f);
    EXPECT_EQ(enemy.enemyState, kZombieTeleportIn);
    EXPECT_EQ(enemy.pointValue, 100);
    EXPECT_FALSE(enemy.detonate);
    // The hit points are drawn again by Reset, so only their range can be checked here.
    EXPECT_GE(enemy.hitPoints, 1.0);
    EXPECT_LE(enemy.hitPoints, 2.0);
}

TEST_F(EnemyTest, TheGameObjectStartsWithAQuietArena)
{
    // Only constructed, with no game begun: the heroine counts as dead although she holds three
    // lives, and a laser life time of 0 means no beam.
    Gameworld game;
    EXPECT_EQ(game.theRoom.GetLevel(), kLevelConstruct);
    EXPECT_EQ(game.theRoom.lightState, kLightsSteady);
    EXPECT_FALSE(game.theRoom.GetDoorState(0));
    EXPECT_EQ(game.playerOne.GetState(), kPlayerDead);
    EXPECT_EQ(game.playerOne.GetRemainingLives(), 3);
    EXPECT_EQ(game.playerLaser.GetLifeTime(), 0.0);
    EXPECT_EQ(game.grenadesExploding, 0);
    EXPECT_EQ(game.enemies.getSize(), 0);
    EXPECT_EQ(game.playerGrenades.getSize(), 0);
    EXPECT_EQ(game.decalList.getSize(), 0);
    EXPECT_EQ(game.powerups.getSize(), 0);
    for (int door = 0; door < kNumDoors; ++door)
        EXPECT_EQ(game.doorEnemies[door].getSize(), 0);
}

TEST_F(EnemyTest, TheSpawnerSetsUpEachKindWithItsStateHitPointsAndValue)
{
    struct Case {
        int color;
        int state;
        double hitPoints;  // 0: the drawn one or two
        int points;
        double alpha;
        int frame;
    };
    // With 0.1 hit points an exploder falls to any shot of power 1, at -0.9. The teleporter alone
    // starts invisible, at alpha 0, and has to fade in before it seeks.
    const Case cases[] = {
        {kZombieNormal, kZombieSeek, 0, 100, 1.0, 0},
        {kZombieExploder, kZombieSeek, 0.1, 250, 1.0, 0},
        {kZombieTeleporter, kZombieTeleportIn, 0, 500, 0.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        Enemy enemy = Zombie(c.color);
        EXPECT_EQ(enemy.GetState(), c.state);
        EXPECT_EQ(enemy.GetEnemyColor(), c.color);
        EXPECT_EQ(enemy.GetPointValue(), c.points);
        EXPECT_EQ(enemy.teleportAlpha, c.alpha);
        EXPECT_EQ(enemy.spriteFrame, c.frame);
        EXPECT_TRUE(enemy.IsZombie());
        EXPECT_FALSE(enemy.IsVask());
        if (c.hitPoints > 0)
            EXPECT_EQ(enemy.hitPoints, c.hitPoints);
        else
            EXPECT_TRUE(enemy.hitPoints == 1.0 || enemy.hitPoints == 2.0) << enemy.hitPoints;
    }

    for (int difficulty : {0, 2, 9}) {
        Enemy boss = Boss(difficulty);
        EXPECT_EQ(boss.GetState(), kVaskRoam);
        EXPECT_TRUE(boss.IsVask());
        EXPECT_FALSE(boss.IsZombie());
        // Difficulties 0, 2 and 9 give 30, 50 and 120 hit points.
        EXPECT_EQ(boss.hitPoints, 10 * difficulty + 30);
        EXPECT_EQ(boss.GetPointValue(), 10000);
        EXPECT_EQ(boss.lastBulletTime, 0.15);
        EXPECT_EQ(boss.nextExplosionTime, 1.5);
        EXPECT_GE(boss.vaskMoveTimer, 0.0);
        EXPECT_LE(boss.vaskMoveTimer, 2.0);
        // Either sign may come up for these two, so only their size is checked.
        EXPECT_EQ(std::abs(boss.rad), 1);
        EXPECT_EQ(std::abs(boss.angle), 1);
    }

    // Types 1 and 2 are not used: nothing changes.
    Enemy odd;
    odd.SetEnemyType(1, 3);
    EXPECT_EQ(odd.GetState(), kZombieTeleportIn);
    EXPECT_EQ(odd.teleportAlpha, 0.0);
}

TEST_F(EnemyTest, PlacingSeedsTheOrbitAndVelocitiesAddUp)
{
    Enemy enemy;
    enemy.SetPosition(Vector3(-3, 1, 0));
    EXPECT_NEAR(enemy.vaskRadius, std::sqrt(10.0), 1e-6);
    // The quadrant is lost: the angle of (3, -1), not of (-3, 1).
    EXPECT_NEAR(enemy.vaskAngle, std::atan(-1.0 / 3.0), 1e-6);

    // At the origin the ratio y / x would be 0 / 0; angle and radius must both come out as 0, not
    // as NaN.
    enemy.SetPosition(Vector3(0, 0, 0));
    EXPECT_EQ(enemy.vaskAngle, 0.0);
    EXPECT_EQ(enemy.vaskRadius, 0.0);
    // With x at 0 the ratio has no finite value, yet the angle must come out close to a quarter
    // turn down. The tolerance is wider here, 1e-3 instead of 1e-6.
    enemy.SetPosition(Vector3(0, -2, 0));
    EXPECT_NEAR(enemy.vaskAngle, -kGamePi / 2, 1e-3);

    // SetVelocity adds to what is there: (1, 2) and (0.5, -1) make (1.5, 1). To replace a
    // velocity, the tests below assign the field itself.
    enemy.SetVelocity(Vector3(1, 2, 0));
    enemy.SetVelocity(Vector3(0.5f, -1, 0));
    EXPECT_EQ(enemy.GetVelocity().x, 1.5f);
    EXPECT_EQ(enemy.GetVelocity().y, 1.0f);
}

TEST_F(EnemyTest, ASeekingZombieLurchesOrLungesByDistanceAndWave)
{
    struct Case {
        int color;
        float distance;
        int wave;
        float speed;
        int frame;
        bool attacks;
    };
    // A normal zombie lunges from 1.0 away or nearer, an exploder from 1.5, and both limits count
    // as near. A lunge goes at the full 2.0 x (1 + 0.045 x wave), a normal lurch at half of it and
    // an exploder's at a quarter: wave 10 gives 2.9, 1.45 and 0.725.
    const Case cases[] = {
        {kZombieNormal, 2.0f, 0, 1.0f, 1, false},   {kZombieNormal, 1.01f, 0, 1.0f, 1, false},
        {kZombieNormal, 1.0f, 0, 2.0f, 2, true},    {kZombieNormal, 0.3f, 0, 2.0f, 2, true},
        {kZombieExploder, 1.51f, 0, 0.5f, 1, false}, {kZombieExploder, 1.5f, 0, 2.0f, 2, true},
        {kZombieNormal, 2.0f, 10, 1.45f, 1, false}, {kZombieNormal, 0.5f, 10, 2.9f, 2, true},
        {kZombieExploder, 3.0f, 10, 0.725f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.color << " at " << c.distance << ", wave " << c.wave);
        headless::FinishSounds();
        // Taken before the step, so that only a cry made by this one step is counted.
        size_t soundsBefore = headless::PlayedSoundIds().size();
        Enemy zombie = Zombie(c.color, Vector3(0.5f, 0, 0));
        EXPECT_EQ(zombie.Step(0.02f, Vector3(0.5f + c.distance, 0, 0), Room(), c.wave), kEnemyNoEvent);

        EXPECT_EQ(zombie.GetState(), kZombieMove);
        // Choosing a heading takes a step of its own.
        EXPECT_EQ(zombie.GetPosition().x, 0.5f);
        EXPECT_NEAR(zombie.GetVelocity().x, c.speed, 1e-5);
        EXPECT_EQ(zombie.GetVelocity().y, 0.0f);
        // This field keeps the full reference speed even in a lurch: at wave 10 it is 2.9 while
        // the zombie moves at 1.45.
        EXPECT_NEAR(zombie.velocityMagnitude, 2.0 * (1 + 0.045 * c.wave), 1e-9);
        EXPECT_EQ(zombie.spriteFrame, c.frame);
        EXPECT_EQ(zombie.spriteRotation, 2);
        EXPECT_EQ(headless::PlayedSoundIds().size(), soundsBefore + (c.attacks ? 1 : 0));
        // The lunge itself arms an exploder. A lurching exploder and a lunging normal zombie both
        // stay unarmed.
        EXPECT_EQ(zombie.detonate, c.attacks && c.color == kZombieExploder);
    }
}

TEST_F(EnemyTest, EachStageHasItsOwnAttackCry)
{
    // Indexed by level. The cry comes with a lunge, so the heroine stands about 0.71 away, inside
    // the normal zombie's range of 1.0.
    const int cries[kNumLevels] = {33, 31, 32, 34, 30, 35};
    for (int level = 0; level < kNumLevels; ++level) {
        headless::FinishSounds();
        Room room;
        room.SetLevel(level);
        Enemy zombie = Zombie(kZombieNormal);
        zombie.Step(0.02f, Vector3(0.5f, 0.5f, 0), room, 0);
        EXPECT_EQ(LastSound(), cries[level]) << level;
    }
}

TEST_F(EnemyTest, AZombieFacesTheWayItHeads)
{
    // Sectors count counter-clockwise from straight down: 0 is -y, 2 is +x, 4 is +y and 6 is -x,
    // with the diagonals between them. The offsets are scaled by 1.5, which keeps even the nearest
    // heroine out of lunging range.
    const float dirs[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (int sector = 0; sector < 8; ++sector) {
        Enemy zombie = Zombie(kZombieNormal, Vector3(0.2f, 0.1f, 0));
        zombie.Step(0.02f, Vector3(0.2f + 1.5f * dirs[sector][0], 0.1f + 1.5f * dirs[sector][1], 0), Room(), 3);
        EXPECT_EQ(zombie.spriteRotation, sector);
    }
}

TEST_F(EnemyTest, InADoorwayAZombieStaggersTowardTheCentreAtRandom)
{
    Randomizer& rand = *services.rand;
    Enemy zombie = Zombie(kZombieNormal, Vector3(1.9f, -1.9f, 0));
    // Replays the two draws the stagger will make, x first and y second. Each Rand(20) / 10 lies
    // between 0 and 1.9. The second seeding follows the building of the zombie, whose hit points
    // take a draw of their own.
    rand.Seed(77);
    float fx = rand.Rand(20) / 10.0f;
    float fy = rand.Rand(20) / 10.0f;
    rand.Seed(77);
    // Right beside the heroine it would lunge; in the doorway it cannot.
    zombie.Step(0.02f, Vector3(1.5f, -1.5f, 0), Room(), 10);
    EXPECT_EQ(zombie.GetState(), kZombieMove);
    EXPECT_EQ(zombie.spriteFrame, 1);
    EXPECT_EQ(zombie.GetPosition().x, 1.9f);
    EXPECT_EQ(zombie.GetPosition().y, -1.9f);
    // No wave factor in the stagger.
    EXPECT_NEAR(zombie.GetVelocity().x, -0.70710678f * fx, 1e-5);
    // From (1.9, -1.9) the way to the centre is (-0.707, 0.707). Each axis is scaled by its own
    // draw, so the zombie may head well off the straight line to the centre.
    EXPECT_NEAR(zombie.GetVelocity().y, 0.70710678f * fy, 1e-5);
    EXPECT_EQ(zombie.spriteRotation, FacingSector(zombie.GetVelocity().x, zombie.GetVelocity().y));
    // The wave still raises the reference speed, 2.0 x 1.45, although the stagger's own velocity
    // ignores it.
    EXPECT_NEAR(zombie.velocityMagnitude, 2.9, 1e-9);

    // Two zero draws: it stands for a step, faces the viewer, then seeks.
    unsigned int seed = 1;
    // Tries seeds in turn until one gives two zeros in a row, which makes both factors of the
    // stagger 0.
    for (;; ++seed) {
        rand.Seed(seed);
        if (rand.Rand(20) == 0 && rand.Rand(20) == 0)
            break;
    }
    Enemy still = Zombie(kZombieNormal, Vector3(0, 2.5f, 0));
    // Seeded only now, because building the zombie draws once and would use up the first zero.
    rand.Seed(seed);
    still.Step(0.02f, Vector3(), Room(), 0);
    EXPECT_EQ(still.GetState(), kZombieMove);
    EXPECT_EQ(still.spriteRotation, 0);
    EXPECT_EQ(still.GetVelocity().Magnitude(), 0.0f);
    // A move ends when its speed has run down. With a speed of zero from the start, it ends on the
    // very next step.
    still.Step(0.02f, Vector3(), Room(), 0);
    EXPECT_EQ(still.GetState(), kZombieSeek);
    EXPECT_EQ(still.spriteFrame, 0);
    EXPECT_EQ(still.GetPosition().y, 2.5f);
}

TEST_F(EnemyTest, ALurchSlowsByFrictionThroughItsFramesAndEndsInANewSeek)
{
    Enemy zombie = Zombie(kZombieNormal, Vector3(-1, 0, 0));
    Vector3 player(2, 0, 0);
    // The first step only picks the heading. The heroine is 3 away, so it is a lurch that starts
    // at 1.0, and the time counted below begins with the first step that moves.
    zombie.Step(0.001f, player, Room(), 0);
    ASSERT_EQ(zombie.GetState(), kZombieMove);

    std::vector<int> frames;
    double time = 0.0;
    // The cap of five seconds ends the loop even if the zombie never leaves its move.
    while (zombie.GetState() == kZombieMove && time < 5.0) {
        zombie.Step(0.001f, player, Room(), 0);
        time += 0.001;
        if (frames.empty() || frames.back() != zombie.spriteFrame)
            frames.push_back(zombie.spriteFrame);
    }
    // From 1.0 down to 0.1 with friction e^-2t.
    EXPECT_NEAR(time, std::log(10.0) / 2.0, 0.005);
    // The way covered is the speed lost divided by the friction rate: (1.0 - 0.1) / 2 = 0.45.
    EXPECT_NEAR(zombie.GetPosition().x, -1.0 + 0.45, 0.005);
    EXPECT_EQ(frames, (std::vector<int>{1, 0}));
    EXPECT_EQ(zombie.GetVelocity().x, 0.0f);

    // A lunge starts at full reference speed: the attack frame.
    Enemy lunging = Zombie(kZombieNormal);
    lunging.Step(0.01f, Vector3(0.5f, 0, 0), Room(), 0);
    lunging.Step(0.01f, Vector3(0.5f, 0, 0), Room(), 0);
    EXPECT_EQ(lunging.spriteFrame, 2);
    // The second step moves before friction acts: 2.0 x 0.01 = 0.02 at full speed. Only then does
    // friction take 2 x 0.01, two hundredths of the speed, leaving 1.96.
    EXPECT_NEAR(lunging.GetPosition().x, 0.02f, 1e-6);
    EXPECT_NEAR(lunging.GetVelocity().x, 2.0f * 0.98f, 1e-5);
}

TEST_F(EnemyTest, ATeleporterFadesInForASecondThenHomesSlowlyEveryStep)
{
    Enemy teleporter = Zombie(kZombieTeleporter, Vector3(0, 1, 0));
    Vector3 player(1, 1, 0);
    // Alpha grows by the step's seconds: 0.5 after this step. The next one would make it 1.1, but
    // it is held at 1.0 and the seek begins.
    teleporter.Step(0.5f, player, Room(), 0);
    EXPECT_EQ(teleporter.GetState(), kZombieTeleportIn);
    EXPECT_EQ(teleporter.teleportAlpha, 0.5);
    EXPECT_EQ(teleporter.GetPosition().x, 0.0f);
    teleporter.Step(0.6f, player, Room(), 0);
    EXPECT_EQ(teleporter.GetState(), kZombieSeek);
    EXPECT_EQ(teleporter.teleportAlpha, 1.0);

    for (int i = 0; i < 10; ++i) {
        // Unlike the other zombies, it moves within the seek state and picks its heading afresh
        // each step. It does not lunge, though the heroine is never more than 1.0 away. Its speed
        // is a quarter of the reference speed: 0.5 x 1.45 for one second in all.
        teleporter.Step(0.1f, player, Room(), 10);
        EXPECT_EQ(teleporter.GetState(), kZombieSeek);
    }
    EXPECT_NEAR(teleporter.GetPosition().x, 0.5 * 1.45, 1e-5);
    EXPECT_EQ(teleporter.spriteFrame, 2);
    EXPECT_EQ(teleporter.spriteRotation, 2);

    // On top of the heroine it has no heading: it stands, facing the viewer.
    Enemy onHer = Zombie(kZombieTeleporter, player);
    // Puts the teleporter at the end of its fade by hand, so that the next step is a seeking one.
    onHer.teleportAlpha = 1.0;
    onHer.enemyState = kZombieSeek;
    onHer.Step(0.1f, player, Room(), 0);
    EXPECT_EQ(onHer.GetPosition().x, 1.0f);
    EXPECT_EQ(onHer.spriteRotation, 0);
}

TEST_F(EnemyTest, DeathWaitsForHitPointsBelowZeroAndLastsASecond)
{
    Enemy zombie = Zombie(kZombieNormal);
    zombie.hitPoints = 1.0;
    // Damage reports true as soon as the hit points are down to 0, but Step starts the death only
    // below 0. At exactly 0 the zombie walks on.
    EXPECT_TRUE(zombie.Damage(1.0));
    zombie.Step(0.02f, Vector3(3, 0, 0), Room(), 0);
    EXPECT_EQ(zombie.GetState(), kZombieMove);

    zombie.Damage(0.01);
    // Assigned directly, since SetVelocity would add to the lurch already under way.
    zombie.velocity = Vector3(1, 0, 0);
    // The step that starts the death also moves the body: 1.0 x 0.25 = 0.25. Friction then takes 2
    // x 0.25, half of the speed.
    zombie.Step(0.25f, Vector3(3, 0, 0), Room(), 0);
    EXPECT_EQ(zombie.GetState(), kZombieDying);
    EXPECT_NEAR(zombie.GetPosition().x, 0.25, 1e-6);
    EXPECT_NEAR(zombie.GetVelocity().x, 0.5, 1e-6);
    zombie.Step(0.25f, Vector3(3, 0, 0), Room(), 0);
    // The step that began the death counts towards its second, so this third quarter still leaves
    // the zombie alive and the fourth ends it.
    zombie.Step(0.25f, Vector3(3, 0, 0), Room(), 0);
    EXPECT_TRUE(zombie.IsAlive());
    zombie.Step(0.25f, Vector3(3, 0, 0), Room(), 0);
    EXPECT_FALSE(zombie.IsAlive());

    // Hurt while still fading in, it finishes the fade and dies a step later.
    Enemy teleporter = Zombie(kZombieTeleporter);
    // The hit points are now -3 or -4, yet the fade does not look at them; the first seeking step
    // does.
    teleporter.Damage(5.0);
    teleporter.Step(1.0f, Vector3(3, 0, 0), Room(), 0);
    EXPECT_EQ(teleporter.GetState(), kZombieSeek);
    teleporter.Step(0.1f, Vector3(3, 0, 0), Room(), 0);
    EXPECT_EQ(teleporter.GetState(), kZombieDying);
}

TEST_F(EnemyTest, KillAndDamage)
{
    Enemy zombie = Zombie(kZombieTeleporter);
    // Kill ends the enemy at once, without the second of dying that follows a lethal shot. The
    // state still changes to dying for a zombie.
    zombie.Kill();
    EXPECT_EQ(zombie.GetState(), kZombieDying);
    EXPECT_EQ(zombie.hitPoints, -1.0);
    EXPECT_FALSE(zombie.IsAlive());

    Enemy boss = Boss(1);
    boss.enemyState = kVaskVolley;
    boss.Kill();
    // For the boss, Kill clears only the alive flag and leaves the state as it was.
    EXPECT_EQ(boss.GetState(), kVaskVolley);
    EXPECT_FALSE(boss.IsAlive());

    // Only the boss cries out and flashes.
    headless::FinishSounds();
    size_t before = headless::PlayedSoundIds().size();
    Enemy walker = Zombie(kZombieNormal);
    walker.hitPoints = 2.0;
    EXPECT_FALSE(walker.Damage(1.5));
    EXPECT_EQ(walker.redShade, 0.0);
    EXPECT_EQ(headless::PlayedSoundIds().size(), before);
    Enemy hurt = Boss(0);
    // From 30 hit points, 29 leave 1 and the next 1 leaves exactly 0, which already returns true.
    // The boss stays in its roam all the same, as Damage does not change its state.
    EXPECT_FALSE(hurt.Damage(29.0));
    EXPECT_TRUE(hurt.Damage(1.0));
    EXPECT_EQ(hurt.redShade, 1.0);
    EXPECT_EQ(LastSound(), kSndSplat2);
    EXPECT_EQ(hurt.GetState(), kVaskRoam);
}

TEST_F(EnemyTest, AnExploderThatLungesBlowsUpHalfASecondLaterEvenIfShotDead)
{
    Enemy exploder = Zombie(kZombieExploder);
    const float step = 0.125f;
    // At 1.2 the heroine is outside a normal zombie's range but inside the exploder's 1.5, so this
    // step lunges and arms the fuse. The body has not moved yet, and the shot below can start on
    // top of it.
    EXPECT_EQ(exploder.Step(step, Vector3(1.2f, 0, 0), Room(), 0), kEnemyNoEvent);
    ASSERT_TRUE(exploder.detonate);

    Bullet bullet = Shot(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.3, 1.0);
    EXPECT_EQ(exploder.BulletCollision(bullet, 0.02), kBulletLethal);
    EXPECT_EQ(exploder.GetState(), kZombieDying);

    // The fuse reaches 0 at half a second and fires once below it.
    std::vector<int> results;
    // The arming step has already burnt 0.125 of the 0.5. Three more bring the fuse to exactly 0,
    // without rounding, and the fourth takes it below.
    for (int i = 0; i < 6; ++i)
        results.push_back(exploder.Step(step, Vector3(1.2f, 0, 0), Room(), 0));
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0, kEnemyExploded, 0, 0}));
    // The blast ends the exploder itself. Only 0.75 seconds of dying have passed by now, less than
    // the full second a shot zombie takes.
    EXPECT_FALSE(exploder.IsAlive());
    EXPECT_FALSE(exploder.detonate);
    EXPECT_EQ(exploder.hitPoints, -1.0);
}

TEST_F(EnemyTest, AFreshBossFarOutIsDrawnToTheRimOnTheFarSide)
{
    Enemy boss = Boss(0, Vector3(-3, 1, 0));
    double seeded = boss.vaskAngle;
    // The start is about 3.16 from the centre, beyond the limit of 2.0, so the first step brings
    // the radius down to the rim.
    boss.Step(0.001f, Vector3(), Room(), 0);
    EXPECT_EQ(boss.vaskRadius, 2.0);
    // 314 radians is about 0.16 short of fifty full turns. From the seeded -0.32 the boss comes
    // out near -0.48, which puts x at about 1.77, across the centre from its start at -3.
    double angle = seeded + 314.0;
    EXPECT_NEAR(boss.GetPosition().x, std::cos(angle) * 2.0, 1e-5);
    EXPECT_NEAR(boss.GetPosition().y, std::sin(angle) * 2.0, 1e-5);
    EXPECT_GT(boss.GetPosition().x, 0.0f);
    // Velocity is the displacement of the step, not a speed.
    EXPECT_NEAR(boss.GetVelocity().x, boss.GetPosition().x + 3.0f, 1e-5);
}

TEST_F(EnemyTest, TheBossOrbitsWithinItsLimitsAndWatchesTheHeroine)
{
    Enemy boss = Boss(1, Vector3(1, 0.5f, 0));
    Vector3 player(0.3f, -0.7f, 0);
    bool sawNegativeRadius = false;
    for (int i = 0; i < 3000; ++i) {
        Vector3 before = boss.GetPosition();
        ASSERT_EQ(boss.Step(0.02f, player, Room(), 4), kEnemyNoEvent);
        ASSERT_TRUE(boss.IsVask());
        // The radius carries a sign: a boss that crosses the centre goes on with a negative radius
        // instead of a new angle. Hence the limits here are checked on absolute values.
        EXPECT_LE(std::fabs(boss.vaskRadius), 2.0);
        EXPECT_LE(std::fabs(boss.vaskRadialVelocity), 2.5);
        EXPECT_LE(std::fabs(boss.vaskAngularVelocity), 1.57095);
        EXPECT_LE(boss.GetPosition().Magnitude(), 2.0001f);
        Vector3 moved = boss.GetPosition() - before;
        EXPECT_NEAR(boss.GetVelocity().x, moved.x, 1e-6);
        EXPECT_NEAR(boss.GetVelocity().y, moved.y, 1e-6);
        // The facing is taken from where the boss stands after its move, not before it.
        Vector3 look = player - boss.GetPosition();
        EXPECT_EQ(boss.spriteRotation, FacingSector(look.x, look.y));
        sawNegativeRadius |= boss.vaskRadius < 0.0;
    }
    // Both phases just add up and are not wrapped: 3000 steps of 0.02 make sixty seconds, at 6.28
    // and 31.4 a second. The wider tolerances leave room for rounding over that many additions.
    EXPECT_NEAR(boss.vaskGlow, 6.28 * 60.0, 0.01);
    EXPECT_NEAR(boss.vaskExhaust, 31.4 * 60.0, 0.05);
    // Sixty seconds of random pushes do cross the centre.
    EXPECT_TRUE(sawNegativeRadius);
}

TEST_F(EnemyTest, LaterBossesRoamForShorterAndFireLongerVolleys)
{
    struct Case {
        int wave;  // wave number plus difficulty, as Step gets it
        double roam;
        double volley;
    };
    // One factor shortens the roam and lengthens the volley. In these cases it grows by a tenth
    // for each full ten of the wave: 4 still gives 1.0, 10 gives 1.1 and 52 gives 1.5, so a roam
    // of 2.0 / 1.5 and a volley of 0.3 x 1.5.
    const Case cases[] = {{0, 2.0, 0.3}, {4, 2.0, 0.3}, {10, 2.0 / 1.1, 0.33}, {52, 2.0 / 1.5, 0.45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        Enemy boss = Boss(0);
        const float step = 0.001f;
        std::vector<double> changes;
        int state = boss.GetState();
        // Six seconds are enough for the three changes needed: the slowest case takes 2.0 + 0.3 +
        // 2.0 = 4.3.
        for (int i = 1; i <= 6000; ++i) {
            boss.Step(step, Vector3(), Room(), c.wave);
            if (boss.GetState() != state) {
                state = boss.GetState();
                changes.push_back(i * step);
            }
        }
        ASSERT_GE(changes.size(), 3u);
        EXPECT_NEAR(changes[0], c.roam, 0.002);
        EXPECT_NEAR(changes[1] - changes[0], c.volley, 0.002);
        EXPECT_NEAR(changes[2] - changes[1], c.roam, 0.002);
    }
}

TEST_F(EnemyTest, TheBossFiresOnlyInVolleysAtItsPace)
{
    EXPECT_FALSE(Zombie(kZombieNormal).FireBullet(3, 10));
    Enemy lurker = Zombie(kZombieNormal);
    // Even with the bullet timer run down to 0, a zombie does not fire.
    lurker.lastBulletTime = 0.0;
    EXPECT_FALSE(lurker.FireBullet(3, 10));

    struct Case {
        int difficulty;
        int bossNumber;
    };
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{7, 10}}) {
        SCOPED_TRACE(testing::Message() << c.difficulty << ", " << c.bossNumber);
        Enemy boss = Boss(c.difficulty);
        // The three cases give 0.15, about 0.111 and about 0.063 seconds. Difficulty adds an
        // eighth to the pace per level, the boss number a twentieth.
        double interval = 0.15 / (0.125 * c.difficulty + 1.0 + 0.05 * c.bossNumber);
        const float step = 0.0005f;
        std::vector<double> shots;
        // The first roam and volley, with a long volley.
        for (int i = 1; i <= 6000; ++i) {
            boss.Step(step, Vector3(), Room(), 60);
            // Asked after every step, as a game loop would do: FireBullet itself decides whether
            // the state and the timer allow a shot.
            if (boss.FireBullet(c.difficulty, c.bossNumber)) {
                EXPECT_EQ(boss.GetState(), kVaskVolley);
                shots.push_back(i * step);
            }
        }
        ASSERT_GE(shots.size(), 3u);
        // Each shot re-arms the gate, which opens again at 0.01.
        for (size_t i = 1; i < shots.size(); ++i) {
            // A gap of a second or more spans the roam between two volleys and says nothing about
            // the pace.
            if (shots[i] - shots[i - 1] < 1.0) {
                EXPECT_NEAR(shots[i] - shots[i - 1], interval - 0.01, step);
            }
        }
    }

    Enemy dying = Boss(0);
    dying.enemyState = kVaskVolley;
    dying.lastBulletTime = 0.0;
    // The volley state and an open timer would allow a shot, but 100 damage on 30 hit points makes
    // the next step start the death, and a dying boss holds its fire.
    dying.Damage(100);
    for (int i = 0; i < 100; ++i) {
        dying.Step(0.01f, Vector3(), Room(), 0);
        EXPECT_FALSE(dying.FireBullet(0, 0));
    }
}

TEST_F(EnemyTest, TheDyingBossBlastsAtOnceThenAtRandomGapsAndExplodesAfterOneAndAHalfSeconds)
{
    Enemy boss = Boss(0);
    // Lets the boss roam for ten steps first, so that it has a displacement to carry into its
    // death.
    for (int i = 0; i < 10; ++i)
        boss.Step(0.01f, Vector3(), Room(), 0);
    Vector3 drift = boss.GetVelocity();
    boss.Damage(100);
    const float step = 0.002f;

    EXPECT_EQ(boss.Step(step, Vector3(), Room(), 0), kVaskBlast);
    EXPECT_EQ(boss.GetState(), kVaskDying);
    EXPECT_TRUE(boss.detonate);
    EXPECT_EQ(boss.lastBulletTime, 0.1);

    std::vector<double> blasts{step};
    double exploded = 0.0;
    Vector3 before = boss.GetPosition();
    // The limit of 1000 steps, two seconds, ends the loop if the final explosion never comes.
    for (int i = 2; i < 1000 && exploded == 0.0; ++i) {
        int result = boss.Step(step, Vector3(), Room(), 0);
        if (result == kVaskBlast)
            blasts.push_back(i * step);
        else if (result == kEnemyExploded)
            exploded = i * step;
    }
    EXPECT_NEAR(exploded, 1.5, 2 * step);
    EXPECT_FALSE(boss.IsAlive());
    for (size_t i = 1; i < blasts.size(); ++i) {
        // A gap lies between 0.01 and 0.2 seconds. Blasts are only noticed at whole steps, hence
        // one step of slack at either end.
        EXPECT_GE(blasts[i] - blasts[i - 1], 0.01 - step);
        EXPECT_LE(blasts[i] - blasts[i - 1], 0.2 + step);
    }
    // With gaps of at most 0.2, 1.5 seconds hold at least seven blasts after the first one.
    EXPECT_GE(blasts.size(), 8u);
    // The wreck drifts on its last displacement, per second now.
    Vector3 moved = boss.GetPosition() - before;
    // The position was noted after the first dying step, so one step less than the whole time
    // counts.
    EXPECT_NEAR(moved.x, drift.x * step * (exploded / step - 1), 1e-4);
}

TEST_F(EnemyTest, BulletsHitWithinPointThreeOfTheirShortSweep)
{
    struct Case {
        Vector3 start;
        float length;
        bool hits;
    };
    // The sweep runs one unit along +x (velocity 10, step 0.1), past an
    // enemy at the origin.
    const Case cases[] = {
        {Vector3(-0.5f, 0.29f, 0), 0.3f, true},  {Vector3(-0.5f, 0.31f, 0), 0.3f, false},
        {Vector3(-0.5f, -0.29f, 0), 0.1f, true}, {Vector3(-0.5f, 0.35f, 0), 0.0f, true},
        {Vector3(-0.5f, 0.38f, 0), 0.0f, false},
        // Already past, or not yet there: the ends count.
        {Vector3(0.25f, 0, 0), 0.3f, true},      {Vector3(0.31f, 0, 0), 0.3f, false},
        {Vector3(-1.25f, 0, 0), 0.3f, true},     {Vector3(-1.31f, 0, 0), 0.3f, false},
        // Height does not matter.
        {Vector3(-0.5f, 0.2f, 0.25f), 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << ", " << c.start.y << " length " << c.length);
        Enemy zombie = Zombie(kZombieNormal);
        // Ten hit points let the zombie survive the shot of power 1, so a hit reports kBulletHit
        // and leaves 9.
        zombie.hitPoints = 10.0;
        // Sideways the reach ends between 0.29 and 0.31, but a shot of length 0 still hits at
        // 0.35. Lengthwise the nearest point of the sweep counts: from -1.25 it ends at -0.25 and
        // hits, from -1.31 it ends at -0.31 and misses.
        int result = zombie.BulletCollision(Shot(c.start, Vector3(10, 0, 0), c.length), 0.1);
        EXPECT_EQ(result, c.hits ? kBulletHit : kBulletMissed);
        EXPECT_EQ(zombie.hitPoints, c.hits ? 9.0 : 10.0);
    }
}

TEST_F(EnemyTest, HitsKnockBackAndHurtByGunAndTarget)
{
    struct Case {
        bool boss;
        float length;
        bool flame;
        float push;
        double damage;
    };
    // Lengths 0.1 and 0.09 push with a quarter of the bullet's velocity, 4 becoming 1, while 0 and
    // 0.3 push with all of it. A zombie takes the full 10 each time. The boss takes 7.5 from the
    // short ones and 1.5 from a flame, whose push stays whole.
    const Case cases[] = {
        {false, 0.3f, false, 4.0f, 10.0}, {false, 0.1f, false, 1.0f, 10.0}, {false, 0.3f, true, 4.0f, 10.0},
        {false, 0.0f, false, 4.0f, 10.0}, {true, 0.3f, false, 4.0f, 10.0},  {true, 0.1f, false, 1.0f, 7.5},
        {true, 0.09f, false, 1.0f, 7.5},  {true, 0.3f, true, 4.0f, 1.5},    {true, 0.0f, false, 4.0f, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.boss << " length " << c.length << " flame " << c.flame);
        headless::FinishSounds();
        Enemy enemy = c.boss ? Boss(5) : Zombie(kZombieNormal);
        enemy.hitPoints = 50.0;
        // The velocity along y shows that the push is added to the enemy's own motion and does not
        // replace it.
        enemy.velocity = Vector3(0, 1, 0);
        // Starts 0.1 short of the enemy and sweeps 4 x 0.02 = 0.08, well within reach for any of
        // the lengths.
        Bullet bullet = Shot(enemy.GetPosition() - Vector3(0.1f, 0, 0), Vector3(4, 0, 0), c.length, 10.0);
        if (c.flame)
            bullet.MakeFlame();
        EXPECT_EQ(enemy.BulletCollision(bullet, 0.02), kBulletHit);
        EXPECT_FLOAT_EQ(enemy.GetVelocity().x, c.push);
        EXPECT_EQ(enemy.GetVelocity().y, 1.0f);
        EXPECT_NEAR(enemy.hitPoints, 50.0 - c.damage, 1e-9);
        EXPECT_EQ(enemy.redShade, c.boss ? 1.0 : 0.0);
        if (c.boss) {
            EXPECT_EQ(LastSound(), kSndSplat2);
        }
    }

    // The flash fades in a fifth of a second.
    Enemy boss = Boss(0);
    boss.Damage(1.0);
    // The flash loses 5 a second: 0.1 seconds take it from 1.0 to 0.5. The next 0.15 would take it
    // below 0, where it is held.
    boss.Step(0.1f, Vector3(), Room(), 0);
    EXPECT_NEAR(boss.redShade, 0.5, 1e-6);
    boss.Step(0.15f, Vector3(), Room(), 0);
    EXPECT_EQ(boss.redShade, 0.0);
}

TEST_F(EnemyTest, SomeTargetsAndSpentBulletsNeverHit)
{
    Bullet pointBlank = Shot(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.3, 1.0);
    Enemy dying = Zombie(kZombieNormal);
    dying.enemyState = kZombieDying;
    Enemy fading = Zombie(kZombieTeleporter);
    Enemy wreck = Boss(0, Vector3());
    wreck.enemyState = kVaskDying;
    // All three stand at the origin, right on the shot's start, so it is their state alone that
    // makes it miss.
    for (Enemy* enemy : {&dying, &fading, &wreck}) {
        double hitPoints = enemy->hitPoints;
        EXPECT_EQ(enemy->BulletCollision(pointBlank, 0.02), kBulletMissed);
        EXPECT_EQ(enemy->hitPoints, hitPoints);
    }
    Bullet spent = pointBlank;
    // Even a slightly negative life time marks the bullet as spent, though it lies on top of a
    // zombie that could be hit.
    spent.SetLifeTime(-0.01);
    Enemy walker = Zombie(kZombieNormal);
    EXPECT_EQ(walker.BulletCollision(spent, 0.02), kBulletMissed);
}

TEST_F(EnemyTest, ALethalHitNeedsHitPointsBelowZero)
{
    Bullet bullet = Shot(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.3, 1.0);
    Enemy zombie = Zombie(kZombieNormal);
    zombie.hitPoints = 1.0;
    // The first shot takes 1.0 down to exactly 0, which is still a plain hit; only the second, at
    // -1.0, is lethal.
    EXPECT_EQ(zombie.BulletCollision(bullet, 0.02), kBulletHit);
    EXPECT_EQ(zombie.GetState(), kZombieSeek);
    EXPECT_EQ(zombie.BulletCollision(bullet, 0.02), kBulletLethal);
    EXPECT_EQ(zombie.GetState(), kZombieDying);
    // Dying is not dead yet: the game loop removes it a second later.
    EXPECT_TRUE(zombie.IsAlive());

    // The boss keeps its state; its next step starts the death.
    Enemy boss = Boss(0, Vector3());
    boss.hitPoints = 0.5;
    EXPECT_EQ(boss.BulletCollision(bullet, 0.02), kBulletLethal);
    EXPECT_EQ(boss.GetState(), kVaskRoam);
}

TEST_F(EnemyTest, TheLaserHitsACentreInsideOrOnTheEdgeOfItsCounterClockwiseBeam)
{
    // A square of side 2 round the origin, listed counter-clockwise from its lower left corner.
    // The order matters: the same corners taken the other way round enclose nothing.
    const Vector3 a(-1, -1, 0), b(1, -1, 0), c(1, 1, 0), d(-1, 1, 0);
    struct Case {
        Vector3 where;
        bool hit;
    };
    const Case cases[] = {
        {Vector3(0, 0, 0), true},       {Vector3(0.9f, -0.9f, 0), true}, {Vector3(1, 0, 0), true},
        {Vector3(-1, -1, 0), true},     {Vector3(1.01f, 0, 0), false},   {Vector3(0, -1.2f, 0), false},
        {Vector3(0, 0, 5), true},
    };
    for (const Case& t : cases) {
        Enemy zombie = Zombie(kZombieNormal, t.where);
        EXPECT_EQ(zombie.LaserCollision(a, b, c, d), t.hit) << t.where.x << ", " << t.where.y;
        // Given clockwise, the beam hits nothing.
        EXPECT_FALSE(zombie.LaserCollision(a, d, c, b)) << t.where.x << ", " << t.where.y;
    }

    Enemy boss = Boss(0, Vector3());
    EXPECT_TRUE(boss.LaserCollision(a, b, c, d));
    boss.enemyState = kVaskDying;
    EXPECT_FALSE(boss.LaserCollision(a, b, c, d));
    Enemy fading = Zombie(kZombieTeleporter);
    EXPECT_FALSE(fading.LaserCollision(a, b, c, d));
    Enemy dying = Zombie(kZombieNormal);
    // Kill leaves the zombie in the dying state, and that state is what the beam passes over.
    dying.Kill();
    EXPECT_FALSE(dying.LaserCollision(a, b, c, d));
}

// The drawing's arithmetic, with the camera's right along x and its up
// along y.
class EnemyLayersTest : public WithServices {
protected:
    SpriteAxes axes{Vector3(1, 0, 0), Vector3(0, 1, 0)};
    // Room for the boss's three layers. A zombie fills only the first, and the count that Layers
    // returns tells how many are valid.
    Enemy::Layer layers[3];

    static void ExpectCell(const SpriteQuad& quad, float u, float v, float width, float height)
    {
        // Lower left, lower right, upper right, upper left.
        EXPECT_FLOAT_EQ(quad.u[0], u);
        // In the texture v grows downwards, so (u, v) is the cell's upper left corner and the
        // lower corners of the quad get v + height.
        EXPECT_FLOAT_EQ(quad.v[0], v + height);
        EXPECT_FLOAT_EQ(quad.u[2], u + width);
        EXPECT_FLOAT_EQ(quad.v[2], v);
        EXPECT_FLOAT_EQ(quad.u[3], u);
        EXPECT_FLOAT_EQ(quad.v[3], v);
    }

    static void ExpectColor(const Enemy::Layer& layer, float r, float g, float b, float a)
    {
        EXPECT_FLOAT_EQ(layer.color[0], r);
        EXPECT_FLOAT_EQ(layer.color[1], g);
        EXPECT_FLOAT_EQ(layer.color[2], b);
        EXPECT_FLOAT_EQ(layer.color[3], a);
    }
};

TEST_F(EnemyLayersTest, AZombieIsOneBillboardCutByFacingAndFrame)
{
    struct Case {
        int sector;
        int frame;
        float u;
        float v;
    };
    // The cells run on row after row, eight to a row, with three frames for each sector: the cell
    // is 3 x sector + frame. Sector 5, frame 1 is cell 16, the first of the third row, hence u = 0
    // and v = 0.5.
    const Case cases[] = {{0, 0, 0, 0},         {0, 2, 0.25f, 0},       {2, 2, 0, 0.25f}, {3, 2, 0.375f, 0.25f},
                          {5, 1, 0, 0.5f},      {7, 2, 0.875f, 0.5f},   {6, 0, 0.25f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sector << "/" << c.frame);
        Enemy zombie = Zombie(kZombieNormal, Vector3(1, 2, 0));
        zombie.spriteRotation = c.sector;
        zombie.spriteFrame = c.frame;
        ASSERT_EQ(zombie.Layers(axes, layers), 1);
        ExpectCell(layers[0].quad, c.u, c.v, 0.125f, 0.25f);
    }

    Enemy zombie = Zombie(kZombieNormal, Vector3(1, 2, 0));
    ASSERT_EQ(zombie.Layers(axes, layers), 1);
    const SpriteQuad& quad = layers[0].quad;
    // About the base point 0.15 below; Draw lifts it back with the 0.125
    // rise. Corners spread out by 0.05 and 0.1 and back by 0.01.
    EXPECT_FLOAT_EQ(quad.vertex[0].x, 0.8f);
    // Lower edge: 2 - 0.15 - 0.25 - 0.1 = 1.5, with 0.25 as half the height. The upper edge is 2 -
    // 0.15 + 0.25 + 0.1 = 2.2, and the left one 1 - 0.15 - 0.15 - 0.05 would be too far: x is not
    // lowered, so it is 1 - 0.15 - 0.05 = 0.8.
    EXPECT_FLOAT_EQ(quad.vertex[0].y, 1.5f);
    EXPECT_FLOAT_EQ(quad.vertex[0].z, -0.01f);
    EXPECT_FLOAT_EQ(quad.vertex[1].x, 1.2f);
    EXPECT_FLOAT_EQ(quad.vertex[2].y, 2.2f);
    EXPECT_FLOAT_EQ(quad.vertex[3].x, 0.8f);
    EXPECT_FLOAT_EQ(quad.vertex[3].y, 2.2f);
    EXPECT_FALSE(layers[0].additive);
}

TEST_F(EnemyLayersTest, ZombieTintsAndTheDyingDrawNothing)
{
    Enemy normal = Zombie(kZombieNormal);
    normal.Layers(axes, layers);
    ExpectColor(layers[0], 1, 1, 1, 1);
    Enemy exploder = Zombie(kZombieExploder);
    exploder.Layers(axes, layers);
    ExpectColor(layers[0], 1, 0, 0, 1);
    Enemy teleporter = Zombie(kZombieTeleporter);
    teleporter.Layers(axes, layers);
    ExpectColor(layers[0], 0.3f, 0.3f, 1, 0);
    // A teleporter's alpha goes straight into its colour, so it is drawn through the whole fade,
    // at first fully transparent.
    teleporter.teleportAlpha = 0.4;
    teleporter.Layers(axes, layers);
    EXPECT_FLOAT_EQ(layers[0].color[3], 0.4f);

    normal.Kill();
    // Nothing to draw is told by the count alone, so a caller must go by it and not by what the
    // array holds.
    EXPECT_EQ(normal.Layers(axes, layers), 0);
}

TEST_F(EnemyLayersTest, TheBossIsExhaustBodyAndGlowTintedRedByAHit)
{
    Enemy boss = Boss(0, Vector3(0, 0, 0));
    boss.spriteRotation = 5;
    boss.vaskGlow = 1.0;
    boss.redShade = 0.25;
    // 3 sin = 2.5: the flame reaches half a cell below its root.
    boss.vaskExhaust = std::asin(2.5 / 3.0);
    // The order is the drawing order from back to front: exhaust, body, then the additive glow on
    // top.
    ASSERT_EQ(boss.Layers(axes, layers), 3);

    const Enemy::Layer& exhaust = layers[0];
    const Enemy::Layer& body = layers[1];
    const Enemy::Layer& glow = layers[2];
    ExpectCell(exhaust.quad, 0, 0.875f, 0.25f, 0.125f);
    // The body's cells are a quarter of the sheet each way, four sectors to a row: sector 5 is the
    // second cell of the second row.
    ExpectCell(body.quad, 0.25f, 0.25f, 0.25f, 0.25f);
    ExpectCell(glow.quad, 0.25f, 0.875f, 0.25f, 0.125f);
    EXPECT_FALSE(exhaust.additive);
    EXPECT_FALSE(body.additive);
    EXPECT_TRUE(glow.additive);
    // The red shade is taken off green and blue, 1 - 0.25 = 0.75, and leaves red and alpha alone.
    ExpectColor(exhaust, 1, 0.75f, 0.75f, 1);
    ExpectColor(body, 1, 0.75f, 0.75f, 1);
    ExpectColor(glow, 1, 0.75f, 0.75f, static_cast<float>(std::sin(1.0)));

    const float base = -kEnemyHalfWidth;
    // Exhaust: root 0.125 above its centre, tip 0.5 x 0.25 below.
    EXPECT_FLOAT_EQ(exhaust.quad.vertex[3].y, base - 0.405f + 0.125f + 0.1f);
    EXPECT_FLOAT_EQ(exhaust.quad.vertex[0].y, base - 0.405f - 0.125f - 0.1f);
    EXPECT_FLOAT_EQ(exhaust.quad.vertex[0].x, -0.35f);
    EXPECT_FLOAT_EQ(body.quad.vertex[0].y, base - 0.25f - 0.1f);
    EXPECT_FLOAT_EQ(body.quad.vertex[2].x, 0.35f);
    // Glow: a thin band a little left of and below the centre.
    EXPECT_FLOAT_EQ(glow.quad.vertex[0].x, -0.03f - 0.3f - 0.05f);
    EXPECT_FLOAT_EQ(glow.quad.vertex[2].y, base - 0.18f + 0.075f + 0.1f);

    // A negative flicker folds the flame up over its root.
    boss.vaskExhaust = -std::asin(2.5 / 3.0);
    boss.redShade = 1.0;
    boss.Layers(axes, layers);
    // Without the spread of 0.1 the tip now lies at base - 0.28, level with the root, instead of a
    // quarter below it.
    EXPECT_FLOAT_EQ(layers[0].quad.vertex[0].y, base - 0.405f + 0.125f - 0.1f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[i].color[1], 0.0f);
        EXPECT_EQ(layers[i].color[2], 0.0f);
    }

    // The body follows the facing only; the wreck still draws.
    boss.spriteRotation = 2;
    // Unlike a dying zombie, which has no layers, the dying boss keeps all three.
    boss.enemyState = kVaskDying;
    ASSERT_EQ(boss.Layers(axes, layers), 3);
    ExpectCell(layers[1].quad, 0.5f, 0, 0.25f, 0.25f);
}

} // namespace
