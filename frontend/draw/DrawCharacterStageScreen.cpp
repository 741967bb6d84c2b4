/*
 * Draws the character and stage picker as two columns of entries, whose text follows the unlock
 * flags and whose colour follows the current selection and the hovered button. Button numbers and
 * the 20-pixel row step match the set made in BuildMenus.
 */
#include "frontend/MenuLayout.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

using namespace menu;

namespace {
const char* const kPlayerStrings[kNumCharacters] = {"Default",    "Dark Shades Zel", "Resident Zel", "Alice Zel",
                                                    "Zel-o-tron", "Kyoto Zel",       "Zel Lee",      "Zel Super Saiyan!"};
const char* const kStageStrings[kNumStages] = {"The Construct", "Dr. Vask's Lab", "WonderLand",
                                               "The Game Grid", "The Dojo",       "Snowy Showdown"};
const char* const kLocked = "   ?";

// A locked entry still goes through ChoiceColour, so its question mark is coloured by the same
// rule as an open name.
void Entry(Gameworld& game, int button, bool current, bool open, const char* text, float x, float y)
{
    ChoiceColour(game.otherButtonRollover == button, current);
    game.GLTitlePrint(open ? text : kLocked, Vector3(x, y, 0.0f), 20.0, -2.0);
}
} // namespace

// Locked characters and stages show as a question mark in their place.
void DrawCharacterStageScreen(Gameworld& game)
{
    game.DrawArena();
    Black();
    game.GLTitlePrint("Character/Stages", Vector3(20.0f, 20.0f, 0.0f), 50.0, -5.0);
    game.GLTitlePrint("Character select:", Vector3(20.0f, 100.0f, 0.0f), 20.0, -2.0);
    for (int i = 0; i < kNumCharacters; ++i) {
        // Characters 0 and 1 skip the lookup, as the sum would land on another extra: 0 gives 7 +
        // 0 - 2 = 5, the Dojo. Character 4 gives 9, Zel-O-TRON.
        bool open = i < kCharacterResidentZel || game.Unlocker.GetUnlockStatus(kUnlockResidentZel + i - kCharacterResidentZel);
        Entry(game, kSelCharacter + i, game.playerSelect == i, open, kPlayerStrings[i], 40.0f, 125.0f + 20.0f * i);
    }

    Black();
    game.GLTitlePrint("Stage Select:", Vector3(420.0f, 100.0f, 0.0f), 20.0, -2.0);
    for (int i = 0; i < kNumStages; ++i) {
        // Stage 3 asks for 2 + 3 - 1 = 4, the Game Grid; stage 0 would ask for 1, a difficulty.
        bool open = i == 0 || game.Unlocker.GetUnlockStatus(kUnlockVaskLab + i - 1);
        Entry(game, kSelStage + i, game.stageSelect == i, open, kStageStrings[i], 440.0f, 125.0f + 20.0f * i);
    }

    BackLabel(game);
    FadeIn(1.0f, 0.0f, 0.0f, game.titleAnimationTimer, 0.01f);
}
