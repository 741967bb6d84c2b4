#ifndef QUORVATH_GAMETYPES_H
#define QUORVATH_GAMETYPES_H

// Plain-int vocabularies shared by play and the menus.

enum Difficulty {
    kDifficultyEasy = 0,
    kDifficultyNormal = 1,
    kDifficultyHard = 2,
    kDifficultyInsane = 3,
    kDifficultyExcessive = 7,
};

// High-score list of a difficulty: its number, the highest level using 4.
inline int HighScoreListOf(int difficulty) { return difficulty == kDifficultyExcessive ? 4 : difficulty; }

enum ControlScheme {
    kSchemeKeyboardMouse = 0,
    kSchemeKeyboardOnly = 1,
};

enum CharacterId {
    kCharacterDefault = 0,
    kCharacterDarkShadesZel = 1,
    kCharacterResidentZel = 2,
    kCharacterAliceZel = 3,
    kCharacterZelOTron = 4,
    kCharacterKyotoZel = 5,
    kCharacterZelLee = 6,
    kCharacterSuperSaiyan = 7,
};

enum StepResult {
    kStepContinue = 0,
    kStepEvent = 1,
    kStepRemove = 2,
};

// Degrees and radians convert with this value of pi throughout play.
const double kGamePi = 3.1419;

#endif
