#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

using namespace menu;

// In from 2 to 3 s, out from 6 to 7 s, on the yellow of the frame.
void DrawSplashScreen(Gameworld& game, int textureId)
{
    double t = game.titleAnimationTimer;
    White(static_cast<float>(Clamp01(t < 5.0 ? t - 2.0 : 7.0 - t)));
    BindTexture(textureId);
    CentredPicture();
}
