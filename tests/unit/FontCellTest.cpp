/*
 * Checks how a character picks its cell in the font, with both letter cases sharing cells, and
 * where each glyph's left edge falls along a line.
 */
#include "engine/FontCell.h"

#include <gtest/gtest.h>

namespace {

TEST(FontCell, CharacterMap)
{
    struct Case {
        unsigned char c;
        int cell;
    };
    const Case cases[] = {
        {'0', 0},  {'9', 9},  {'A', 16}, {'Z', 41}, {'a', 16}, {'z', 41}, {'!', 42},
        {'/', 56}, {':', 57}, {'@', 63}, {' ', 15}, {'[', 15}, {'`', 15}, {'{', 15},
        {'~', 15}, {127, 15}, {200, 15}, {255, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontCell(c.c), c.cell) << int(c.c);
}

TEST(FontCell, PenAdvancesBySizeSpacingAndOne)
{
    // Each glyph moves the pen by 32 - 8 + 1 = 25, so glyph 2 starts at 150.
    EXPECT_FLOAT_EQ(GlyphLeft(100.0f, 0, 32.0, -8.0), 100.0f);
    EXPECT_FLOAT_EQ(GlyphLeft(100.0f, 1, 32.0, -8.0), 125.0f);
    EXPECT_FLOAT_EQ(GlyphLeft(100.0f, 2, 32.0, -8.0), 150.0f);
}

} // namespace
