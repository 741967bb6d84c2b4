/*
 * Sets up single gibs and decals, steps them by fixed times and checks texture cell, tint, speed,
 * height and remaining life. SetGibType draws random numbers and writes the height, vertical speed
 * and life itself, so a test that needs exact motion overwrites those fields afterwards. Tests
 * that check the draws themselves seed the generator, repeat the draws and seed it again.
 */
#include "game/Decal.h"
#include "game/Gib.h"

#include "engine/Randomizer.h"
#include "game/GameTypes.h"
#include "support/Services.h"

#include <gtest/gtest.h>

namespace {

using GibTest = WithServices;
using DecalTest = WithServices;

TEST_F(GibTest, EachTypeCutsItsCellAndLife)
{
    struct Case {
        int type;
        bool scorched;
        bool vask;
        double u;  // < 0: a head, whose column follows its facing
        double v;
        double life;
    };
    const Case cases[] = {
        {kGibHead, false, false, -1, 0.75, 2.0},
        {kGibHead, false, true, -1, 0.5, 2.0},
        {kGibPiece1, false, false, 0.375, 0.875, 2.0},
        {kGibPiece2, false, false, 0.25, 0.875, 2.0},
        {kGibPiece3, false, false, 0.25, 0.875, 2.0},
        {kGibPiece4, false, false, 0.0, 0.875, 2.0},
        {kGibPiece5, true, false, 0.125, 0.875, 2.0},
        {kGibPiece1, false, true, 0.375, 0.75, 2.0},
        {kGibSplatter, false, false, 0.5, 0.875, 0.5},
        {kGibSplatter, true, false, 0.875, 0.875, 0.75},
        {kGibSplatter, false, true, 0.5, 0.75, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " scorched " << c.scorched << " vask " << c.vask);
        Gib gib;
        gib.SetPosition(Vector3(1, 1, 1));
        gib.SetGibType(c.type, c.scorched, c.vask);
        // A head's facing is drawn at random, so the expected column is worked out from the angle
        // it got: 200 / 45 is cut to 4, and 4 * 0.125 gives 0.5.
        double u = c.u < 0 ? static_cast<int>(gib.headRotation / 45.0) % 8 * 0.125 : c.u;
        EXPECT_DOUBLE_EQ(gib.textureX, u);
        EXPECT_DOUBLE_EQ(gib.textureY, c.v);
        EXPECT_DOUBLE_EQ(gib.lifeTime, c.life);
        EXPECT_EQ(gib.GetPosition().z, 0.2f);
        EXPECT_EQ(gib.IsScorched(), c.scorched);
        EXPECT_EQ(gib.IsVask(), c.vask);
    }
}

TEST_F(GibTest, SetUpScattersUpwardAndSplattersSpreadSlower)
{
    Randomizer& rand = *services.rand;
    // Repeats the draws SetGibType makes, in its order: two that do not matter here, then the one
    // behind the upward speed. A draw added ahead of it in SetGibType breaks this test.
    rand.Seed(5);
    rand.Rand(360);
    rand.Rand(720);
    int upward = rand.Rand(100);
    rand.Seed(5);

    Gib splatter;
    splatter.SetVelocity(Vector3(2.5f, -5.0f, 9.0f));
    splatter.SetGibType(kGibSplatter, false, false);
    EXPECT_FLOAT_EQ(splatter.GetVelocity().x, 1.0f);
    EXPECT_FLOAT_EQ(splatter.GetVelocity().y, -2.0f);
    // The incoming 9 is dropped for the drawn speed: a draw of 59 gives 34 / 17 = 2, slowed by 2.5
    // to 0.8. The sideways speed is kept and just divided.
    EXPECT_FLOAT_EQ(splatter.GetVelocity().z, (upward - 25) / 17.0f / 2.5f);
}

TEST_F(GibTest, PiecesFallAndBounceSplattersDrift)
{
    struct Case {
        int type;
        float z;
        float vz;
        int result;
        float zAfter;
        float vzAfter;
    };
    const float dt = 0.05f;
    // The height moves with the speed from before gravity is taken off: a piece rising at 1 climbs
    // 1 * 0.05 = 0.05 and then slows to 1 - 0.4 = 0.6. The falling piece reaches -1.4 and leaves
    // the floor at 1.12.
    const Case cases[] = {
        // Falling below the floor height: bounces at 0.0875 with 0.8 of its speed.
        {kGibPiece2, 0.1f, -1.0f, kStepEvent, 0.0875f, (-1.0f - 8 * dt) * -0.8f},
        // Still rising: not bounced, even below the floor height.
        {kGibPiece2, 0.0f, 1.0f, kStepContinue, 0.05f, 1.0f - 8 * dt},
        // A splatter neither falls nor turns.
        {kGibSplatter, 0.1f, -1.0f, kStepEvent, 0.0875f, 0.8f},
        {kGibSplatter, 0.0f, 1.0f, kStepContinue, 0.05f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " z " << c.z << " vz " << c.vz);
        Gib gib;
        gib.SetGibType(c.type, false, false);
        gib.position = Vector3(0, 0, c.z);
        gib.velocity = Vector3(1, 0, c.vz);
        double rotation = gib.rotation;
        EXPECT_EQ(gib.Step(dt), c.result);
        EXPECT_NEAR(gib.GetPosition().z, c.zAfter, 1e-6);
        EXPECT_NEAR(gib.GetVelocity().z, c.vzAfter, 1e-6);
        // A bounce keeps the sideways speed.
        EXPECT_EQ(gib.GetVelocity().x, 1.0f);
        // A piece whose spin is zero keeps its angle, so the expected answer depends on
        // angularVelocity too.
        EXPECT_EQ(gib.rotation != rotation, c.type != kGibSplatter && gib.angularVelocity != 0);
    }
}

TEST_F(GibTest, BouncedSplatterRisesForTheRestOfItsLife)
{
    Gib gib;
    gib.SetGibType(kGibSplatter, false, false);
    gib.position = Vector3(0, 0, 0.1f);
    gib.velocity = Vector3(0, 0, -1.0f);
    int events = 0;
    int result = kStepContinue;
    // The splatter's half second of life ends the loop. Without gravity it leaves the floor at 0.8
    // upward and does not come down again, hence a single event.
    while ((result = gib.Step(0.01)) != kStepRemove)
        events += result == kStepEvent;
    EXPECT_EQ(events, 1);
    EXPECT_GT(gib.GetPosition().z, 0.0875f);
}

TEST_F(GibTest, ScorchedSplatterSpreadsAtThreeTenths)
{
    Gib gib;
    gib.SetGibType(kGibSplatter, true, false);
    gib.position = Vector3(0, 0, 1.0f);
    gib.velocity = Vector3(1.0f, -2.0f, 0.5f);
    gib.Step(0.1);
    // The spread is cut to 1 * 0.1 * 0.3 = 0.03 sideways, while the height takes the full 0.5 *
    // 0.1.
    EXPECT_NEAR(gib.GetPosition().x, 0.03, 1e-6);
    EXPECT_NEAR(gib.GetPosition().y, -0.06, 1e-6);
    EXPECT_NEAR(gib.GetPosition().z, 1.05, 1e-6);
}

TEST_F(GibTest, RunsOutOfLifeWithoutMoving)
{
    Gib gib;
    gib.SetGibType(kGibPiece4, false, false);
    gib.velocity = Vector3(1, 1, 1);
    gib.SetLifeTime(0.25);
    // Steps of 0.125 are exact in binary, so life reaches exactly zero on the second one. Zero
    // already counts as spent, and the removal comes before any movement.
    EXPECT_EQ(gib.Step(0.125), kStepContinue);
    Vector3 before = gib.GetPosition();
    EXPECT_EQ(gib.Step(0.125), kStepRemove);
    EXPECT_EQ(gib.GetPosition().x, before.x);
    EXPECT_EQ(gib.GetPosition().z, before.z);
}

TEST_F(GibTest, HeadTurnsThroughItsEightFacingsAndWraps)
{
    Gib head;
    head.SetGibType(kGibHead, false, false);
    // High up and rising, the head stays clear of the floor during the step. Its angle goes to 350
    // + 100 * 0.2 = 370 and wraps to 10.
    head.position.z = 5.0f;
    head.velocity.z = 10.0f;
    head.headRotation = 350.0;
    head.headAngularVelocity = 100.0;
    head.Step(0.2);
    EXPECT_NEAR(head.headRotation, 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(head.CellU(), 0.0);

    struct Case {
        double rotation;
        double u;
    };
    // Rand(360) can answer 360 itself, which is the first facing again.
    const Case cases[] = {{0, 0.0}, {44.9, 0.0}, {45, 0.125}, {200, 0.5}, {359.9, 0.875}, {360, 0.0}};
    for (const Case& c : cases) {
        head.headRotation = c.rotation;
        EXPECT_DOUBLE_EQ(head.CellU(), c.u) << c.rotation;
    }

    // Other pieces ignore the facing: 200 degrees would give a head 0.5, but this one keeps its
    // own column.
    Gib piece;
    piece.SetGibType(kGibPiece1, false, false);
    piece.headRotation = 200;
    EXPECT_DOUBLE_EQ(piece.CellU(), 0.375);
}

TEST_F(GibTest, TintFollowsTheBodyButScorchedPiecesAreGrey)
{
    struct Case {
        int type;
        bool scorched;
        int color;
        Vector3 tint;
    };
    // Scorching overrides the body's colour on a piece but not on a splatter, which stays red in
    // the last case.
    const Case cases[] = {
        {kGibPiece1, false, 0, Vector3(1, 1, 1)},
        {kGibPiece1, false, 1, Vector3(1, 0, 0)},
        {kGibHead, false, 2, Vector3(0.3f, 0.3f, 1)},
        {kGibPiece3, true, 1, Vector3(0.3f, 0.3f, 0.3f)},
        {kGibSplatter, true, 1, Vector3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        Gib gib;
        gib.SetGibType(c.type, c.scorched, false);
        gib.SetGibColor(c.color);
        Vector3 tint = gib.Tint();
        EXPECT_FLOAT_EQ(tint.x, c.tint.x) << c.type << " " << c.color;
        EXPECT_FLOAT_EQ(tint.y, c.tint.y) << c.type << " " << c.color;
        EXPECT_FLOAT_EQ(tint.z, c.tint.z) << c.type << " " << c.color;
    }
}

TEST_F(DecalTest, MarksLiveTheirTypesTimeAndTurnAtRandom)
{
    Randomizer& rand = *services.rand;
    // Each SetType call draws one angle, so two draws are repeated here, and the second must turn
    // up after the change to kDecalBlast.
    rand.Seed(9);
    int first = rand.Rand(360);
    int second = rand.Rand(360);
    rand.Seed(9);

    Decal decal;
    decal.SetType(kDecalSplat);
    EXPECT_EQ(decal.rotation, first);
    EXPECT_EQ(decal.lifeTime, 2.0);
    decal.SetType(kDecalBlast);
    EXPECT_EQ(decal.rotation, second);
    EXPECT_EQ(decal.lifeTime, 20.0);

    // 159 * 0.125 = 19.875 leaves an eighth of a second of the 20; one more step brings the life
    // to exactly zero, which counts as dead.
    for (int i = 0; i < 159; ++i)
        decal.Step(0.125);
    EXPECT_FALSE(decal.IsDead());
    decal.Step(0.125);
    EXPECT_TRUE(decal.IsDead());
}

} // namespace
