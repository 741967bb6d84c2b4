#include "engine/ResourceTables.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

#include <GL/gl.h>

using namespace menu;

namespace {
const char* const kTitleStrings[] = {"NEW GAME", "SURVIVAL", "PRACTICE", "STORY",
                                     "HISCORES", "OPTIONS",  "CREDITS",  "QUIT"};
// Wider spacing for the short labels, so every label spans about the
// same width as its button.
const double kTitleSpacing[] = {-3, -3, -3, 20, -3, 3, 3, 36};

// The heroine's picture, sliding in from the left.
void Heroine(double b, float z)
{
    float left = static_cast<float>(125.0 * b - 255.0);
    Quad(left, 0.0f, left + 596.0f, 600.0f, z, 1.0f, 0.99f);
}
} // namespace

// The band grows up from the bottom edge and the logo drops in, the
// heroine slides in from 0.5 s, and at 2.5 s the menu arrives with a red
// flash and a white flash of the heroine.
void DrawTitleScreen(Gameworld& game)
{
    if (game.titleAnimationTimer > 5.0)
        game.titleAnimationTimer = 5.0; // nothing moves after 5 s
    double t = game.titleAnimationTimer;
    float a = static_cast<float>(Min(t, 0.5));
    double b = Min(t - 0.5, 2.0);
    double c = Min(t - 2.5, 0.5);

    if (c >= 0.0)
        game.DrawArena();

    White();
    BindTexture(kTexTitles);
    // The band is the texture's strip v 0.75 to 1, turned so u runs up.
    float bandTop = 600.0f - 800.0f * a;
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.75f);
    glVertex3f(494.0f, 600.0f, 0.3f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(760.0f, 600.0f, 0.3f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(760.0f, bandTop, 0.3f);
    glTexCoord2f(1.0f, 0.75f);
    glVertex3f(494.0f, bandTop, 0.3f);
    glEnd();
    // The logo, the upper three quarters.
    float logoBottom = 368.0f * a + 8.0f;
    Quad(494.0f, logoBottom - 184.0f, 760.0f, logoBottom, 0.3f, 1.0f, 0.75f);

    if (c >= 0.0) {
        BindTexture(kTexSplatter);
        Quad(-5.0f, 0.0f, 595.0f, 600.0f, 0.0f, 0.995f, 1.0f);
        for (int i = 0; i < 8; ++i) {
            if (game.titleButtonRollover == i)
                Red();
            else
                Yellow();
            game.GLPrint(kTitleStrings[i], Vector3(504.0f, 220.0f + 45.0f * i, 0.0f), 32.0, kTitleSpacing[i]);
        }
        FadeIn(1.0f, 0.0f, 0.0f, c, 0.5f);
    }

    if (b >= 0.0) {
        White();
        BindTexture(kTexZelSplash);
        Heroine(b, 1.0f);
        if (c >= 0.0 && c < 0.5) { // the flash, until it has faded out
            White(static_cast<float>(1.0 - 2.0 * c));
            BindTexture(kTexZelFlashSplash);
            Heroine(b, 2.0f);
        }
    }
}
