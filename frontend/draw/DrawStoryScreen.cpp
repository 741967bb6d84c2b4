#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

using namespace menu;

// Three words, flashing red together with each kill sound.
void DrawStoryScreen(Gameworld& game)
{
    if (game.killFlashTimer >= 0.0)
        Red();
    else
        Black();
    game.GLTitlePrint("shoot", Vector3(40.0f, 20.0f, 0.0f), 140.0, 0.0);
    game.GLTitlePrint("every", Vector3(40.0f, 220.0f, 0.0f), 140.0, 0.0);
    game.GLTitlePrint("thing", Vector3(40.0f, 420.0f, 0.0f), 140.0, 0.0);
}
