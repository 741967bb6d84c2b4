/*
 * Steps grenades and mines through their states by fixed times and counts the steps until
 * something is reported. A thrown grenade reports kStepEvent when it hits the floor and a finished
 * blast reports kStepRemove, while flight, a waiting mine and a burning fuse report kStepContinue.
 * Sounds are counted over the whole log, which must be empty when a test begins.
 */
#include "game/Grenade.h"

#include "engine/ResourceTables.h"
#include "game/GameTypes.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using GrenadeTest = WithServices;

int CountOf(int sound)
{
    std::vector<int> played = headless::PlayedSoundIds();
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
}

// Steps until the grenade reports something other than going on.
int StepsUntilResult(Grenade& grenade, double step, int* result)
{
    // Gives up after 9999 steps and returns -1, so a grenade that never reports fails the test
    // instead of hanging it. The returned count includes the step that reported.
    for (int steps = 1; steps < 10000; ++steps) {
        *result = grenade.Step(step);
        if (*result != kStepContinue)
            return steps;
    }
    return -1;
}

TEST_F(GrenadeTest, ThrownGrenadeWhooshesEveryQuarterSecondAndBlowsUpOnTheFloor)
{
    // Fine steps, to land near the flight's exact 1.06 s.
    const double frame = 0.001;
    Grenade grenade;
    grenade.SetPosition(Vector3(0, 0, 0.25f));
    grenade.Chuck(Vector3(200, -180, 0));
    EXPECT_EQ(grenade.GetState(), kGrenadeFlying);
    EXPECT_EQ(grenade.Step(frame), kStepContinue);
    EXPECT_TRUE(headless::PlayedSoundIds().empty());

    int result = kStepContinue;
    // The 1 is the single step already taken above.
    int steps = 1 + StepsUntilResult(grenade, frame, &result);
    EXPECT_EQ(result, kStepEvent);
    EXPECT_NEAR(steps * frame, 1.06, 0.005);
    // It flies 1 unit per second across and 1 down, toward the aim point.
    EXPECT_NEAR(grenade.GetPosition().x, 1.06, 0.005);
    EXPECT_NEAR(grenade.GetPosition().y, -1.06, 0.005);
    EXPECT_EQ(grenade.GetPosition().z, 0.0f);
    EXPECT_EQ(grenade.GetState(), kGrenadeExploding);
    // Whooshes fall at 0.25, 0.5, 0.75 and 1.0 s; the landing at 1.06 s comes before a fifth.
    EXPECT_EQ(CountOf(kSndWhoosh), 4);
    EXPECT_EQ(CountOf(kSndExplode), 1);

    // The blast lasts one second and is reported once.
    steps = StepsUntilResult(grenade, 0.125, &result);
    EXPECT_EQ(result, kStepRemove);
    EXPECT_EQ(steps, 8);
}

TEST_F(GrenadeTest, BlastsLastTheirTime)
{
    struct Case {
        int state;
        int steps;  // of 0.125 s
    };
    // Eight steps make a full second and four make half a second. SetState alone starts a blast,
    // with no throw before it.
    const Case cases[] = {
        {kGrenadeExploding, 8},
        {kGrenadeSmallBlast, 4},
        {kGrenadeMineBlast, 4},
        {kGrenadeBigBlast, 4},
    };
    for (const Case& c : cases) {
        Grenade blast;
        blast.SetPosition(Vector3(1, 1, 0));
        blast.SetState(c.state);
        int result = kStepContinue;
        EXPECT_EQ(StepsUntilResult(blast, 0.125, &result), c.steps) << "state " << c.state;
        EXPECT_EQ(result, kStepRemove);
        EXPECT_EQ(blast.GetPosition().x, 1.0f);
    }
}

TEST_F(GrenadeTest, ArmedMineWaitsUntilSetOff)
{
    Grenade mine;
    mine.SetMine(Vector3(0.5f, 0.5f, 0.25f));
    EXPECT_EQ(mine.GetState(), kGrenadeMineArmed);
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(mine.Step(0.1), kStepContinue);
    EXPECT_EQ(mine.GetPosition().z, 0.25f);
    // 400 * 0.1 is 40 s at 720 degrees a second; the angle runs on to 28800 and is not wrapped.
    EXPECT_NEAR(mine.rotation, 720.0 * 40.0, 1e-6);

    // 0 blows the mine at once and 1 lights its fuse; the small boom sounds on the call in both
    // cases.
    mine.Detonate(0);
    EXPECT_EQ(mine.GetState(), kGrenadeSmallBlast);
    EXPECT_EQ(CountOf(kSndSmallBoom), 1);
    int result = kStepContinue;
    EXPECT_EQ(StepsUntilResult(mine, 0.125, &result), 4);
}

TEST_F(GrenadeTest, LitMineBlowsAfterItsFuseAndBlastsHalfASecond)
{
    Grenade mine;
    mine.SetMine(Vector3(0, 0, 0.25f));
    mine.Detonate(1);
    EXPECT_EQ(mine.GetState(), kGrenadeMineFuse);
    EXPECT_EQ(CountOf(kSndSmallBoom), 1);

    // Two of these steps make 0.125 s, by which time the fuse is through. The blast still gets its
    // full four steps, so the fuse step takes nothing from it.
    EXPECT_EQ(mine.Step(0.0625), kStepContinue);
    EXPECT_EQ(mine.GetState(), kGrenadeMineFuse);
    // The step that burns the fuse through turns it into a blast and goes on.
    EXPECT_EQ(mine.Step(0.0625), kStepContinue);
    EXPECT_EQ(mine.GetState(), kGrenadeMineBlast);
    int result = kStepContinue;
    EXPECT_EQ(StepsUntilResult(mine, 0.125, &result), 4);
    EXPECT_EQ(result, kStepRemove);
}

TEST_F(GrenadeTest, SetStateRestartsOnlyTheBlastClock)
{
    Grenade grenade;
    grenade.Chuck(Vector3(0, 0, 0));
    // From height 10 the grenade does not land within 0.3 s, so airTime counts the whole step. The
    // later 0.25 s spent in a blast must not add to it.
    grenade.SetPosition(Vector3(0, 0, 10));
    grenade.Step(0.3);
    grenade.fuse = 0.05;
    grenade.SetState(kGrenadeSmallBlast);
    grenade.Step(0.25);
    grenade.SetState(kGrenadeBigBlast);
    EXPECT_EQ(grenade.explodeTime, 0.0);
    EXPECT_NEAR(grenade.airTime, 0.3, 1e-12);
    EXPECT_EQ(grenade.fuse, 0.05);
}

TEST_F(GrenadeTest, EverySetUpSharesTheOneQuadricAndCopiesKeepIt)
{
    Grenade never;
    EXPECT_EQ(never.theGrenade, nullptr);

    Grenade thrown, mine, blast;
    thrown.Chuck(Vector3(10, 10, 0));
    mine.SetMine(Vector3());
    blast.SetState(kGrenadeBigBlast);
    Grenade copy = mine;
    // theGrenade points at one static object that no grenade owns, so a plain copy can share the
    // pointer. Before any set-up it is null.
    for (const Grenade* g : {&thrown, &mine, &blast, &copy})
        EXPECT_EQ(g->theGrenade, &Grenade::sharedQuadric);
}

TEST_F(GrenadeTest, UnknownStatesStandStill)
{
    Grenade odd;
    // 11 matches none of the states that move, turn or time a grenade.
    odd.SetState(11);
    odd.SetPosition(Vector3(1, 2, 3));
    EXPECT_EQ(odd.Step(0.5), kStepContinue);
    EXPECT_EQ(odd.GetPosition().z, 3.0f);
    EXPECT_EQ(odd.rotation, 0.0);
}

} // namespace
