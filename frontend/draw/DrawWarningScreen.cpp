#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

#include <GL/gl.h>

using namespace menu;

// The warning card fades in on black; from 4 s static covers it, jumping
// every frame.
void DrawWarningScreen(Gameworld& game)
{
    double t = game.titleAnimationTimer;
    float r = static_cast<float>(game.rand->Rand(100) / 100.0);

    Black();
    FullScreen(0.0f);

    White(static_cast<float>(Clamp01(2.0 * (t - 1.0))));
    BindTexture(kTexWarning);
    CentredPicture();

    if (t >= 4.0) {
        White();
        BindTexture(kTexStatic);
        // Three tiles across, four down.
        glBegin(GL_QUADS);
        glTexCoord2f(r, r);
        glVertex3f(0.0f, 0.0f, 1.0f);
        glTexCoord2f(r, r + 4.0f);
        glVertex3f(0.0f, 600.0f, 1.0f);
        glTexCoord2f(r + 3.0f, r + 4.0f);
        glVertex3f(800.0f, 600.0f, 1.0f);
        glTexCoord2f(r + 3.0f, r);
        glVertex3f(800.0f, 0.0f, 1.0f);
        glEnd();
    }
}
