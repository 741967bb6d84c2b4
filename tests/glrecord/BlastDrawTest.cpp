#include "GLRecord.h"

#include "engine/ResourceTables.h"
#include "engine/TextureMgr.h"
#include "game/GameTypes.h"
#include "game/Grenade.h"

#include <gtest/gtest.h>

namespace {

// One ball of a blast at `at`: 16 by 16, additive, over everything.
void ExpectBall(const glrecord::Sphere& ball, Vector3 at, GLuint texture, double radius, float shade, float alpha)
{
    EXPECT_EQ(ball.texture, texture);
    EXPECT_NEAR(ball.radius, radius, 1e-9);
    EXPECT_FLOAT_EQ(ball.colour.r, shade);
    EXPECT_FLOAT_EQ(ball.colour.g, shade);
    EXPECT_FLOAT_EQ(ball.colour.b, shade);
    EXPECT_FLOAT_EQ(ball.colour.a, alpha);
    EXPECT_EQ(ball.slices, 16);
    EXPECT_EQ(ball.stacks, 16);
    EXPECT_NEAR(ball.centre.x, at.x, 1e-5);
    EXPECT_NEAR(ball.centre.y, at.y, 1e-5);
    EXPECT_NEAR(ball.centre.z, at.z, 1e-5);
    EXPECT_EQ(ball.blendSource, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(ball.blendDestination, static_cast<GLenum>(GL_ONE));
    EXPECT_FALSE(ball.depthTest);
}

// Each blast is a fireball inside a ball of smoke, drawn additively over
// everything: with e the seconds it has lasted, the fire's colour and
// radius and the smoke's shade, alpha and radius.
TEST(BlastDraw, EachBlastIsAFireballInsideABallOfSmoke)
{
    TextureMgr textures;
    const struct {
        const char* name;
        int state;
        double e;
        float fire;
        double fireRadius;
        float smoke, smokeAlpha;
        double smokeRadius;
    } cases[] = {
        {"grenade, fresh", kGrenadeExploding, 0.0, 1.0f, 1.0, 0.5f, 1.0f, 1.0},
        {"grenade, a quarter second on", kGrenadeExploding, 0.25, 0.75f, 0.925, 0.375f, 0.75f, 1.25},
        {"small blast, fresh", kGrenadeSmallBlast, 0.0, 1.0f, 0.3, 0.5f, 1.0f, 0.3},
        {"small blast, a quarter second on", kGrenadeSmallBlast, 0.25, 0.75f, 0.15, 0.25f, 0.5f, 0.45},
        {"mine blast, fresh", kGrenadeMineBlast, 0.0, 1.0f, 0.6, 0.5f, 1.0f, 0.6},
        {"mine blast, a quarter second on", kGrenadeMineBlast, 0.25, 0.75f, 0.45, 0.25f, 0.5f, 0.9},
        {"big blast, fresh", kGrenadeBigBlast, 0.0, 1.0f, 0.65, 0.5f, 1.0f, 0.65},
        {"big blast, a quarter second on", kGrenadeBigBlast, 0.25, 0.5f, 0.5, 0.25f, 0.5f, 0.975},
    };
    const Vector3 at(0.5f, -1.25f, 0.1f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grenade blast;
        blast.SetPosition(at);
        blast.SetState(c.state);
        if (c.e > 0.0) {
            ASSERT_EQ(blast.Step(c.e), kStepContinue);
        }

        glrecord::Reset();
        glEnable(GL_DEPTH_TEST); // as the scene leaves it
        blast.Draw();

        const glrecord::Log& log = glrecord::Recorded();
        EXPECT_TRUE(log.primitives.empty());
        ASSERT_EQ(log.spheres.size(), 2u);
        ExpectBall(log.spheres[0], at, textures.GetTexture(kTexFire), c.fireRadius, c.fire, c.fire);
        ExpectBall(log.spheres[1], at, textures.GetTexture(kTexSmoke), c.smokeRadius, c.smoke, c.smokeAlpha);

        // The depth test is back on; the additive blending stays.
        EXPECT_TRUE(glrecord::Enabled(GL_DEPTH_TEST));
        EXPECT_EQ(glrecord::BlendSource(), static_cast<GLenum>(GL_SRC_ALPHA));
        EXPECT_EQ(glrecord::BlendDestination(), static_cast<GLenum>(GL_ONE));
        EXPECT_EQ(glrecord::PushedMatrices(), 0);
    }
}

} // namespace
