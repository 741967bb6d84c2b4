#include "game/Facing.h"
#include "game/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FacingTest, EightSectorsRoundTheCompass)
{
    struct Case {
        float x;
        float y;
        int sector;
    };
    const Case cases[] = {
        {0, -1, 0}, {1, -1, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}, {-1, 1, 5}, {-1, 0, 6}, {-1, -1, 7},
        // Sector edges lie half-way between the compass points.
        {1, -0.41f, 2}, {1, -0.42f, 1}, {-0.42f, -1, 7}, {-0.40f, -1, 0},
        // An upright vector faces by y whatever the sign of its zero x, and
        // a zero vector faces the viewer.
        {-0.0f, 1, 4}, {-0.0f, -1, 0}, {0, 0, 0}, {-0.0f, 0, 0}, {-0.0f, -0.0f, 0},
        {1e-30f, 1, 4}, {-1e-30f, 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacingSector(c.x, c.y), c.sector) << c.x << ", " << c.y;
}

TEST(FacingTest, ShotRotationUsesTheOneArgumentArcTangent)
{
    EXPECT_NEAR(ShotRotation(1, 0), 90.0, 1e-9);
    EXPECT_NEAR(ShotRotation(-1, 0), 90.0, 1e-9);
    EXPECT_NEAR(ShotRotation(1, 1), 135.0, 0.01);
    // Opposite aims share a heading; the caller adds the half turn.
    EXPECT_NEAR(ShotRotation(-1, -1), 135.0, 0.01);
    EXPECT_NEAR(ShotRotation(0, 1), 180.0, 0.01);
    EXPECT_FALSE(std::isnan(ShotRotation(0, 0)));
}

TEST(SpriteTest, AxesComeFromTheModelViewRowsAndSpanTheCorners)
{
    // Column order: element [column * 4 + row].
    float modelView[16] = {};
    modelView[0] = 0.6f;   // right.x
    modelView[4] = 0.8f;   // right.y
    modelView[1] = -0.8f;  // up.x
    modelView[5] = 0.6f;   // up.y
    modelView[10] = 1.0f;
    modelView[12] = 7.0f;  // a translation plays no part
    SpriteAxes axes = SpriteAxesOf(modelView);
    EXPECT_EQ(axes.right.x, 0.6f);
    EXPECT_EQ(axes.right.y, 0.8f);
    EXPECT_EQ(axes.up.x, -0.8f);
    EXPECT_EQ(axes.up.z, 0.0f);

    SpriteCorners corners = BillboardCorners(Vector3(1, 1, 1), axes, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(corners.upperLeft.x, 1 - 0.8f - 0.3f);
    EXPECT_FLOAT_EQ(corners.upperLeft.y, 1 + 0.6f - 0.4f);
    EXPECT_FLOAT_EQ(corners.lowerRight.x, 1 + 0.8f + 0.3f);
    EXPECT_FLOAT_EQ(corners.lowerRight.y, 1 - 0.6f + 0.4f);
    EXPECT_FLOAT_EQ(corners.upperRight.z, 1.0f);
}

} // namespace
