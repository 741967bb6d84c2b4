/*
 * Builds the game object in a state the front end can run before any game has started. The
 * initializer list gives the plain members their starting values, and the body then fills the
 * score tables, fetches the shared services and builds the menus. Most values of play set here are
 * placeholders, since StartGame sets them again for each game.
 */
#include "Gameworld.h"

#include "engine/Randomizer.h"
#include "engine/SoundMgr.h"

namespace {
// An array with static storage, so lastHSName holds a valid pointer from construction on;
// CheckOutOfLives passes it to SetBuffer.
const char kNoName[] = "";
}

// Both volumes start at 8, which StartGame scales by 11 and hands to the sound service as 88.
Gameworld::Gameworld()
    : cursorHidden(false), runningFullScreen(0), soundOn(0), musicOn(0), largeCrossHair(0),
      soundVolume(8), musicVolume(8), tickCount(0), applicationRunning(true), gameOver(true),
      gameState(0), gameDifficultyLevel(kDifficultyNormal), scoreType(0),
      controlScheme(kSchemeKeyboardMouse), controlToChange(-1), GameControls(), Unlocker(),
      highScores(nullptr), survivalHighScores(nullptr), displayHighScores(nullptr),
      displaySurvivalHighScores(nullptr), displayHighScore(1), highScoreLists(),
      survivalHighScoreLists(), titleButtonRollover(-1), otherButtonRollover(-1),
      sounds(nullptr), rand(nullptr), camera(), titleCamera(), theRoom(), playerOne(),
      upPressed(false), downPressed(false), leftPressed(false), rightPressed(false),
      upFire(false), downFire(false), leftFire(false), rightFire(false), leftButtonDown(false),
      buttons(0), mouseX(0), mouseY(0), lastX(0), lastY(0), crossHairPosition(),
      crossHairRotation(0.0), nextPowerupAt(0), nextOneupAt(0), playerLaser(),
      grenadesExploding(0), firingArmageddonLaser(false), railGunTrailRotation(0.0),
      railGunBonus(0), displayEnemies(),
      freeDepthSlots(kMaxDisplayEnemies), doorAjarTime(), waveNumber(0), numEnemies(0),
      timeUntilNextZombie(0.0), timeUntilNextWave(0.0), titleAnimationTimer(0.0),
      killFlashTimer(0.0), gameOverAlpha(0.0), cameraSlamTime(0.0), wavePosition(),
      waveTime(0.0), spawnWave(false), isPaused(false), heartbeat(0.0), vaskDead(false),
      stageSelect(0), playerSelect(kCharacterDefault), arenaSpin(0.0), arenaZoom(0.0),
      arenaFadeIn(0.0), arenaCosFade(0.0), unlockNumber(0), nextState(kStateHiscores),
      hasFullscreenSetting(false), prefsFullscreen(false), lastHSName(kNoName),
      grenadeFlashAlpha(0.0), grenadeFull(false)
{
    displayHighScores = &highScoreLists[displayHighScore];
    displaySurvivalHighScores = &survivalHighScoreLists[displayHighScore];

    // Five lists because HighScoreListOf maps difficulties 0 to 3 to themselves and 7 to 4. The
    // two current-table pointers serve as cursors here and end on list 4.
    for (int list = 0; list < 5; ++list) {
        highScores = &highScoreLists[list];
        survivalHighScores = &survivalHighScoreLists[list];
        highScores->ClearHighScores();
        survivalHighScores->ClearHighScores();
        for (int row = 0; row < 10; ++row) {
            highScores->InsertHighScore("Nobody", 0);
            survivalHighScores->InsertHighScore("Nobody", 0);
        }
    }
    // Back from list 4 to list 1, the one that matches the starting difficulty, kDifficultyNormal.
    highScores = &highScoreLists[1];
    survivalHighScores = &survivalHighScoreLists[1];

    // Must come before the toggle reads below, which go through this pointer without a null check.
    sounds = SoundMgr::GetSingletonPtr();
    rand = Randomizer::GetSingletonPtr();

    BuildMenus();

    // The switches end as the sound service reports them.
    soundOn = sounds->GetToggleSound();
    musicOn = sounds->GetToggleMusic();
}

// The members held by value clean up after themselves, and the services are not released here.
Gameworld::~Gameworld() {}
