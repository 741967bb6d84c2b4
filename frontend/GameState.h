/*
 * Gives each screen and play mode a number: DrawApplication switches on it to choose what to draw,
 * and the high-score and unlock code compares it to tell survival from normal games.
 */
#ifndef QUORVATH_GAMESTATE_H
#define QUORVATH_GAMESTATE_H

// The screens and modes of the application loop (Gameworld::gameState).
enum GameState {
    kStateSplash1 = 0,
    kStateTitleMenu = 1,
    kStateHiscores = 2,
    kStatePractice = 3,
    kStateStory = 4,
    kStateSurvival = 5,
    kStateOptions = 6,
    kStateCredits = 7,
    kStateNewGame = 9,
    kStateNameEntry = 10,
    kStateGameOver = 11,
    kStateQuit = 12,
    kStateSplash2 = 13,
    kStateUnlocked = 14,
    kStateControls = 15,
    kStateAwaitKey = 16,
    kStateSplash3 = 17,
    kStateWarning = 18,
    kStateCharacterStage = 20,
};

#endif
