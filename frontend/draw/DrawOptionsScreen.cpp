/*
 * Draws the settings screen from the current values in Gameworld, with each choice tied to its
 * button number from MenuLayout.h. Draw walks down the screen; Switch and Volume build their rows
 * from Choice, which sets a colour and prints through Label. Label sets no colour of its own, so
 * Draw starts in black and Choice returns to it.
 */
#include "frontend/MenuLayout.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

using namespace menu;

namespace {
const char* const kDiffStrings[] = {"  EASY", " NORMAL", "  HARD", "INSANE"};
const char* const kOnOffStrings[] = {"  OFF", "   ON"};
const char* const kVolumeNumbers[kNumVolumeSteps] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "MAX", "11"};
const char* const kLocked = "   ?";

class OptionsScreen {
public:
    explicit OptionsScreen(Gameworld& g) : game(g) {}

    void Label(const char* text, float x, float y) { game.GLTitlePrint(text, Vector3(x, y, 0.0f), 20.0, -2.0); }

    void Choice(int button, bool current, const char* text, float x, float y)
    {
        ChoiceColour(game.otherButtonRollover == button, current);
        Label(text, x, y);
        Black();
    }

    // OFF and ON side by side, the one matching the switch in red.
    void Switch(int offButton, int value, float y)
    {
        // The ON button must be numbered right after OFF. A value other than 0 or 1 marks neither.
        Choice(offButton, value == 0, kOnOffStrings[0], 40.0f, y);
        Choice(offButton + 1, value == 1, kOnOffStrings[1], 180.0f, y);
    }

    // Steps 0 to 10, and the eleventh only once it is open.
    void Volume(int firstButton, int value, float y)
    {
        // Step 7 of the sound row is button 11 + 7 = 18 at x = 400 + 140 = 540; step 10 prints MAX
        // at 600.
        for (int i = 0; i <= 10; ++i)
            Choice(firstButton + i, value == i, kVolumeNumbers[i], 400.0f + 20.0f * i, y);
        // While this step is locked, a value of 11 marks nothing in the row.
        if (game.Unlocker.GetUnlockStatus(kUnlockVolumeEleven))
            Choice(firstButton + 11, value == 11, kVolumeNumbers[11], 670.0f, y);
    }

    void Draw();

private:
    Gameworld& game;
};

void OptionsScreen::Draw()
{
    game.DrawArena();
    Black();
    game.GLTitlePrint("Options", Vector3(20.0f, 20.0f, 0.0f), 50.0, -5.0);

    Label("Difficulty Level:", 20.0f, 100.0f);
    for (int i = 0; i <= kDifficultyInsane; ++i) {
        // Levels below Insane need no unlock; Insane is button 3, at x = 40 + 420 = 460.
        bool open = i < kDifficultyInsane || game.Unlocker.GetUnlockStatus(kUnlockInsane);
        Choice(kOptDifficulty + i, game.gameDifficultyLevel == i, open ? kDiffStrings[i] : kLocked,
               40.0f + 140.0f * i, 125.0f);
    }
    // Kept out of the loop because it has a lock of its own and kDiffStrings ends at Insane; x =
    // 600 is still the next 140-pixel step.
    Choice(kOptDifficulty + 4, game.gameDifficultyLevel == kDifficultyExcessive,
           game.Unlocker.GetUnlockStatus(kUnlockExcessive) ? "Excessive" : kLocked, 600.0f, 125.0f);

    Label("Fullscreen:", 20.0f, 160.0f);
    Switch(kOptWindowed, game.runningFullScreen, 185.0f);

    Label("Sound:", 20.0f, 220.0f);
    Switch(kOptSoundOff, game.soundOn, 245.0f);
    Label(" Volume:", 320.0f, 220.0f);
    Volume(kOptSoundVolume, game.soundVolume, 245.0f);

    Label("Music:", 20.0f, 280.0f);
    Switch(kOptMusicOff, game.musicOn, 305.0f);
    Label(" Volume:", 320.0f, 280.0f);
    Volume(kOptMusicVolume, game.musicVolume, 305.0f);

    Label("Large Crosshair:", 20.0f, 340.0f);
    Switch(kOptCrosshairSmall, game.largeCrossHair, 365.0f);

    // These two hold no setting, so they are never passed as current.
    Choice(kOptCustomizeControls, false, "Customize Controls...", 20.0f, 400.0f);
    Choice(kOptCharacterStage, false, "Character/Stage Select...", 20.0f, 440.0f);

    BackLabel(game);
    FadeIn(1.0f, 0.0f, 0.0f, game.titleAnimationTimer, 0.01f);
}
} // namespace

void DrawOptionsScreen(Gameworld& game) { OptionsScreen(game).Draw(); }
