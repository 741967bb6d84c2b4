#ifndef QUORVATH_MENULAYOUT_H
#define QUORVATH_MENULAYOUT_H

// The buttons of the six menu sets, by the number each has in its set.

enum TitleButtonId {
    kTitleNewGame = 0,
    kTitleSurvival = 1,
    kTitlePractice = 2,
    kTitleStory = 3,
    kTitleHiscores = 4,
    kTitleOptions = 5,
    kTitleCredits = 6,
    kTitleQuit = 7,
};

enum BackButtonId {
    kBackButton = 0,
};

enum OptionsButtonId {
    kOptDifficulty = 0,        // + high-score list index 0..4
    kOptWindowed = 5,
    kOptFullscreen = 6,
    kOptSoundOff = 7,
    kOptSoundOn = 8,
    kOptMusicOff = 9,
    kOptMusicOn = 10,
    kOptSoundVolume = 11,      // + step 0..11
    kOptMusicVolume = 23,      // + step 0..11
    kOptCustomizeControls = 35,
    kOptCharacterStage = 36,
    kOptCrosshairSmall = 37,
    kOptCrosshairLarge = 38,
};

enum HsButtonId {
    kHsTab = 0,                // + high-score list index 0..4
    kHsClearNormal = 5,
    kHsClearSurvival = 6,
    kHsClearAll = 7,
};

enum ControlButtonId {
    kCtrlSchemeKeyboardMouse = 0,
    kCtrlSchemeKeyboardOnly = 1,
    kCtrlKey = 2,              // + ControlId 0..11
};

enum StageSelectButtonId {
    kSelCharacter = 0,         // + CharacterId 0..7
    kSelStage = 8,             // + stage 0..5
};

const int kNumVolumeSteps = 12; // 0..10, and 11 once unlocked
const int kNumHighScoreLists = 5;
const int kNumCharacters = 8;
const int kNumStages = 6;

#endif
