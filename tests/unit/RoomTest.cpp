/*
 * Exercises the eight-sided room: its wall geometry and collisions, its doors, its lights, its
 * stage number and the static shown between stages. The tests set a state through a setter or
 * straight in a field, advance the room with Step in chosen slices of time, and read the fields or
 * the computed shades back. Time passes only through Step, so each duration is checked by counting
 * calls. Sounds are seen through the headless log, and random numbers through the generator that
 * the fixture's services hold.
 */
#include "game/Room.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using RoomTest = WithServices;

// Allows for float rounding, so it suits computed points; fields that must be reset exactly are
// compared with EXPECT_EQ instead.
void ExpectPoint(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST_F(RoomTest, WallsFaceTheCentreFromTheirCompassPoints)
{
    Room room;
    for (int wall = 0; wall < kNumDoors; ++wall) {
        SCOPED_TRACE(wall);
        // Wall 0 stands at 90 degrees, the point (0, 2.4), and numbers run counterclockwise in
        // steps of 45, so wall 2 is at (-2.4, 0). Each normal is the unit vector back to the
        // centre.
        double radians = (90.0 + 45.0 * wall) * M_PI / 180.0;
        Vector3 point = room.wallPoints[wall];
        Vector3 normal = room.wallNormals[wall];
        EXPECT_NEAR(point.x, 2.4 * std::cos(radians), 1e-3);
        EXPECT_NEAR(point.y, 2.4 * std::sin(radians), 1e-3);
        EXPECT_NEAR(normal.x, -std::cos(radians), 1e-4);
        EXPECT_NEAR(normal.y, -std::sin(radians), 1e-4);
        EXPECT_EQ(point.z, 0.0f);
    }
    // The corner ring nearly closes on itself.
    EXPECT_NEAR(room.wallVectors[8].x, room.wallVectors[0].x, 0.01);
    // The ninth vector is close to the first but no copy of it; this holds the small gap in place.
    EXPECT_NE(room.wallVectors[8].x, room.wallVectors[0].x);
}

TEST_F(RoomTest, WallCollisionPullsBackOrRefuses)
{
    struct Case {
        Vector3 destination;
        bool sliding;
        int isBullet;
        bool hit;
        Vector3 result;
    };
    // A hit without sliding must hand back exactly this point, so it differs from every
    // destination in the table.
    const Vector3 from(0.5f, -0.25f, 0.0f);
    const Case cases[] = {
        {Vector3(2.3f, 0, 0), true, 0, true, Vector3(2.2f, 0, 0)},
        {Vector3(2.3f, 0, 0), false, 0, true, from},
        {Vector3(2.0f, 2.0f, 0.7f), true, 0, true, Vector3(1.349468f, 1.349468f, 0.7f)},
        {Vector3(-2.0f, -2.0f, 0), true, 0, true, Vector3(-1.349468f, -1.349468f, 0)},
        {Vector3(0, -2.6f, 0), true, 0, true, Vector3(0, -2.2f, 0)},
        // The test is strictly beyond 2.21, the pull back to 2.2.
        {Vector3(2.21f, 0, 0), true, 0, false, Vector3(2.21f, 0, 0)},
        {Vector3(2.211f, 0, 0), true, 0, true, Vector3(2.2f, 0, 0)},
        {Vector3(1.0f, -1.5f, 0), true, 0, false, Vector3(1.0f, -1.5f, 0)},
        {Vector3(1.0f, -1.5f, 0), false, 0, false, Vector3(1.0f, -1.5f, 0)},
        // Bullets must be 1.5 further out; the pull back is not widened.
        {Vector3(3.0f, 0, 0), false, 1, false, Vector3(3.0f, 0, 0)},
        {Vector3(2.5f, 2.0f, 0), false, 1, false, Vector3(2.5f, 2.0f, 0)},
        {Vector3(3.8f, 0, 0), false, 1, true, from},
        {Vector3(3.8f, 0, 0), true, 1, true, Vector3(2.2f, 0, 0)},
    };
    Room room;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.destination.x << ", " << c.destination.y
                                        << " sliding " << c.sliding << " bullet " << c.isBullet);
        // WallCollision writes its answer through the pointer, so it gets a copy and the table
        // stays constant.
        Vector3 destination = c.destination;
        EXPECT_EQ(room.WallCollision(from, &destination, c.sliding, c.isBullet), c.hit);
        ExpectPoint(destination, c.result);
    }
}

TEST_F(RoomTest, APointTestedAgainstItselfStaysPut)
{
    // How an enemy asks whether it still stands in a doorway.
    Room room;
    // The same variable is passed as start and destination. 2.6 lies beyond the 2.21 limit, so it
    // is a hit, and refusing the move writes the start back over itself. With sliding the point
    // would be pulled in to 2.2 instead.
    Vector3 doorway(0, 2.6f, 0);
    EXPECT_TRUE(room.WallCollision(doorway, &doorway, false, 0));
    ExpectPoint(doorway, Vector3(0, 2.6f, 0));
}

TEST_F(RoomTest, DoorsSlideInAThirdOfASecond)
{
    const float frame = 1.0f / 60.0f;
    Room room;
    room.OpenDoor(3);
    EXPECT_EQ(headless::PlayedSoundIds(), std::vector<int>{kSndDoorUp});
    EXPECT_TRUE(room.GetDoorState(3));
    // Twenty frames of 1/60 second make the third of a second a door needs to rise from 0 to 1.
    for (int i = 0; i < 20; ++i)
        room.Step(frame);
    EXPECT_FLOAT_EQ(room.doorPosition[3], 1.0f);
    EXPECT_FALSE(room.GetDoorState(2));

    // Requested shut, it counts as open until it is all but down.
    room.CloseDoor(3);
    // The door comes down as fast as it went up: after 19 frames a twentieth of the way is left
    // and it still counts as open, and the next frame shuts it.
    for (int i = 0; i < 19; ++i) {
        room.Step(frame);
        EXPECT_TRUE(room.GetDoorState(3)) << "frame " << i;
    }
    room.Step(frame);
    EXPECT_FALSE(room.GetDoorState(3));
    // Compared exactly, so the step that lands must leave a true zero and not a rounding
    // remainder.
    EXPECT_EQ(room.doorPosition[3], 0.0f);
    // Still the one sound from opening; closing adds none.
    EXPECT_EQ(headless::PlayedSoundIds().size(), 1u);
}

TEST_F(RoomTest, DoorNumbersOutsideTheEightAreIgnored)
{
    Room room;
    for (int door : {-1, 8, 9}) {
        room.OpenDoor(door);
        EXPECT_FALSE(room.GetDoorState(door));
        room.CloseDoor(door);
    }
    // Half a second is longer than a full slide, so a door wrongly set moving would show in the
    // loop below.
    room.Step(0.5f);
    EXPECT_TRUE(headless::PlayedSoundIds().empty());
    for (int door = 0; door < kNumDoors; ++door) {
        EXPECT_FALSE(room.doors[door]);
        EXPECT_EQ(room.doorPosition[door], 0.0f);
    }
}

TEST_F(RoomTest, PulseFollowsThePhase)
{
    struct Case {
        double phase;
        float top;
        float bottom;
    };
    // The top light follows (1 + cos phase) / 2 and the bottom light stays in the upper half, 0.5
    // + top / 2. At a phase of pi / 2 that gives 0.5 and 0.75.
    const Case cases[] = {{0.0, 1.0f, 1.0f}, {M_PI, 0.0f, 0.5f}, {M_PI / 2, 0.5f, 0.75f}};
    for (const Case& c : cases) {
        Room room;
        room.SetLightState(kLightsPulse);
        // Set after SetLightState, which can put the phase back to 0, as the fade-out test shows.
        room.redLightPosition = c.phase;
        // A step of no time works out the lights again without moving the phase on.
        room.Step(0.0f);
        for (float component : {room.topLightVector.x, room.topLightVector.y, room.topLightVector.z})
            EXPECT_NEAR(component, c.top, 1e-6) << "phase " << c.phase;
        for (float component : {room.bottomLightVector.x, room.bottomLightVector.y, room.bottomLightVector.z})
            EXPECT_NEAR(component, c.bottom, 1e-6) << "phase " << c.phase;
    }
}

TEST_F(RoomTest, FadeOutDarkensForOneAndAHalfSecondsThenSweepsTheSiren)
{
    const float step = 0.05f;
    Room room;
    room.SetLightState(kLightsPulse);
    // Lets the pulse run on first, so that the zero phase checked below comes from the change of
    // state.
    room.Step(0.3f);
    room.SetLightState(kLightsFadeOut);
    EXPECT_EQ(room.redLightPosition, 0.0);

    // 29 steps of 0.05 make 1.45 seconds, just short of the end; the thirtieth reaches 1.5 and
    // changes the state.
    for (int i = 0; i < 29; ++i) {
        room.Step(step);
        ASSERT_EQ(room.lightState, kLightsFadeOut) << "step " << i;
    }
    // Black well before the end, and still falling: GL clamps it.
    EXPECT_LT(room.topLightVector.x, 0.0f);
    EXPECT_LT(room.bottomLightVector.z, 0.0f);

    room.Step(step);
    EXPECT_EQ(room.lightState, kLightsSiren);
    EXPECT_EQ(room.redLightPosition, 0.0);

    // The beam turns 5 radians a second, so 0.2 seconds bring it to an angle of 1. The siren gives
    // top and bottom the same direction vector.
    room.Step(0.2f);
    ExpectPoint(room.topLightVector, Vector3(std::cos(1.0f), std::sin(1.0f), 0));
    ExpectPoint(room.bottomLightVector, room.topLightVector);
}

TEST_F(RoomTest, StaticizeMovesToTheNextStageAndShowsHalfASecond)
{
    struct Case {
        int level;
        int next;
    };
    for (const Case& c : {Case{5, 0}, Case{2, 3}, Case{0, 1}}) {
        Room room;
        room.SetLevel(c.level);
        room.Staticize();
        EXPECT_EQ(room.GetLevel(), c.next);
        // 0.125 is exact in binary, so four steps add up to exactly 0.5. The static is still on at
        // that point and goes off only on the step past it.
        for (int i = 0; i < 4; ++i) {
            room.Step(0.125f);
            EXPECT_EQ(room.staticState, 1) << "step " << i;
        }
        room.Step(0.125f);
        EXPECT_EQ(room.staticState, 0);
    }
}

TEST_F(RoomTest, SetLevelKeepsTheStageAmongTheSix)
{
    struct Case {
        int requested;
        int level;
    };
    // Numbers wrap round modulo six, below zero too: -1 becomes 5, where the % operator alone
    // would leave -1.
    const Case cases[] = {{0, 0}, {5, 5}, {6, 0}, {7, 1}, {-1, 5}, {13, 1}, {-12, 0}};
    Room room;
    for (const Case& c : cases) {
        room.SetLevel(c.requested);
        EXPECT_EQ(room.GetLevel(), c.level) << "requested " << c.requested;
    }
}

TEST_F(RoomTest, SirenLightsTheCornersThatFollowTheBeam)
{
    Room room;
    // Fields are set directly, and with no Step in between the beam stays pointing along x.
    room.lightState = kLightsSiren;
    room.bottomLightVector = Vector3(1, 0, 0);
    // The right-hand corners of walls 0 and 7 take the two directions
    // nearest the beam.
    EXPECT_NEAR(room.ShadesOfWall(0).colorVector.x, 0.92, 0.005);
    EXPECT_NEAR(room.ShadesOfWall(7).colorVector.x, 0.92, 0.005);
    // Corners turned away from the beam come out negative, and the value is passed on without
    // clamping.
    for (int wall = 2; wall <= 5; ++wall)
        EXPECT_LT(room.ShadesOfWall(wall).colorVector.x, 0.0f) << "wall " << wall;

    // The siren is red alone, and it shades foot and top alike.
    WallShades shades = room.ShadesOfWall(1);
    EXPECT_EQ(shades.colorVector.y, 0.0f);
    EXPECT_EQ(shades.colorVector.z, 0.0f);
    ExpectPoint(shades.topColorVector, shades.colorVector);
    ExpectPoint(shades.nextTopColorVector, shades.colorVector);
}

TEST_F(RoomTest, OtherLightsShadeTheFootAndTopOfEveryWall)
{
    Room room;
    room.lightState = kLightsPulse;
    room.topLightVector = Vector3(0.2f, 0.2f, 0.2f);
    room.bottomLightVector = Vector3(0.6f, 0.6f, 0.6f);
    for (int wall = 0; wall < kNumDoors; ++wall) {
        WallShades shades = room.ShadesOfWall(wall);
        ExpectPoint(shades.colorVector, room.bottomLightVector);
        ExpectPoint(shades.nextColorVector, room.bottomLightVector);
        ExpectPoint(shades.topColorVector, room.topLightVector);
        ExpectPoint(shades.nextTopColorVector, room.topLightVector);
    }
}

TEST_F(RoomTest, StaticOffsetTakesOneRandomNumberPerDraw)
{
    // Every draw takes its number, static or not, so a replayed game draws
    // the same numbers for play whatever the screen showed.
    Randomizer& rand = *services.rand;
    rand.Seed(77);
    rand.Rand(100);  // taken by the first draw below
    int second = rand.Rand(100);
    int third = rand.Rand(100);

    rand.Seed(77);
    // The room is built after seeding, so this also shows that building it takes no random number;
    // one taken here would shift the values below.
    Room room;
    EXPECT_EQ(room.StaticOffset(), 0.0);
    room.Staticize();
    EXPECT_DOUBLE_EQ(room.StaticOffset(), second / 100.0);
    // Getting the third number next proves that the two draws took exactly one each.
    EXPECT_EQ(rand.Rand(100), third);
}

} // namespace
