#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Video.h"
#include "frontend/GameState.h"
#include "game/Gameworld.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Numbers as the high-score lists and the head-up display draw them, read
// back from a real frame: which columns of the digit row are lit.
class ScoreDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        rand = std::make_unique<Randomizer>(7);
        sounds = std::make_unique<SoundMgr>();
        textures = std::make_unique<TextureMgr>();
        game = std::make_unique<Gameworld>();
        SetVideoAttributes();
        ASSERT_NE(SDL_SetVideoMode(kScreenWidth, kScreenHeight, 0, SDL_OPENGL), nullptr) << SDL_GetError();
        setup_opengl(kScreenWidth, kScreenHeight);
        textures->LoadGLTextures(kNumTextures, kTextureTable);
    }

    void TearDown() override
    {
        game.reset();
        textures.reset();
        sounds.reset();
        rand.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Draws one score in white on black in the menus' frame, its units
    // digit at (250, 10), and returns the lit columns of rows 10 to 42.
    std::vector<bool> LitColumns(int score, int mode)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 800, 600, 0, 1, 1024);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -3);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1, 1, 1, 1);
        glBindTexture(GL_TEXTURE_2D, textures->GetTexture(kTexFont));
        game->DrawScore(score, mode, Vector3(250, 10, 0));
        glFinish();

        std::vector<unsigned char> rgb(800 * 600 * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        std::vector<bool> lit(800, false);
        for (int y = 10; y < 42; ++y) {
            int row = 599 - y; // GL rows run from the bottom
            for (int x = 0; x < 800; ++x)
                lit[x] = lit[x] || rgb[(row * 800 + x) * 3] > 128;
        }
        return lit;
    }

    static bool AnyLit(const std::vector<bool>& lit, int from, int to)
    {
        for (int x = from; x < to; ++x)
            if (lit[x])
                return true;
        return false;
    }

    std::unique_ptr<Randomizer> rand;
    std::unique_ptr<SoundMgr> sounds;
    std::unique_ptr<TextureMgr> textures;
    std::unique_ptr<Gameworld> game;
};

TEST_F(ScoreDraw, DigitsRunLeftwardFromTheUnitsWithoutLeadingZeros)
{
    const struct {
        int score;
        int mode;
        int left;                // nothing lit left of this
        std::vector<int> slots;  // left edges that hold a glyph
    } cases[] = {
        {0, kStateNewGame, 250, {250}},
        {12345, kStateNewGame, 130, {250, 220, 190, 160, 130}},
        {123456789, kStateNewGame, 40, {250, 40}}, // only the last eight digits
        // 2:13:45 in hundredths: minutes, colon, seconds, colon, hundredths.
        {13345, kStateSurvival, 102, {250, 220, 198, 178, 148, 126, 102}},
        {0, kStateSurvival, 102, {250, 220, 178, 148, 102}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " mode " << c.mode);
        std::vector<bool> lit = LitColumns(c.score, c.mode);
        EXPECT_FALSE(AnyLit(lit, 0, c.left - 2));
        EXPECT_FALSE(AnyLit(lit, 284, 800));
        for (int left : c.slots)
            EXPECT_TRUE(AnyLit(lit, left, left + 32)) << "slot at " << left;
    }
}

} // namespace
