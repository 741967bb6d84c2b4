#include "frontend/GameState.h"
#include "support/GLTest.h"

#include <vector>

namespace {

// Numbers as the high-score lists and the head-up display draw them, read
// back from a real frame: which columns of the digit row are lit.
class ScoreDraw : public GLTest {
protected:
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
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        Frame frame = ReadFrame();
        std::vector<bool> lit(800, false);
        for (int y = 10; y < 42; ++y)
            for (int x = 0; x < 800; ++x)
                lit[x] = lit[x] || frame.At(x, y)[0] > 128;
        return lit;
    }

    static bool AnyLit(const std::vector<bool>& lit, int from, int to)
    {
        for (int x = from; x < to; ++x)
            if (lit[x])
                return true;
        return false;
    }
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
