#include "GLRecord.h"

#include "engine/ResourceTables.h"
#include "engine/TextureMgr.h"
#include "game/GameTypes.h"
#include "game/Grenade.h"

#include <gtest/gtest.h>

namespace {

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
        const glrecord::Sphere& fire = log.spheres[0];
        const glrecord::Sphere& smoke = log.spheres[1];

        EXPECT_EQ(fire.texture, textures.GetTexture(kTexFire));
        EXPECT_NEAR(fire.radius, c.fireRadius, 1e-9);
        EXPECT_FLOAT_EQ(fire.colour.r, c.fire);
        EXPECT_FLOAT_EQ(fire.colour.g, c.fire);
        EXPECT_FLOAT_EQ(fire.colour.b, c.fire);
        EXPECT_FLOAT_EQ(fire.colour.a, c.fire);

        EXPECT_EQ(smoke.texture, textures.GetTexture(kTexSmoke));
        EXPECT_NEAR(smoke.radius, c.smokeRadius, 1e-9);
        EXPECT_FLOAT_EQ(smoke.colour.r, c.smoke);
        EXPECT_FLOAT_EQ(smoke.colour.g, c.smoke);
        EXPECT_FLOAT_EQ(smoke.colour.b, c.smoke);
        EXPECT_FLOAT_EQ(smoke.colour.a, c.smokeAlpha);

        for (const glrecord::Sphere& ball : log.spheres) {
            EXPECT_EQ(ball.slices, 16);
            EXPECT_EQ(ball.stacks, 16);
            EXPECT_NEAR(ball.centre.x, at.x, 1e-5);
            EXPECT_NEAR(ball.centre.y, at.y, 1e-5);
            EXPECT_NEAR(ball.centre.z, at.z, 1e-5);
            EXPECT_EQ(ball.blendSource, static_cast<GLenum>(GL_SRC_ALPHA));
            EXPECT_EQ(ball.blendDestination, static_cast<GLenum>(GL_ONE));
            EXPECT_FALSE(ball.depthTest);
        }
        // The depth test is back on; the additive blending stays.
        EXPECT_TRUE(glrecord::Enabled(GL_DEPTH_TEST));
        EXPECT_EQ(glrecord::BlendSource(), static_cast<GLenum>(GL_SRC_ALPHA));
        EXPECT_EQ(glrecord::BlendDestination(), static_cast<GLenum>(GL_ONE));
        EXPECT_EQ(glrecord::PushedMatrices(), 0);
    }
}

} // namespace
