/*
 * Drives a Player by hand through Step and checks her life cycle, movement, guns, meters,
 * collisions and sprite quads. Her states run from dead to teleporting to normal, then through
 * dying back to dead, and what a collision or a timer does depends on the state she is in. Most
 * tests start from InPlay, which leaves her at the centre with the default gun and two lives, and
 * then write fields directly to reach the case they need. Time passes only through Step, so the
 * durations below are counts of steps times their length.
 */
#include "game/Player.h"

#include "engine/ResourceTables.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PlayerTest : public WithServices {
protected:
    // Steps a fresh heroine through her spawn and teleport into play.
    static Player InPlay()
    {
        // A new Player begins dead, and the first step spawns her. The loop then runs the teleport
        // out, so no test has to know its length.
        Player player;
        player.Step(0.02f, Vector3(), false, false);
        while (player.GetState() != kPlayerNormal)
            player.Step(0.1f, Vector3(), false, false);
        return player;
    }

    // The step count is rounded, not cut off: 1.9 / 0.1f comes out just under 19, and truncating
    // it would lose a whole step.
    static void StepFor(Player& player, double seconds, float step, Vector3 move = Vector3())
    {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i)
            player.Step(step, move, false, false);
    }
};

TEST_F(PlayerTest, FirstStepSpawnsHerAtTheCentreAndTheTeleportEndsAfterTwoSeconds)
{
    Player player;
    EXPECT_EQ(player.GetState(), kPlayerDead);
    EXPECT_EQ(player.GetRemainingLives(), 3);
    EXPECT_FALSE(player.IsAlive());
    // Moved off the centre so that the check on x below proves that the spawn puts her back.
    player.SetPosition(Vector3(1, 1, 0));

    player.Step(0.02f, Vector3(), false, false);
    EXPECT_EQ(player.GetState(), kPlayerTeleporting);
    EXPECT_EQ(player.GetRemainingLives(), 2);
    EXPECT_TRUE(player.IsAlive());
    EXPECT_EQ(player.GetPosition().x, 0.0f);
    // A new life starts with a fully charged grenade.
    EXPECT_EQ(player.GetGrenadeTime(), 1.0);
    EXPECT_EQ(player.GetGun(), kGunDefault);
    // The spawn zeroes the meter; the same step lifts it to its floor.
    EXPECT_DOUBLE_EQ(player.GetCarnage(), 0.1);

    // At 1.9 seconds the teleport still runs, and 0.2 more carries it past its end at two seconds.
    StepFor(player, 1.9, 0.1f);
    EXPECT_EQ(player.GetState(), kPlayerTeleporting);
    EXPECT_NEAR(player.teleportAlpha, 0.99, 1e-9);
    StepFor(player, 0.2, 0.1f);
    EXPECT_EQ(player.GetState(), kPlayerNormal);
    EXPECT_EQ(player.teleportAlpha, 1.0);
}

TEST_F(PlayerTest, WalksAtThreePointFiveWithLegsFacingTheKeys)
{
    struct Case {
        float right;
        float up;
        int legs;
    };
    // The eight directions are numbered counterclockwise from straight down: 2 is right, 4 is up
    // and 6 is left.
    const Case cases[] = {
        {0, -1, 0}, {1, -1, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}, {-1, 1, 5}, {-1, 0, 6}, {-1, -1, 7},
    };
    const float step = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << ", " << c.up);
        Player player = InPlay();
        player.SetPosition(Vector3(0.5f, -0.5f, 0));
        player.Step(step, Vector3(c.right, c.up, 0), false, false);
        Vector3 direction(c.right, c.up, 0);
        // A diagonal is no faster than a straight walk: one step covers 0.35 units in all, which
        // is about 0.247 on each axis.
        direction.Normalize();
        Vector3 moved = player.GetPosition() - Vector3(0.5f, -0.5f, 0);
        EXPECT_NEAR(moved.x, direction.x * 3.5 * step, 1e-5);
        EXPECT_NEAR(moved.y, direction.y * 3.5 * step, 1e-5);
        EXPECT_EQ(player.legsRotation, c.legs);
        // With the fire flag off, the torso turns along with the legs.
        EXPECT_EQ(player.torsoRotation, c.legs);
    }
}

TEST_F(PlayerTest, FiringKeepsTheTorsoAndStandingLegsFollowIt)
{
    Player player = InPlay();
    player.SetTorsoRotation(5);
    // The last argument of Step says that she is firing. The torso then keeps its aim of 5 while
    // the legs turn to 2 for the walk.
    player.Step(0.1f, Vector3(1, 0, 0), false, true);
    EXPECT_EQ(player.legsRotation, 2);
    EXPECT_EQ(player.torsoRotation, 5);

    // Without movement the legs take the torso's direction and the standing frame 0.
    player.Step(0.1f, Vector3(), false, true);
    EXPECT_EQ(player.legsRotation, 5);
    EXPECT_EQ(player.legsFrame, 0);
}

TEST_F(PlayerTest, LegsCycleThroughTheirFramesWhileWalking)
{
    Player player = InPlay();
    // The stride moves 5 units a second and wraps at 4, so steps of 0.1 s give 0.5, 1, 1.5 and so
    // on up to 4, which becomes 0. The whole part picks the frame: 0 shows 2, 1 shows 1, 2 shows 2
    // and 3 shows 3.
    player.stridePosition = 0.0;
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        player.Step(0.1f, Vector3(0, 1, 0), false, false);
        frames.push_back(player.legsFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 1, 1, 2, 2, 3, 3, 2}));

    // The stride wraps: 3.9 and a step of 0.04 s make 0.1, shown as frame 2.
    player.stridePosition = 3.9;
    player.Step(0.04f, Vector3(-1, 0, 0), false, false);
    EXPECT_NEAR(player.stridePosition, 0.1, 1e-6);
    EXPECT_EQ(player.legsFrame, 2);
}

TEST_F(PlayerTest, DiesForASecondThenWaitsASecondBeforeTheNextLife)
{
    Player player = InPlay();
    // The mines are there to show that dying takes them away.
    player.AddMinePack();
    player.Die();
    EXPECT_EQ(headless::PlayedSoundIds(), std::vector<int>{kSndDeath});
    EXPECT_EQ(player.GetState(), kPlayerDying);
    EXPECT_EQ(player.GetRemainingMines(), 0);
    EXPECT_EQ(player.carnageVelocity, -1.0);
    EXPECT_FALSE(player.IsAlive());

    // 0.125 is exact in binary, so eight steps make precisely one second and the state can be
    // checked right at the limit.
    StepFor(player, 0.875, 0.125f);
    EXPECT_EQ(player.GetState(), kPlayerDying);
    // A second death while dying does not restart the dying second.
    player.Die();
    StepFor(player, 0.125, 0.125f);
    EXPECT_EQ(player.GetState(), kPlayerDead);

    // The wait has to be exceeded, not just reached: after exactly one second she is still dead,
    // and one further step spawns her and takes a life.
    StepFor(player, 1.0, 0.125f);
    EXPECT_EQ(player.GetState(), kPlayerDead);
    player.Step(0.125f, Vector3(), false, false);
    EXPECT_EQ(player.GetState(), kPlayerTeleporting);
    EXPECT_EQ(player.GetRemainingLives(), 1);
}

TEST_F(PlayerTest, OutOfLivesOnlyOnceTheLastLifeIsSpent)
{
    Player player = InPlay();
    // Zero means that no further life is in reserve. She still has the one she is living, so the
    // game is not lost until she has died and the dying second is over.
    player.SetRemainingLives(0);
    EXPECT_FALSE(player.IsOutOfLives());
    player.Die();
    EXPECT_FALSE(player.IsOutOfLives());
    // Three seconds cover both the dying second and the wait, so only the lack of a life keeps her
    // dead.
    StepFor(player, 3.0, 0.125f);
    EXPECT_EQ(player.GetState(), kPlayerDead);
    EXPECT_TRUE(player.IsOutOfLives());

    // A life given while she waits brings her back at the next step.
    player.AwardFreeMan();
    player.Step(0.125f, Vector3(), false, false);
    EXPECT_EQ(player.GetState(), kPlayerTeleporting);
}

TEST_F(PlayerTest, SetGunUpgradesChangesAndLendsTheArmageddon)
{
    struct Case {
        int gun;
        int level;
        int newGun;
        int gunAfter;
        int levelAfter;
        int previousAfter;
    };
    // The same gun again goes up one level and stops at 4, and a different gun starts at level 0.
    // The armageddon leaves the level alone and notes the gun it replaces in previousGun.
    const Case cases[] = {
        {kGunMachineGun, 4, kGunMachineGun, kGunMachineGun, 4, kGunMachineGun},
        {kGunMachineGun, 1, kGunMachineGun, kGunMachineGun, 2, kGunMachineGun},
        {kGunMachineGun, 3, kGunRailGun, kGunRailGun, 0, kGunMachineGun},
        {kGunSpread, 2, kGunArmageddon, kGunArmageddon, 2, kGunSpread},
        // A gun collected during the armageddon takes the kept level.
        {kGunArmageddon, 3, kGunLaser, kGunLaser, 3, kGunDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gun << " level " << c.level << " gets " << c.newGun);
        Player player = InPlay();
        // gun is written directly, so previousGun still holds the default. The last case shows
        // that the armageddon is not noted there when another gun follows it.
        player.gun = c.gun;
        player.gunLevel = c.level;
        // A nonzero value shows that SetGun clears the time of the last bullet in each of these
        // cases, even when the gun stays the same.
        player.SetLastBulletTime(0.3);
        player.SetGun(c.newGun);
        EXPECT_EQ(player.gun, c.gunAfter);
        EXPECT_EQ(player.gunLevel, c.levelAfter);
        EXPECT_EQ(player.previousGun, c.previousAfter);
        EXPECT_EQ(player.GetLastBulletTime(), 0.0);
    }
}

TEST_F(PlayerTest, ArmageddonLastsTwoAndAHalfSecondsThenHandsTheGunBack)
{
    Player player = InPlay();
    player.gun = kGunSpread;
    player.gunLevel = 2;
    player.SetGun(kGunArmageddon);
    // 19 steps make 2.375 seconds, all with the armageddon, and the twentieth reaches 2.5 and ends
    // it. Meanwhile GetGunLevel reports 0, although the level 2 of the lent-out gun is kept.
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(player.GetGun(), kGunArmageddon);
        EXPECT_EQ(player.GetGunLevel(), 0);
        player.Step(0.125f, Vector3(), false, false);
    }
    EXPECT_EQ(player.GetGun(), kGunArmageddon);
    player.Step(0.125f, Vector3(), false, false);
    EXPECT_EQ(player.GetGun(), kGunSpread);
    EXPECT_EQ(player.GetGunLevel(), 2);

    // A gun picked up during it is used once the time has run out.
    player.SetGun(kGunArmageddon);
    // The new gun does not cut the armageddon short. It waits behind it and inherits level 2
    // instead of starting at 0.
    player.SetGun(kGunFlamethrower);
    EXPECT_EQ(player.GetGun(), kGunArmageddon);
    StepFor(player, 2.5, 0.125f);
    EXPECT_EQ(player.GetGun(), kGunFlamethrower);
    EXPECT_EQ(player.GetGunLevel(), 2);
}

TEST_F(PlayerTest, CarnageRisesByItsRateAndStaysWithinItsBounds)
{
    Player player = InPlay();
    // Awards do not add up. The numbers fit a rate of half the award, taken only when it beats the
    // present one: 0.5 loses to 0.6, while 2.0 wins.
    player.carnageVelocity = 0.6;
    player.AwardCarnage(1.0);
    EXPECT_EQ(player.carnageVelocity, 0.6);
    player.AwardCarnage(4.0);
    EXPECT_EQ(player.carnageVelocity, 2.0);

    player.AwardCarnage(20.0);
    double highest = 0.0;
    // Ten seconds are enough for the meter to hit its ceiling, for the rate to turn negative and
    // for the meter to sink back to its floor, where the rate ends at zero.
    for (int i = 0; i < 200; ++i) {
        player.Step(0.05f, Vector3(), false, false);
        ASSERT_GE(player.GetCarnage(), 0.1);
        ASSERT_LE(player.GetCarnage(), 4.9);
        highest = std::max(highest, player.GetCarnage());
    }
    // Exact comparisons hold here because the meter is set to its bounds, not merely brought near
    // them.
    EXPECT_EQ(highest, 4.9);
    EXPECT_EQ(player.GetCarnage(), 0.1);
    EXPECT_EQ(player.carnageVelocity, 0.0);
}

TEST_F(PlayerTest, CarnageMultiplierIsTheMeterPlusOne)
{
    struct Case {
        double meter;
        int multiplier;
    };
    // The fraction is dropped before one is added, so 0.99 gives 1 and 1.0 gives 2. With the meter
    // held between 0.1 and 4.9, the multiplier runs from 1 to 5.
    const Case cases[] = {{0.1, 1}, {0.99, 1}, {1.0, 2}, {2.0, 3}, {3.5, 4}, {4.0, 5}, {4.9, 5}};
    Player player;
    for (const Case& c : cases) {
        player.carnageMeter = c.meter;
        EXPECT_EQ(player.GetCarnageMultiplier(), c.multiplier) << c.meter;
    }
}

TEST_F(PlayerTest, DyingDrainsTheMeterTwiceAsFast)
{
    struct Case {
        bool dying;
        double rateAfter;
    };
    // The rate falls by 2 a second in play and by 4 while dying, which takes 0.2 or 0.4 from 3.0
    // in a step of 0.1 s.
    for (const Case& c : {Case{false, 2.8}, Case{true, 2.6}}) {
        Player player = InPlay();
        if (c.dying)
            player.Die();
        // Set after Die, which puts the rate at -1 and would overwrite the value under test.
        player.carnageMeter = 2.0;
        player.carnageVelocity = 3.0;
        player.Step(0.1f, Vector3(), false, false);
        EXPECT_NEAR(player.carnageVelocity, c.rateAfter, 1e-6);
        // The meter moves by the rate from before the drain, 2.0 + 3.0 x 0.1 = 2.3, so both cases
        // agree here.
        EXPECT_NEAR(player.GetCarnage(), 2.3, 1e-6);
    }
}

TEST_F(PlayerTest, ResetDeliberatelyKeepsTheCarnageRate)
{
    Player player = InPlay();
    // Die sets the rate to -1, a value that can be told apart from a cleared one after Reset.
    player.Die();
    player.Reset();
    EXPECT_EQ(player.carnageVelocity, -1.0);
    EXPECT_EQ(player.GetState(), kPlayerDead);
    EXPECT_EQ(player.GetRemainingLives(), 3);
}

TEST_F(PlayerTest, GrenadeChargesInTenSecondsOrFourWhenExcessive)
{
    struct Case {
        bool excessive;
        double throwable;  // seconds to 0.85
        double full;
    };
    for (const Case& c : {Case{false, 8.5, 10.0}, Case{true, 3.4, 4.0}}) {
        Player player = InPlay();
        // Needed because the spawn has already filled the charge to 1.
        player.ResetGrenade();
        const float step = 0.05f;
        int steps = 0;
        // The charge grows by 0.1 a second, or by 0.25 with the third argument of Step set. The
        // small slack keeps rounding in the sum from costing an extra step at 0.85.
        while (player.GetGrenadeTime() < 0.85 - 1e-6) {
            player.Step(step, Vector3(), c.excessive, false);
            ++steps;
        }
        EXPECT_NEAR(steps * step, c.throwable, step);
        while (player.GetGrenadeTime() < 1.0) {
            player.Step(step, Vector3(), c.excessive, false);
            ++steps;
        }
        EXPECT_NEAR(steps * step, c.full, step);
        // One step beyond full shows that the charge stops at 1.
        player.Step(step, Vector3(), c.excessive, false);
        EXPECT_EQ(player.GetGrenadeTime(), 1.0);
    }
}

TEST_F(PlayerTest, EnemyContactKillsHerOrTheTeleportKillsTheEnemy)
{
    struct Case {
        int state;
        float distance;
        int result;
    };
    // An enemy's reach on her lies between 0.14 and 0.2, while the teleport's reach lies between
    // 0.31 and 0.33. At 0.2 the same enemy is harmless in play but dies in a teleport.
    const Case cases[] = {
        {kPlayerNormal, 0.2f, kContactNone},
        {kPlayerNormal, 0.14f, kContactPlayerKilled},
        {kPlayerTeleporting, 0.2f, kContactEnemyKilled},
        {kPlayerTeleporting, 0.31f, kContactEnemyKilled},
        {kPlayerTeleporting, 0.33f, kContactNone},
        {kPlayerDying, 0.0f, kContactNone},
        {kPlayerDead, 0.0f, kContactNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.distance);
        Player player = InPlay();
        player.playerState = c.state;
        player.SetPosition(Vector3(0.3f, 0.4f, 0));
        // Height makes no difference.
        EXPECT_EQ(player.EnemyCollision(Vector3(0.3f, 0.4f + c.distance, 0.8f)), c.result);
        EXPECT_EQ(player.GetState(), c.result == kContactPlayerKilled ? kPlayerDying : c.state);
    }
}

TEST_F(PlayerTest, EnemyBulletsKillWithinAboutATenthOfTheirShortSweep)
{
    struct Case {
        int state;
        Vector3 start;
        double deltaT;
        int result;
    };
    // She stands at the origin and the bullet sweeps along x by its velocity times deltaT. From
    // -0.5 a sweep of 1.0 passes her, while one of 0.3 ends at -0.2, still too far away. The limit
    // lies between 0.1 and 0.12 to the side.
    const Case cases[] = {
        {kPlayerNormal, Vector3(-0.5f, 0.1f, 0.25f), 1.0, 1},
        {kPlayerNormal, Vector3(-0.5f, 0.12f, 0.25f), 1.0, 0},
        {kPlayerNormal, Vector3(0.05f, 0.08f, 0.25f), 1.0, 1},  // starts past her, still near
        {kPlayerNormal, Vector3(-0.5f, 0.0f, 0.25f), 0.3, 0},   // stops short
        // Deliberately swept over a seventh of the bullet's real step: a
        // bullet that will fly 3.5 units this frame sweeps only 0.5.
        {kPlayerNormal, Vector3(-1.0f, 0.0f, 0.25f), 0.5, 0},
        {kPlayerTeleporting, Vector3(-0.5f, 0.0f, 0.25f), 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << ", " << c.start.y << " dt " << c.deltaT);
        Player player = InPlay();
        player.playerState = c.state;
        Bullet bullet;
        bullet.SetPosition(c.start);
        bullet.SetVelocity(Vector3(1, 0, 0));
        EXPECT_EQ(player.BulletCollision(bullet, c.deltaT), c.result);
        // A teleporting heroine counts as alive, so the last case also shows that bullets cannot
        // hurt her then.
        EXPECT_EQ(player.IsAlive(), c.result == 0);
    }
}

TEST_F(PlayerTest, PickUpsWithinReachApplyTheirGift)
{
    struct Case {
        int type;
        float distance;
        int result;
        int gun;
        int lives;
        int mines;
    };
    // The reach lies between 0.33 and 0.34 along the ground for a pick-up at its resting height.
    // Lives start at the two that InPlay leaves.
    const Case cases[] = {
        {kPowerupRailGun, 0.2f, 1, kGunRailGun, 2, 0},
        {kPowerupArmageddon, 0.3f, 1, kGunArmageddon, 2, 0},
        {kPowerupMinePack, 0.33f, 1, kGunDefault, 2, 25},
        {kPowerupOneUp, 0.0f, 1, kGunDefault, 3, 0},
        {kPowerupLaser, 0.34f, 0, kGunDefault, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.distance);
        Player player = InPlay();
        Powerup pickup;
        pickup.SetType(c.type);
        pickup.SetPosition(Vector3(c.distance, 0, 0.125f));
        EXPECT_EQ(player.PowerupCollision(pickup), c.result);
        EXPECT_EQ(player.GetGun(), c.gun);
        EXPECT_EQ(player.GetRemainingLives(), c.lives);
        EXPECT_EQ(player.GetRemainingMines(), c.mines);
    }

    // A dying heroine collects nothing, not even a one-up. Her count stays at 2 because a life is
    // taken at the spawn, not at the death.
    Player dying = InPlay();
    dying.Die();
    Powerup life;
    life.SetType(kPowerupOneUp);
    EXPECT_EQ(dying.PowerupCollision(life), 0);
    EXPECT_EQ(dying.GetRemainingLives(), 2);
}

TEST_F(PlayerTest, SurvivalTimeCountsOnlyTheTimeAlive)
{
    Player player = InPlay();
    // Clears whatever the steps inside InPlay have counted.
    player.survivalTime = 0.0;
    // The result is in whole hundredths, cut off: 12.345 seconds are 1234.5. Aiming at the half
    // leaves room for rounding in the many small steps.
    StepFor(player, 12.345, 0.001f);
    EXPECT_EQ(player.GetSurvivalTime(), 1234);
    player.Die();
    // 1.9 seconds end before she can spawn again, so no living time is added.
    StepFor(player, 1.9, 0.1f);
    EXPECT_EQ(player.GetSurvivalTime(), 1234);
}

TEST_F(PlayerTest, SpritesUseTheirRowsOfTheSheet)
{
    struct Case {
        int legsRotation;
        int legsFrame;
        float legsU;
        float legsV;
    };
    // The legs' cells are numbered rotation x 4 + frame, eight to a row, starting at v 0.25.
    // Rotation 4 with frame 1 is cell 17, the second cell of the third row, so u is 0.125 and v is
    // 0.5.
    const Case cases[] = {{0, 0, 0.0f, 0.25f}, {1, 2, 0.75f, 0.25f}, {4, 1, 0.125f, 0.5f}, {7, 3, 0.875f, 0.625f}};
    SpriteAxes facing;
    facing.right = Vector3(1, 0, 0);
    facing.up = Vector3(0, 0, 1);
    for (const Case& c : cases) {
        Player player;
        player.legsRotation = c.legsRotation;
        player.legsFrame = c.legsFrame;
        SpriteQuad legs = player.LegsQuad(facing);
        // The first vertex is the lower left, on the cell's lower edge.
        EXPECT_FLOAT_EQ(legs.u[0], c.legsU);
        EXPECT_FLOAT_EQ(legs.v[0], c.legsV + 0.125f);
        EXPECT_FLOAT_EQ(legs.u[2], c.legsU + 0.125f);
        EXPECT_FLOAT_EQ(legs.v[2], c.legsV);
    }

    Player player;
    player.SetPosition(Vector3(1, 2, 0));
    player.torsoRotation = 5;
    SpriteQuad torso = player.TorsoQuad(facing);
    // The torso's cell is one column wide but two rows high, and the rotation alone picks the
    // column: 5 x 0.125 = 0.625.
    EXPECT_FLOAT_EQ(torso.u[0], 0.625f);
    EXPECT_FLOAT_EQ(torso.v[0], 0.25f);
    EXPECT_FLOAT_EQ(torso.v[2], 0.0f);
    // Lower left: below and left of her, the lower edge lifted 0.4 in y.
    EXPECT_NEAR(torso.vertex[0].x, 1 - 0.125 - 0.05, 1e-6);
    EXPECT_NEAR(torso.vertex[0].y, 2 - 0.125 + 0.4 - 0.1, 1e-6);
    EXPECT_NEAR(torso.vertex[0].z, -0.4 - 0.01, 1e-6);
    // Upper right.
    EXPECT_NEAR(torso.vertex[2].x, 1 + 0.125 + 0.05, 1e-6);
    EXPECT_NEAR(torso.vertex[2].z, 0.4 - 0.01, 1e-6);

    SpriteQuad legs = player.LegsQuad(facing);
    // The legs' upper edge is pulled 0.6 down in y.
    EXPECT_NEAR(legs.vertex[3].y, 2 - 0.0625 - 0.6 + 0.1, 1e-6);
    // The legs are shifted down by 0.02 and the torso by 0.01, which keeps the two quads from
    // sharing one height.
    EXPECT_NEAR(legs.vertex[3].z, 0.4 - 0.02, 1e-6);
}

} // namespace
