/*
 * Steps a single Powerup by hand and checks its hop, its landing, its lifetime and its two
 * blinking pictures. Step reports through its result whether the pick-up goes on, has just landed
 * or must be removed, so the tests follow that value as well as the position.
 */
#include "game/Powerup.h"

#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(PowerupTest, HopsToAboutOneUnitAndLandsAtAnEighthASecondLater)
{
    const double frame = 1.0 / 60.0;
    Powerup pickup;
    pickup.SetVelocity(Vector3(0.3f, 0, 0));
    pickup.Chuck();
    float highest = 0.0f;
    int steps = 0;
    int result = kStepContinue;
    // The limit of 600 steps, ten seconds, ends the loop if the pick-up never lands.
    while (result == kStepContinue && steps < 600) {
        result = pickup.Step(frame);
        highest = std::max(highest, pickup.GetPosition().z);
        ++steps;
        // Still rising below the resting height, it is never stopped.
        if (steps == 1) {
            EXPECT_LT(pickup.GetPosition().z, 0.125f);
        }
    }
    EXPECT_EQ(result, kStepEvent);
    // A peak of 1 and a flight of one second fit a launch at 4 against a pull of 8: 16 / (2 x 8) =
    // 1 and 2 x 4 / 8 = 1.
    EXPECT_NEAR(highest, 1.0, 0.05);
    EXPECT_NEAR(steps * frame, 1.0, 0.02);
    EXPECT_EQ(pickup.GetPosition().z, 0.125f);
    EXPECT_NEAR(pickup.GetPosition().x, 0.3, 0.01);
    EXPECT_EQ(pickup.velocity.x, 0.0f);
    EXPECT_EQ(pickup.velocity.z, 0.0f);

    // Resting, it lands again every second step and stays where it is.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pickup.Step(frame), i % 2 == 0 ? kStepContinue : kStepEvent) << i;
        EXPECT_NEAR(pickup.GetPosition().z, 0.125f, 0.001f);
    }
}

TEST(PowerupTest, VanishesSixSecondsAfterItAppears)
{
    Powerup pickup;
    // 47 steps make 5.875 seconds, and the next one reaches 6 exactly.
    for (int i = 0; i < 47; ++i)
        ASSERT_NE(pickup.Step(0.125), kStepRemove) << i;
    EXPECT_EQ(pickup.Step(0.125), kStepRemove);
}

TEST(PowerupTest, BlinksBetweenTheTwoPicturesOfItsColumn)
{
    struct Case {
        int type;
        float u;
    };
    // The type picks a column 0.125 wide, so u 0.25 is the third column and 0.875 the eighth.
    const Case cases[] = {{kPowerupSpread, 0.0f}, {kPowerupRailGun, 0.25f}, {kPowerupOneUp, 0.875f}};
    SpriteAxes flat;
    flat.right = Vector3(1, 0, 0);
    flat.up = Vector3(0, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Powerup pickup;
        pickup.SetType(c.type);
        pickup.SetPosition(Vector3(1, 1, 0.125f));
        SpriteQuad a = pickup.PictureQuad(flat, 0);
        SpriteQuad b = pickup.PictureQuad(flat, 1);
        // Lower left first: A over v 0 to 0.125, B under it.
        EXPECT_FLOAT_EQ(a.u[0], c.u);
        EXPECT_FLOAT_EQ(a.v[0], 0.125f);
        EXPECT_FLOAT_EQ(a.u[2], c.u + 0.125f);
        EXPECT_FLOAT_EQ(a.v[2], 0.0f);
        EXPECT_FLOAT_EQ(b.v[0], 0.25f);
        EXPECT_FLOAT_EQ(b.v[2], 0.125f);
        // A 0.25 square centred 0.125 below the pick-up, B a hair above A.
        EXPECT_FLOAT_EQ(a.vertex[0].x, 0.875f);
        EXPECT_FLOAT_EQ(a.vertex[0].y, 0.75f);
        EXPECT_FLOAT_EQ(a.vertex[2].x, 1.125f);
        EXPECT_FLOAT_EQ(a.vertex[2].y, 1.0f);
        // The small lift in z keeps the two pictures from lying in the same plane.
        EXPECT_NEAR(b.vertex[1].z - a.vertex[1].z, 0.001, 1e-6);
    }

    Powerup pickup;
    pickup.lifeTime = M_PI / 15.0;  // sin(7.5 x life) = 1: only B shows
    EXPECT_NEAR(pickup.Blink(), 1.0, 1e-9);
}

} // namespace
