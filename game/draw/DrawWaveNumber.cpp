#include "game/Gameworld.h"

#include "game/draw/DrawSupport.h"

#include <GL/gl.h>

// The banner at the start of a wave group, two and a half times the size
// of its own frame: the word moves one way and the numbers the other.
void Gameworld::DrawWaveNumber()
{
    float x = wavePosition.x;
    float y = wavePosition.y;
    glPushMatrix();
    glScalef(2.5f, 2.5f, 2.5f);
    AdditiveBlending();
    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);

    if (scoreType == kStateSurvival) {
        GLPrint("  go!", wavePosition, 32.0, -1.0);
        glColor4f(0.0f, 0.5f, 0.0f, 0.8f);
        GLPrint("  go!", Vector3(150.0f - x, y - 10.0f, 0.0f), 32.0, -1.0);
    } else {
        // Stage, then the group within it: three groups a stage.
        GLPrint("wave", wavePosition, 32.0, -1.0);
        GLPrint("-", Vector3(200.0f - x, y + 50.0f, 0.0f), 32.0, 0.0);
        DrawScore(waveNumber / 15 + 1, kStateNewGame, Vector3(150.0f - x, y + 50.0f, 0.0f));
        DrawScore((waveNumber / 5) % 3 + 1, kStateNewGame, Vector3(250.0f - x, y + 50.0f, 0.0f));
    }

    glPopMatrix();
}
