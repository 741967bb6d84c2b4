#include "game/Gameworld.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/BossSounds.h"
#include "platform/Platform.h"


namespace {
const double kMinStep = 0.005;
// A step this long (a stall, the first pass, the end of a pause) is played
// as a sixteenth of a second; the rest of the gathered time is dropped.
const double kLongStep = 0.125;
const double kStandInStep = 0.0625;
const double kGameOverFade = 5.0;
const double kGrenadeReady = 0.85;
const double kTitleShown = 2.5;

template <typename T>
void Empty(LinkedList<T>& list)
{
    list.start();
    while (list.next())
        list.remove();
}

// One component of the camera's shake, -0.05 to 0.049.
float Shake(Randomizer& random) { return static_cast<float>(random.Rand(100) / 1000.0 - 0.05); }
} // namespace

void Gameworld::GameLoop()
{
    GameEnd end;
    // Gathered time; starting high makes the first update a stand-in step.
    double deltaT = 1.0;
    StartGame();

    for (;;) {
        if (gameOver) {
            HandOff(end);
            return;
        }
        // The boss's theme holds the music; it comes back when the theme is
        // over, but not while the game is paused.
        if (!isPaused && gameState != kStateGameOver && sounds->IsSoundDone(BossSoundOf(theRoom.GetLevel())) &&
            sounds->IsMusicPaused())
            sounds->ResumeMusic();

        Uint32 lastTickCount = static_cast<Uint32>(tickCount);
        tickCount = static_cast<int>(platform::GetTicks());
        // Unsigned, so a wrap of the clock still gives the right step.
        deltaT += static_cast<Uint32>(static_cast<Uint32>(tickCount) - lastTickCount) / 1000.0;
        if (deltaT < kMinStep) {
            // Without a retrace to wait on, sleep rather than spin.
            platform::Delay(1);
            continue;
        }

        DrawGame();
        GameEventLoop();
        if (isPaused)
            continue;

        if (deltaT >= kLongStep)
            deltaT = kStandInStep;
        UpdateGame(deltaT, end);
        deltaT = 0.0;
    }
}

void Gameworld::StartGame()
{
    grenadeFull = false;
    grenadeFlashAlpha = 0.0;
    sounds->SetSoundVolume(soundVolume * 11);
    sounds->SetMusicVolume(musicVolume * 11);
    gameOverAlpha = 0.0;
    tickCount = static_cast<int>(platform::GetTicks());
    grenadesExploding = 0;
    firingArmageddonLaser = false;
    cameraSlamTime = 0.0;
    camera.PositionCamera(0.0f, -1.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);

    isPaused = false;
    gameOver = false;
    vaskDead = false;
    waveNumber = 0;
    timeUntilNextZombie = 1.0;
    timeUntilNextWave = 8.0;

    theRoom.SetLevel(stageSelect);
    for (int door = 0; door < kNumDoors; ++door) {
        doorAjarTime[door] = 0.0;
        theRoom.CloseDoor(door);
    }

    playerOne.Reset();
    if (gameState == kStateSurvival || gameState == kStatePractice)
        playerOne.SetRemainingLives(1);
    scoreType = gameState;

    const int d = gameDifficultyLevel;
    nextPowerupAt = d * d * 1000 + 1000;
    nextOneupAt = (d + 1) * rand->Rand(67500, 157500);

    Cleanup();
    if (gameState == kStateSurvival)
        SpawnSurvivalPowerups();
    sounds->PlayMusic(kSongGame);

    if (runningFullScreen) {
        platform::ShowCursor(false);
        cursorHidden = true;
    }
    platform::GrabInput(true);

    upPressed = downPressed = leftPressed = rightPressed = false;
    upFire = downFire = leftFire = rightFire = false;
    leftButtonDown = false;

    wavePosition = Vector3(-75.0f, 110.0f, 0.0f);
    waveTime = 0.0;
    spawnWave = false;
    theRoom.SetLightState(kLightsPulse);
}

void Gameworld::Cleanup()
{
    playerLaser.SetLifeTime(0.0);
    // The buckets point into enemies: empty them before the list.
    ClearDepthBuckets();
    Empty(playerGiblets);
    Empty(zombieGiblets);
    Empty(previousGibs);
    Empty(enemies);
    Empty(playerBullets);
    Empty(decalList);
    Empty(enemyBullets);
    Empty(playerMines);
    Empty(playerGrenades);
    Empty(playerExplodingMines);
    Empty(railGunTrails);
    Empty(powerups);
    for (LinkedList<Enemy>& queue : doorEnemies)
        Empty(queue);
}

// The world moves on by one step. The order matters: shots fired here are
// first moved and tested in the next update, and the camera is placed
// before running out of lives is looked at.
void Gameworld::UpdateGame(double deltaT, GameEnd& end)
{
    ClearDepthBuckets();

    if (!grenadeFull && playerOne.GetGrenadeTime() >= kGrenadeReady) {
        grenadeFull = true;
        grenadeFlashAlpha = 1.0;
        sounds->PlaySound(kSndGrenadeFull);
    }
    if (grenadeFlashAlpha > 0.0)
        grenadeFlashAlpha -= deltaT;

    MoveWaveBanner(deltaT);
    RunDoors(deltaT);
    CountEnemies();
    timeUntilNextWave -= deltaT;
    DirectWaves();
    TrickleZombies(deltaT);

    MoveCrossHair();
    theRoom.Step(static_cast<float>(deltaT));
    MoveHeroine(deltaT);

    GibPass(deltaT);
    PickupPass(deltaT);
    FadePass(deltaT);
    // From here on only the enemy pass moves or removes enemies, so the
    // grid filed now serves every search until the update is over.
    FileEnemies(enemies, arenaGrid);
    enemyGridsFiled = true;
    LaserPass(deltaT);
    PlayerBulletPass(deltaT);
    EnemyPass(deltaT);
    EnemyBulletPass(deltaT);
    GrenadePass(deltaT);
    MinePass(deltaT);
    ExplodingMinePass(deltaT);
    enemyGridsFiled = false;

    FireWeapon(deltaT);
    if (playerOne.GetGun() != kGunArmageddon)
        firingArmageddonLaser = false;

    PlaceCamera(deltaT);
    CheckOutOfLives(end);

    if (gameState == kStateGameOver) {
        gameOverAlpha += deltaT;
        if (gameOverAlpha >= kGameOverFade)
            gameOver = true;
    }
}

void Gameworld::MoveHeroine(double deltaT)
{
    Vector3 move(static_cast<float>(rightPressed) - static_cast<float>(leftPressed),
                 static_cast<float>(upPressed) - static_cast<float>(downPressed), 0.0f);
    Vector3 old = playerOne.GetPosition();
    // She walks while fire is held whatever the scheme; the flag only turns
    // her torso to the aim.
    playerOne.Step(static_cast<float>(deltaT), move, gameDifficultyLevel == kDifficultyExcessive, leftButtonDown);
    Vector3 moved = playerOne.GetPosition();
    theRoom.WallCollision(old, &moved, true, 0);
    playerOne.SetPosition(moved);
}

void Gameworld::FireWeapon(double deltaT)
{
    bool firing = controlScheme == kSchemeKeyboardMouse ? leftButtonDown
                                                         : (upFire || downFire || leftFire || rightFire);
    if (!firing)
        return;
    if (gameDifficultyLevel == kDifficultyExcessive)
        FireExcessiveBullet(deltaT);
    else
        FireBullet(deltaT);
}

// The camera eases a fixed part of the way per update toward a point near
// half the heroine's position, and shakes while blasts go off, the
// armageddon beam burns or a gib has just struck it.
void Gameworld::PlaceCamera(double deltaT)
{
    cameraSlamTime -= deltaT;
    Vector3 eyeShake;
    Vector3 lookShake;
    if (grenadesExploding > 0 || firingArmageddonLaser || cameraSlamTime > 0.0) {
        eyeShake.x = Shake(*rand);
        eyeShake.y = Shake(*rand);
        eyeShake.z = Shake(*rand);
        lookShake.x = Shake(*rand);
        lookShake.y = Shake(*rand);
        lookShake.z = Shake(*rand);
    }
    Vector3 ground = camera.Position() * 0.75f + (playerOne.GetPosition() * 0.5f) * 0.25f;
    camera.PositionCamera(ground.x + eyeShake.x, ground.y - 0.15f + eyeShake.y, 3.0f + eyeShake.z,
                          ground.x + lookShake.x, ground.y + 0.35f + lookShake.y, lookShake.z, 0.0f, 1.0f, 0.0f);
}

void Gameworld::CheckOutOfLives(GameEnd& end)
{
    if (!playerOne.IsOutOfLives())
        return;

    if (gameState == kStatePractice) {
        // Practice never ends by death.
        playerOne.AwardFreeMan();
        return;
    }
    if (gameState != kStateNewGame && gameState != kStateSurvival)
        return;

    const bool survival = gameState == kStateSurvival;
    sounds->KillSound(BossSoundOf(theRoom.GetLevel()));
    sounds->PlaySound(kSndGameOver);
    sounds->StopMusic();
    gameState = kStateGameOver;

    // Survival is ranked by time, in hundredths of a second.
    int result = survival ? playerOne.GetSurvivalTime() : playerOne.GetScore();
    HighScoreTable* table = survival ? survivalHighScores : highScores;
    if (table->DoesScoreQualify(result)) {
        table->InsertHighScoreWithBuffer(result);
        // The name entry starts with the name entered last.
        table->SetBuffer(lastHSName);
        end.gotHighScore = true;
    }

    // Three boss waves to a stage, so this counts the boss waves reached
    // as if the game had begun on the first stage.
    int bossWaves = waveNumber / 5 + stageSelect * 3 + 1;
    int totalVolume = soundVolume + musicVolume;
    if (survival)
        end.unlockedNewFeature = Unlocker.Unlock(0, result, gameDifficultyLevel, kStateSurvival, bossWaves,
                                                 stageSelect, totalVolume);
    else
        end.unlockedNewFeature =
            Unlocker.Unlock(result, 0, gameDifficultyLevel, kStateNewGame, bossWaves, 0, totalVolume);
}

// However the game ended: the next screen, the volumes, the pointer and the
// settings.
void Gameworld::HandOff(const GameEnd& end)
{
    titleAnimationTimer = 0.0;
    displayHighScore = HighScoreListOf(gameDifficultyLevel);
    displayHighScores = &highScoreLists[displayHighScore];
    displaySurvivalHighScores = &survivalHighScoreLists[displayHighScore];
    nextState = end.gotHighScore ? kStateNameEntry : kStateHiscores;

    if (end.unlockedNewFeature == -1) {
        sounds->PlayMusic(kSongTitle);
        // The abort of a practice game leaves for the title menu, which
        // shows with its menu already in place.
        if (gameState == kStateAbortedPractice)
            titleAnimationTimer = kTitleShown;
        else
            gameState = nextState;
    } else {
        unlockNumber = end.unlockedNewFeature;
        gameState = kStateUnlocked;
        sounds->PlaySound(kSndWhoosh);
        titleAnimationTimer = 0.0;
        sounds->StopMusic();
    }

    sounds->SetSoundVolume(soundVolume * 11);
    sounds->SetMusicVolume(musicVolume * 11);
    // A game left while paused would keep its effects paused for good,
    // holding their channels in the menus.
    if (isPaused)
        sounds->ResumeSound();

    platform::GrabInput(false);
    platform::ShowCursor(true);
    cursorHidden = false;
    SaveSettings();
}
