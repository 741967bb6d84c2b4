/*
 * Draws text as textured squares over whatever is on screen. Both public methods switch the depth
 * test off, choose a blend and pass their arguments on to DrawGlyphs; the test is switched on
 * again, but the blend stays set for later drawing.
 */
#include "engine/FontCell.h"
#include "engine/ResourceTables.h"
#include "engine/TextureMgr.h"
#include "game/Gameworld.h"

#include <GL/gl.h>

namespace {
// One textured square per character, the pen advancing textSize + spacing
// + 1 each time; the texture corners stay just inside each cell.
void DrawGlyphs(const char* message, Vector3 position, double textSize, double spacing)
{
    glBindTexture(GL_TEXTURE_2D, TextureMgr::GetSingletonPtr()->GetTexture(kTexFont));
    float size = static_cast<float>(textSize);
    for (int i = 0; message[i] != '\0'; ++i) {
        int cell = FontCell(static_cast<unsigned char>(message[i]));
        // Eight cells make a row of the font: cell 10 is column 2, row 1.
        float s = static_cast<float>((cell % 8) * kFontCellSize);
        float t = static_cast<float>((cell / 8) * kFontCellSize);

        glPushMatrix();
        glTranslatef(GlyphLeft(position.x, i, textSize, spacing), position.y, position.z);
        glBegin(GL_QUADS);
        // The y = 0 edge takes the cell's top, so text stands upright where y grows downward.
        glTexCoord2f(s + 0.002f, t + 0.002f);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glTexCoord2f(s + 0.002f, t + 0.122f);
        glVertex3f(0.0f, size, 0.0f);
        glTexCoord2f(s + 0.122f, t + 0.122f);
        glVertex3f(size, size, 0.0f);
        glTexCoord2f(s + 0.122f, t + 0.002f);
        glVertex3f(size, 0.0f, 0.0f);
        glEnd();
        glPopMatrix();
    }
}
} // namespace

void Gameworld::GLPrint(const char* message, Vector3 position, double textSize, double spacing)
{
    glDisable(GL_DEPTH_TEST);
    // Adds the glyph to the picture, so black parts leave no mark.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    DrawGlyphs(message, position, textSize, spacing);
    glEnable(GL_DEPTH_TEST);
}

void Gameworld::GLTitlePrint(const char* message, Vector3 position, double textSize, double spacing)
{
    glDisable(GL_DEPTH_TEST);
    // Mixes by alpha instead, so dark glyph parts can cover what lies behind.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawGlyphs(message, position, textSize, spacing);
    glEnable(GL_DEPTH_TEST);
}
