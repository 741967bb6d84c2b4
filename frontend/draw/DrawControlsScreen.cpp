#include "engine/ControlManager.h"
#include "engine/ResourceTables.h"
#include "frontend/MenuLayout.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

#include <string>

using namespace menu;

namespace {
// The key square of a control with its key's label over it: red while it
// waits for a key, white under the pointer, else black.
void KeySquare(Gameworld& game, int control, float x, float y, float labelInset = 16.0f)
{
    if (game.controlToChange == control)
        Red();
    else if (game.otherButtonRollover == kCtrlKey + control)
        White();
    else
        Black();
    BindTexture(kTexKeystroke);
    Quad(x, y, x + 64.0f, y + 64.0f, 0.0f, 0.995f, 1.0f);
    std::string label = game.GameControls.GetKey(control);
    game.GLTitlePrint(label.c_str(), Vector3(x + labelInset, y + 28.0f, 0.0f), 16.0, -3.0);
}

// Four direction controls, up over down with left and right beside it,
// named under the row.
void KeyBlock(Gameworld& game, const char* name, int firstControl, float x, float y)
{
    Black();
    game.GLTitlePrint(name, Vector3(x + 48.0f, y + 70.0f, 0.0f), 30.0, -5.0);
    KeySquare(game, firstControl, x + 68.0f, y - 68.0f, 14.0f);
    KeySquare(game, firstControl + 1, x + 68.0f, y, 14.0f);
    KeySquare(game, firstControl + 2, x, y);
    KeySquare(game, firstControl + 3, x + 136.0f, y);
}
} // namespace

// Also drawn while a square waits for its key.
void DrawControlsScreen(Gameworld& game)
{
    game.DrawArena();
    Black();
    game.GLTitlePrint("Controls", Vector3(20.0f, 20.0f, 0.0f), 50.0, -5.0);
    game.GLTitlePrint("Control Scheme:", Vector3(20.0f, 100.0f, 0.0f), 20.0, -2.0);
    ChoiceColour(game.otherButtonRollover == kCtrlSchemeKeyboardMouse, game.controlScheme == kSchemeKeyboardMouse);
    game.GLTitlePrint("Keyboard + Mouse", Vector3(40.0f, 125.0f, 0.0f), 20.0, -2.0);
    ChoiceColour(game.otherButtonRollover == kCtrlSchemeKeyboardOnly, game.controlScheme == kSchemeKeyboardOnly);
    game.GLTitlePrint("Keyboard only", Vector3(40.0f, 150.0f, 0.0f), 20.0, -2.0);

    KeyBlock(game, "Move", kControlMoveUp, 80.0f, 300.0f);
    if (game.controlScheme == kSchemeKeyboardOnly) {
        KeyBlock(game, "Fire", kControlFireUp, 480.0f, 300.0f);
    } else {
        Black();
        game.GLTitlePrint("Aim:      Move mouse", Vector3(410.0f, 268.0f, 0.0f), 20.0, -3.0);
        game.GLTitlePrint("Fire:     Left Click", Vector3(410.0f, 293.0f, 0.0f), 20.0, -3.0);
        game.GLTitlePrint("Grenade: Right Click", Vector3(410.0f, 318.0f, 0.0f), 20.0, -3.0);
    }

    for (int k = 0; k < 4; ++k)
        KeySquare(game, kControlFire + k, 80.0f + 136.0f * k, 420.0f);
    Black();
    game.GLTitlePrint("Fire  Grenade Pause   Abort", Vector3(80.0f, 490.0f, 0.0f), 20.0, -3.0);

    BackLabel(game);
    FadeIn(1.0f, 0.0f, 0.0f, game.titleAnimationTimer, 0.01f);
}
