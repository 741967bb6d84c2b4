#include "engine/ResourceTables.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

using namespace menu;

// The heroine flies in from the top right over red; at 0.5 s her picture
// changes and the name of the extra comes up under a white flash.
void DrawUnlockedScreen(Gameworld& game)
{
    double t = game.titleAnimationTimer;
    Red();
    FullScreen(0.0f);

    float a = static_cast<float>(Min(t, 0.5));
    double c = Min(t - 0.5, 0.5);

    White();
    BindTexture(a >= 0.5f ? kTexZelShot2 : kTexZelShot1);
    float left = 800.0f - 1600.0f * a;
    float top = 900.0f * a - 362.0f;
    Quad(left, top, left + 512.0f, top + 512.0f, 1.005f, 0.995f, 1.0f);

    if (c < 0.0)
        return;
    BindTexture(kTexShot);
    White();
    Quad(338.0f, -5.0f, 800.0f, 650.0f, 1.0f, 0.995f, 1.0f);
    Black();
    game.GLTitlePrint("You have unlocked:", Vector3(100.0f, 75.0f, 0.0f), 45.0, -8.0);
    // Right-aligned names: they all end at the same place.
    game.GLTitlePrint(game.Unlocker.GetUnlockName(game.unlockNumber), Vector3(110.0f, 125.0f, 0.0f), 35.0, -5.0);
    FadeIn(1.0f, 1.0f, 1.0f, c, 1.01f);
}
