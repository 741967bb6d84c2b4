/*
 * Checks the motion, fading and hit shapes of bullets, flames, laser beams and rail puffs on their
 * own, with no game running. Each test steps its object by hand with chosen times and compares the
 * result with worked-out numbers. The laser's corners are read only after a Step, once width,
 * position and rotation are set.
 */
#include "game/Bullet.h"
#include "game/Laser.h"
#include "game/Railtrail.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(BulletTest, MovesSevenTimesItsVelocityAndCountsDownItsLife)
{
    Bullet bullet;
    bullet.SetPosition(Vector3(0.5f, 0.5f, 0.25f));
    bullet.SetVelocity(Vector3(1, -2, 0));
    bullet.SetLifeTime(100.0);
    // 7 * 1 * 0.1 moves x by 0.7 to 1.2, and 7 * -2 * 0.1 moves y by -1.4 to -0.9.
    bullet.Step(0.1);
    EXPECT_NEAR(bullet.GetPosition().x, 1.2, 1e-5);
    EXPECT_NEAR(bullet.GetPosition().y, -0.9, 1e-5);
    EXPECT_EQ(bullet.GetPosition().z, 0.25f);
    EXPECT_DOUBLE_EQ(bullet.GetLifeTime(), 99.9);
}

TEST(BulletTest, FlameGrowsAndFadesOverItsQuarterSecond)
{
    struct Case {
        double life;
        double halfSize;
        double alpha;
    };
    // The half size is 0.05 plus the time already burnt and the alpha is 0.5 plus the life left,
    // so 0.125 gives 0.175 and 0.625.
    const Case cases[] = {{0.25, 0.05, 0.75}, {0.125, 0.175, 0.625}, {0.0, 0.3, 0.5}};
    Bullet flame;
    flame.MakeFlame();
    for (const Case& c : cases) {
        flame.SetLifeTime(c.life);
        EXPECT_NEAR(flame.FlameHalfSize(), c.halfSize, 1e-12) << c.life;
        EXPECT_NEAR(flame.FlameAlpha(), c.alpha, 1e-12) << c.life;
    }
}

// Whether a point lies inside (or on) the counter-clockwise quad a-b-c-d,
// the way the enemies test the beam.
bool InsideBeam(const Laser& laser, Vector3 point)
{
    Vector3 corners[4] = {laser.GetA(), laser.GetB(), laser.GetC(), laser.GetD()};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = corners[i];
        Vector3 q = corners[(i + 1) % 4];
        // The cross product of the edge and the line to the point is negative when the point lies
        // to the right of the edge, which is outside for counter-clockwise corners. Zero, on the
        // edge, counts as inside.
        if ((point.y - p.y) * (q.x - p.x) - (point.x - p.x) * (q.y - p.y) < 0.0f)
            return false;
    }
    return true;
}

float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

TEST(LaserTest, HitQuadIsTheBeamWidenedByAMarginAndFiveLong)
{
    const double width = 0.1;
    for (double rotation : {0.0, 90.0, 200.0, -45.0}) {
        SCOPED_TRACE(rotation);
        Laser laser;
        laser.SetWidth(width);
        laser.SetLifeTime(0.25);
        laser.SetPosition(Vector3(0.5f, -0.3f, 0.25f));
        laser.SetRotation(rotation);
        // A step of no time works out the corners and leaves the life at its full 0.25, where the
        // beam has its whole width.
        laser.Step(0.0);

        EXPECT_NEAR(Distance(laser.GetA(), laser.GetB()), 2 * (width + 0.15), 1e-4);
        EXPECT_NEAR(Distance(laser.GetB(), laser.GetC()), 5.0, 1e-4);
        EXPECT_NEAR(Distance(laser.GetD(), laser.GetA()), 5.0, 1e-4);
        EXPECT_EQ(laser.GetA().z, 0.0f);
        EXPECT_EQ(laser.GetC().z, 0.0f);

        // The beam runs along local +y of its rotation.
        double heading = (rotation + 90.0) * M_PI / 180.0;
        auto along = [&](double distance, double across) {
            return Vector3(static_cast<float>(0.5 + distance * std::cos(heading) - across * std::sin(heading)),
                           static_cast<float>(-0.3 + distance * std::sin(heading) + across * std::cos(heading)),
                           0.0f);
        };
        EXPECT_TRUE(InsideBeam(laser, along(0.1, 0.0)));
        EXPECT_TRUE(InsideBeam(laser, along(4.9, 0.0)));
        // The half width is 0.1 + 0.15 = 0.25, so 0.24 is in and 0.26 is out; the length of 5 is
        // tried in the same way at 4.9 and 5.1.
        EXPECT_TRUE(InsideBeam(laser, along(2.0, 0.24)));
        EXPECT_FALSE(InsideBeam(laser, along(5.1, 0.0)));
        EXPECT_FALSE(InsideBeam(laser, along(2.0, 0.26)));
        EXPECT_FALSE(InsideBeam(laser, along(-0.1, 0.0)));
    }
}

TEST(LaserTest, SpentBeamRestsAtZeroAtHalfWidth)
{
    Laser laser;
    laser.SetWidth(0.2);
    laser.SetLifeTime(0.25);
    laser.Step(0.1);
    // With 0.15 s left, the position is twice that, 0.3. The half width fits width / (2 - 2 *
    // position): here 0.2 / 1.4, the full width at 0.5 and half of it at 0.
    EXPECT_NEAR(laser.texPosition, 0.3, 1e-12);
    EXPECT_NEAR(laser.HalfWidth(), 0.2 / 1.4, 1e-12);

    // Longer than the 0.15 s left, so the life must stop at zero instead of going negative.
    laser.Step(0.5);
    EXPECT_EQ(laser.GetLifeTime(), 0.0);
    EXPECT_EQ(laser.texPosition, 0.0);
    EXPECT_NEAR(Distance(laser.GetA(), laser.GetB()), 2 * (0.1 + 0.15), 1e-4);
}

TEST(RailtrailTest, PuffLivesOneSecond)
{
    Railtrail puff;
    EXPECT_FALSE(puff.IsDead());
    // 0.125 is exact in binary, so eight steps make exactly 1.0 and no rounding blurs the last
    // one.
    for (int i = 0; i < 7; ++i)
        puff.Step(0.125);
    EXPECT_FALSE(puff.IsDead());
    puff.Step(0.125);
    EXPECT_TRUE(puff.IsDead());
}

} // namespace
