#include "frontend/GameState.h"
#include "support/GLTest.h"

#include <cstdlib>

namespace {

// Every front-end screen drawn for real: no GL error, and the colour it
// should have where nothing but its background shows.
class MenuScreens : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        game->titleCamera.PositionCamera(0, 0, 3, 0, 0, 0, 0, 1, 0);
    }
};

TEST_F(MenuScreens, EveryScreenDrawsItsBackground)
{
    enum { kYellow, kRed, kBlack };
    const struct {
        int state;
        double t;
        int x, y; // a pixel only the background covers
        int colour;
    } cases[] = {
        {kStateWarning, 2.0, 5, 5, kBlack},
        {kStateSplash1, 4.0, 5, 5, kYellow},
        {kStateSplash2, 4.0, 5, 5, kYellow},
        {kStateSplash3, 4.0, 5, 5, kYellow},
        {kStateTitleMenu, 4.0, 790, 300, kYellow},
        {kStateStory, 1.0, 790, 590, kYellow},
        {kStateCredits, 2.0, 790, 300, kRed},
        {kStateUnlocked, 2.0, 5, 5, kRed},
        {kStateHiscores, 2.0, 790, 590, kYellow},
        {kStateNameEntry, 2.0, 790, 590, kYellow},
        {kStateOptions, 2.0, 790, 590, kYellow},
        {kStateControls, 2.0, 790, 590, kYellow},
        {kStateAwaitKey, 2.0, 790, 590, kYellow},
        {kStateCharacterStage, 2.0, 790, 590, kYellow},
        {kStateNewGame, 0.0, 400, 300, kYellow},
        {kStateQuit, 0.0, 400, 300, kYellow},
        // Each settings screen comes up out of red.
        {kStateOptions, 0.0, 790, 590, kRed},
    };
    game->highScores->InsertHighScoreWithBuffer(100); // for the name entry
    game->controlToChange = 0;
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); // nothing left over from the set-up
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.t);
        game->gameState = c.state;
        game->titleAnimationTimer = c.t;
        game->DrawApplication();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        unsigned char p[3] = {0, 0, 0};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(c.x, 599 - c.y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
        const unsigned char expected[3][3] = {{255, 229, 0}, {255, 0, 0}, {0, 0, 0}};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p[i], expected[c.colour][i], 3) << "channel " << i;
    }
}

TEST_F(MenuScreens, TitleHoldsItsTimerAtFive)
{
    game->gameState = kStateTitleMenu;
    game->titleAnimationTimer = 7.25;
    game->DrawApplication();
    EXPECT_DOUBLE_EQ(game->titleAnimationTimer, 5.0);
}

} // namespace
