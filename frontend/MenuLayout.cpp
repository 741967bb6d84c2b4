#include "frontend/MenuLayout.h"

#include "game/Gameworld.h"

namespace {
void Add(UserInterface& set, int x, int y, int w, int h)
{
    InterfaceButton button;
    SDL_Rect bounds;
    bounds.x = static_cast<Sint16>(x);
    bounds.y = static_cast<Sint16>(y);
    bounds.w = static_cast<Uint16>(w);
    bounds.h = static_cast<Uint16>(h);
    button.SetRect(bounds);
    set.AddButton(button);
}

// A volume row: steps 0..9 of 20 pixels, MAX wider, then the eleventh.
void AddVolumeRow(UserInterface& set, int y)
{
    for (int k = 0; k < 10; ++k)
        Add(set, 400 + 20 * k, y, 20, 20);
    Add(set, 600, y, 60, 20);
    Add(set, 660, y, 50, 20);
}

// The four squares of a direction block: up above down, left and right
// beside it.
void AddKeyBlock(UserInterface& set, int x, int y)
{
    Add(set, x + 68, y - 68, 64, 64);
    Add(set, x + 68, y, 64, 64);
    Add(set, x, y, 64, 64);
    Add(set, x + 136, y, 64, 64);
}
} // namespace

// The rectangles lie under the labels the screens draw; the order of
// adding gives each button its number.
void Gameworld::BuildMenus()
{
    for (int i = 0; i < 8; ++i)
        Add(titleInterface, 504, 220 + 44 * i, 256, 34);

    Add(backButtonInterface, 632, 526, 128, 34);

    for (int i = 0; i < kNumHighScoreLists; ++i)
        Add(optionsInterface, 38 + 140 * i, 123, 140, 34);
    for (int y : {183, 243, 303}) { // full screen, sound, music: OFF, ON
        Add(optionsInterface, 38, y, 140, 34);
        Add(optionsInterface, 178, y, 140, 34);
    }
    AddVolumeRow(optionsInterface, 245);
    AddVolumeRow(optionsInterface, 305);
    Add(optionsInterface, 20, 400, 400, 20);
    Add(optionsInterface, 20, 440, 500, 20);
    Add(optionsInterface, 40, 365, 140, 20);
    Add(optionsInterface, 180, 365, 140, 20);

    for (int i = 0; i < kNumHighScoreLists; ++i)
        Add(hsButtonInterface, 40 + 80 * i, 520, 50, 50);
    for (int j = 0; j < 3; ++j)
        Add(hsButtonInterface, 40, 450 + 20 * j, 300, 20);

    Add(controlButtonInterface, 40, 125, 310, 20);
    Add(controlButtonInterface, 40, 145, 310, 20);
    AddKeyBlock(controlButtonInterface, 80, 300);
    AddKeyBlock(controlButtonInterface, 480, 300);
    for (int k = 0; k < 4; ++k)
        Add(controlButtonInterface, 80 + 136 * k, 420, 64, 64);

    for (int k = 0; k < kNumCharacters; ++k)
        Add(stageSelectInterface, -20, 125 + 20 * k, 380, 20);
    for (int k = 0; k < kNumStages; ++k)
        Add(stageSelectInterface, 380, 125 + 20 * k, 380, 20);
}
