#include "engine/FontCell.h"
#include "game/Gameworld.h"

#include <GL/gl.h>

namespace {
// One 32 x 32 digit with its left edge at x, inside the GL_QUADS run the
// caller has begun.
void Digit(int digit, float x, float y)
{
    float s = static_cast<float>((digit % 8) * kFontCellSize);
    float t = static_cast<float>((digit / 8) * kFontCellSize);
    glTexCoord2f(s + 0.002f, t + 0.123f);
    glVertex3f(x, y + 32.0f, 0.0f);
    glTexCoord2f(s + 0.123f, t + 0.123f);
    glVertex3f(x + 32.0f, y + 32.0f, 0.0f);
    glTexCoord2f(s + 0.123f, t + 0.002f);
    glVertex3f(x + 32.0f, y, 0.0f);
    glTexCoord2f(s + 0.002f, t + 0.002f);
    glVertex3f(x, y, 0.0f);
}
} // namespace

// A number, a survival time or the practice notice, with its units digit
// at offset and the rest running leftward. The caller binds the font and
// sets the colour and blending of the digits.
void Gameworld::DrawScore(int score, int mode, Vector3 offset)
{
    float x = offset.x;
    float y = offset.y;

    if (mode == kStatePractice) {
        GLPrint("practice", Vector3(x - 232.0f, y, offset.z), 32.0, -2.0);
        GLPrint("Hit ESC to quit", Vector3(x - 232.0f, y + 34.0f, 0.0f), 16.0, -1.0);
        return;
    }

    glBegin(GL_QUADS);
    if (mode == kStateSurvival) {
        int hundredths = score % 100;
        int seconds = (score / 100) % 60;
        int minutes = score / 6000;
        Digit(hundredths % 10, x, y);
        Digit(hundredths / 10, x - 30.0f, y);
        Digit(seconds % 10, x - 72.0f, y);
        Digit(seconds / 10, x - 102.0f, y);
        // Minutes without their leading zeros.
        for (int i = 0; i < 3 && (i == 0 || minutes != 0); ++i) {
            Digit(minutes % 10, x - 148.0f - 30.0f * i, y);
            minutes /= 10;
        }
    } else {
        for (int i = 0; i < 8 && (i == 0 || score != 0); ++i) {
            Digit(score % 10, x - 30.0f * i, y);
            score /= 10;
        }
    }
    glEnd();

    if (mode == kStateSurvival) {
        GLTitlePrint(":", Vector3(x - 52.0f, y, 0.0f), 32.0, 0.0);
        GLTitlePrint(":", Vector3(x - 124.0f, y, 0.0f), 32.0, 0.0);
    }
}
