#ifndef QUORVATH_GAMEWORLD_H
#define QUORVATH_GAMEWORLD_H

#include "engine/Camera.h"
#include "engine/ControlManager.h"
#include "engine/LinkedList.h"
#include "engine/Vector3.h"
#include "frontend/GameState.h"
#include "frontend/HighScoreTable.h"
#include "frontend/UnlockManager.h"
#include "frontend/UserInterface.h"
#include "game/Bullet.h"
#include "game/Decal.h"
#include "game/DepthBuckets.h"
#include "game/Enemy.h"
#include "game/EnemyGrid.h"
#include "game/GameTypes.h"
#include "game/Gib.h"
#include "game/Grenade.h"
#include "game/Laser.h"
#include "game/Player.h"
#include "game/Powerup.h"
#include "game/Railtrail.h"
#include "game/Room.h"

#include <SDL/SDL_keyboard.h>

class SoundMgr;
class Randomizer;

// The one game object: every setting, the front end's state, the menus,
// the high-score tables, the bindings, the unlockables and the whole world
// of a game, all by value. Its operations are split by subsystem:
//   engine/    RestoreGL, ToggleFullscreen, ResizeWindow, GLPrint, GLTitlePrint
//   game/      construction, the game loop and everything of play
//   frontend/  the application loop, its screens, settings and Quit
class Gameworld {
public:
    Gameworld();
    ~Gameworld();

    Gameworld(const Gameworld&) = delete;
    Gameworld& operator=(const Gameworld&) = delete;

    // Video and text.
    void RestoreGL(int width, int height);
    bool ToggleFullscreen();
    // The player resized the window: the frame is drawn to fill it.
    void ResizeWindow(int width, int height);
    void GLTitlePrint(const char* message, Vector3 position, double textSize, double spacing);
    void GLPrint(const char* message, Vector3 position, double textSize, double spacing);

    // Play.
    void GameLoop();
    void Cleanup();
    void OpenDoor(int whichDoor);
    void SpawnDrVask(int whichDoor);
    void SpawnZombie(int whichDoor, int numZombies);
    void CheckForPowerup(Vector3 pos, Vector3 vel);
    void SpawnSurvivalPowerups();
    void SpawnPowerup(Vector3 pos, Vector3 vel, bool isOneUp);
    void GameEventLoop();
    void GameKeyHandler(SDL_keysym* keysym);
    void GameKeyUpHandler(SDL_keysym* keysym);
    void MoveCrossHair();
    void DrawGame();
    void DrawScore(int score, int mode, Vector3 offset);
    void DrawWaveNumber();
    void FireEnemyBullet(Enemy source);
    void FireMines();
    void FireBullet(double deltaT);
    void ChuckGrenade();
    void FireExcessiveBullet(double deltaT);
    void GibEnemy(Enemy whichEnemy, double gibPercentage, bool flameGibs);
    void GibPlayer();

    // Front end.
    void ApplicationLoop();
    void Quit();
    void DrawApplication();
    void DrawArena();
    void ApplicationEventLoop();
    void ApplicationKeyHandler(SDL_keysym* keysym);
    void LoadOldSettings();
    void LoadSettings();
    void SaveSettings();

    // Settings and application flags.
    bool cursorHidden;
    int runningFullScreen;
    int soundOn;
    int musicOn;
    int largeCrossHair;
    int soundVolume;
    int musicVolume;
    int tickCount;
    bool applicationRunning;
    bool gameOver;
    int gameState;
    int gameDifficultyLevel;
    int scoreType;
    int controlScheme;
    int controlToChange;

    // Owned services.
    ControlManager GameControls;
    UnlockManager Unlocker;

    // High-score tables; the pointers always point into the two arrays.
    HighScoreTable* highScores;
    HighScoreTable* survivalHighScores;
    HighScoreTable* displayHighScores;
    HighScoreTable* displaySurvivalHighScores;
    int displayHighScore;
    HighScoreTable highScoreLists[5];
    HighScoreTable survivalHighScoreLists[5];

    // Menus.
    UserInterface titleInterface;
    UserInterface backButtonInterface;
    UserInterface optionsInterface;
    UserInterface hsButtonInterface;
    UserInterface controlButtonInterface;
    UserInterface stageSelectInterface;
    int titleButtonRollover;
    int otherButtonRollover;

    // Services (not owned; they outlive the object).
    SoundMgr* sounds;
    Randomizer* rand;

    // Cameras and world.
    CCamera camera;
    CCamera titleCamera;
    Room theRoom;
    Player playerOne;

    // Input.
    bool upPressed;
    bool downPressed;
    bool leftPressed;
    bool rightPressed;
    bool upFire;
    bool downFire;
    bool leftFire;
    bool rightFire;
    bool leftButtonDown;
    int buttons;
    int mouseX;
    int mouseY;
    int lastX;
    int lastY;
    Vector3 crossHairPosition;
    double crossHairRotation;

    // Actors and their counters.
    LinkedList<Powerup> powerups;
    int nextPowerupAt;
    int nextOneupAt;
    LinkedList<Bullet> playerBullets;
    Laser playerLaser;
    LinkedList<Bullet> enemyBullets;
    LinkedList<Grenade> playerGrenades;
    LinkedList<Grenade> playerMines;
    LinkedList<Grenade> playerExplodingMines;
    int grenadesExploding;
    bool firingArmageddonLaser;
    LinkedList<Decal> decalList;
    LinkedList<Railtrail> railGunTrails;
    double railGunTrailRotation;
    int railGunBonus;
    static const int kMaxDisplayEnemies = 5000;
    Enemy* displayEnemies[kMaxDisplayEnemies];
    // Which of displayEnemies are still free in this update.
    FreeSlots freeDepthSlots;
    LinkedList<Enemy> enemies;
    LinkedList<Enemy> doorEnemies[8];
    double doorAjarTime[8];
    LinkedList<Gib> zombieGiblets;
    LinkedList<Gib> playerGiblets;
    LinkedList<Gib> previousGibs;

    // Wave director, timers and effects.
    int waveNumber;
    int numEnemies;
    double timeUntilNextZombie;
    double timeUntilNextWave;
    double titleAnimationTimer;
    double killFlashTimer;
    double gameOverAlpha;
    double cameraSlamTime;
    Vector3 wavePosition;
    double waveTime;
    bool spawnWave;
    bool isPaused;
    double heartbeat;
    bool vaskDead;

    // Front-end values.
    int stageSelect;
    int playerSelect;
    double arenaSpin;
    double arenaZoom;
    double arenaFadeIn;
    double arenaCosFade;
    int unlockNumber;
    int nextState;
    bool hasFullscreenSetting;
    bool prefsFullscreen;
    const char* lastHSName;
    double grenadeFlashAlpha;
    bool grenadeFull;

private:
    // One pass of the front end's per-state update, for a step of deltaT.
    void UpdateApplicationState(double deltaT);
    void BuildMenus();
    // Gore: a base velocity flung sideways at random, and one of the two
    // splat sounds.
    Vector3 ScatterVelocity(Vector3 base);
    void PlaySplat();

    // One game (game/GameLoop.cpp): its start, one update and the hand-off.
    struct GameEnd {
        bool gotHighScore = false;
        int unlockedNewFeature = -1;
    };
    void StartGame();
    void UpdateGame(double deltaT, GameEnd& end);
    void MoveHeroine(double deltaT);
    void FireWeapon(double deltaT);
    void PlaceCamera(double deltaT);
    void CheckOutOfLives(GameEnd& end);
    void HandOff(const GameEnd& end);
    // The wave and door director (game/WaveDirector.cpp).
    int RandomDoor();
    void StartWaveBanner();
    void MoveWaveBanner(double deltaT);
    void RunDoors(double deltaT);
    void CountEnemies();
    void DirectWaves();
    void BeginWaveGroup();
    void BeginBossWave();
    void SpawnBatches(int batches);
    void TrickleZombies(double deltaT);
    // The gib pass (game/Gibbing.cpp).
    void GibPass(double deltaT);
    void StepGibs(LinkedList<Gib>& gibs, double deltaT, bool hitCamera);
    // The pick-up pass (game/Pickups.cpp).
    void PickupPass(double deltaT);
    // Decals and rail trails fading (game/FloorMarks.cpp).
    void FadePass(double deltaT);
    // The combat passes and the kill award (game/Combat.cpp).
    void AwardKill(const Enemy& victim);
    void GibInWalk(const Enemy& victim, double gibPercentage, bool flameGibs);
    void GibKill(const Enemy& victim, double gibPercentage, bool flameGibs);
    void LaserPass(double deltaT);
    void PlayerBulletPass(double deltaT);
    bool HitArenaEnemies(const Bullet& bullet, double deltaT);
    bool HitQueuedEnemies(const Bullet& bullet, double deltaT);
    void AwardBulletKill(const Enemy& victim, const Bullet& bullet, bool inArena);
    void EnemyPass(double deltaT);
    void EnemyBulletPass(double deltaT);
    // The depth buckets the enemy pass fills for drawing (game/DepthBuckets.cpp).
    void ClearDepthBuckets();
    void FileForDrawing(Enemy* enemy);
    // Where the enemies stand, for bullets and blasts (game/EnemyGrid.cpp).
    void FileEnemies(LinkedList<Enemy>& list, EnemyGrid& grid);
    // The enemies that may lie within reach of the segment a-b, in the
    // list's order; skip as for EnemyGrid::Gather.
    void NearEnemies(Vector3 a, Vector3 b, float reach, int skip, std::vector<EnemyGrid::Entry*>& found);
    // Grenade and mine blasts (game/Blasts.cpp).
    void MineTests(Enemy& enemy);
    void MineBlast(Enemy& enemy, const Grenade& mine, float distance2, double carnage);
    void GrenadePass(double deltaT);
    void GrenadeBlast(const Grenade& grenade, int& grenadeKills);
    void MinePass(double deltaT);
    void ExplodingMinePass(double deltaT);
    // In-game input (game/GameInput.cpp).
    // What the abort of a practice game leaves in gameState: the title
    // menu, where no other end of a game leaves it, so the hand-off knows
    // the abort by it.
    static const int kStateAbortedPractice = kStateTitleMenu;
    bool* HeldControl(int control);
    void TogglePause();
    void AbortGame();

    // Where the enemies stand, for bullets and blasts. From the laser pass
    // to the end of an update only an enemy's own step in the enemy pass
    // moves it, and no enemy comes or goes but there. That pass files each
    // enemy into steppedGrid once it has moved, so a search takes those from
    // there and the ones still to come from arenaGrid; at the end of the
    // pass steppedGrid takes over.
    EnemyGrid arenaGrid;
    EnemyGrid steppedGrid;
    bool enemyGridsFiled = false;
    // The place in the list's walk of the enemy being stepped; -1 outside
    // the enemy pass.
    int enemyPassOrder = -1;
    // The queues behind the doors, filed for the bullet pass.
    EnemyGrid queueGrids[8];
    bool queueFiled[8] = {};
};

#endif
