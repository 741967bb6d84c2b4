#ifndef QUORVATH_FONTCELL_H
#define QUORVATH_FONTCELL_H

// The font image is an 8 x 8 grid of glyph cells, row 0 at the top.
// Lower case shares the upper-case glyphs; anything without a glyph (space,
// brackets, bytes above 126) draws the blank cell 15.
inline int FontCell(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - 48;
    if (c >= 'A' && c <= 'Z')
        return c - 49;
    if (c >= 'a' && c <= 'z')
        return c - 81;
    if (c >= '!' && c <= '/')
        return c + 9;
    if (c >= ':' && c <= '@')
        return c - 1;
    return 15;
}

const double kFontCellSize = 0.125;

// Left edge of character i of a string: every character, blank or not,
// advances the pen by its size, the spacing and one more unit.
inline float GlyphLeft(float x, int i, double textSize, double spacing)
{
    return static_cast<float>(x + (textSize + spacing + 1.0) * i);
}

#endif
