/*
 * Plays whole games on the headless platform and checks what the main loop does from a game's
 * start to its hand-off to the next screen. Play runs a callback in each drawn frame, numbered
 * from 1; events queued there are handled later in the same pass, before its update. While the
 * game is not paused, the callback of frame n therefore sees the result of n - 1 updates. Checks
 * inside a callback look at the running game, and those after Play look at what the hand-off left
 * in the game, the sound service and the settings file.
 */
#include "support/Play.h"

#include "engine/Randomizer.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class GameLoop : public PlayTest {};

// In normal play the survival wave timer only runs down, so it shows the
// sum of the steps taken.
TEST_F(GameLoop, FirstStepAndTheStepAfterAPauseAreStandInsAndPausedTimeStandsStill)
{
    std::vector<double> timer;
    bool musicHeld = true;
    bool grabbedWhilePaused = true;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        // The entry for frame n is timer[n - 1], which is why the indexes below run one behind the
        // frame numbers.
        timer.push_back(g.timeUntilNextWave);
        if (frame == 3 || frame == 20)
            headless::PushKey(SDLK_p);
        if (frame > 3 && frame < 20) {
            musicHeld = musicHeld && headless::MusicPaused();
            grabbedWhilePaused = grabbedWhilePaused && headless::InputGrabbed();
        }
        if (frame == 23)
            headless::PushQuit();
    });

    ASSERT_GE(timer.size(), 23u);
    EXPECT_DOUBLE_EQ(timer[0], 8.0);
    // The first update has no earlier frame to measure from and takes 0.0625 s, leaving 7.9375.
    // The next takes the real 16 ms, leaving 7.9215.
    EXPECT_DOUBLE_EQ(timer[1], 8.0 - 0.0625);
    EXPECT_NEAR(timer[2], 8.0 - 0.0625 - 0.016, 1e-9);
    // Paused from the events of frame 3 to those of frame 20: no update.
    for (int frame = 4; frame <= 20; ++frame)
        EXPECT_DOUBLE_EQ(timer[frame - 1], timer[2]) << frame;
    // The 17 frames gathered while paused are dropped for a stand-in step.
    EXPECT_NEAR(timer[20], timer[2] - 0.0625, 1e-9);
    // The measured step is back one update later. Had the paused time been kept, 17 * 0.016 =
    // 0.272 s would have come off the timer in one go.
    EXPECT_NEAR(timer[21], timer[2] - 0.0625 - 0.016, 1e-9);

    EXPECT_TRUE(musicHeld); // no boss theme is playing, yet the music holds
    EXPECT_FALSE(grabbedWhilePaused);
    EXPECT_EQ(Played(kSndExplode), 2);
}

TEST_F(GameLoop, EachModeStartsWithItsLivesPickupsAndThresholds)
{
    const struct {
        int mode;
        int difficulty;
        int lives;
        int pickups;
        int firstPickupAt;
    } cases[] = {
        {kStateNewGame, kDifficultyEasy, 3, 0, 1000},     {kStateNewGame, kDifficultyNormal, 3, 0, 2000},
        {kStateNewGame, kDifficultyHard, 3, 0, 5000},     {kStateNewGame, kDifficultyInsane, 3, 0, 10000},
        {kStateNewGame, kDifficultyExcessive, 3, 0, 50000}, {kStateSurvival, kDifficultyNormal, 1, 6, 2000},
        {kStatePractice, kDifficultyNormal, 1, 0, 2000},
    };
    // The same game object plays all the cases in turn, so each start must also replace the lives,
    // pickups and thresholds left by the mode before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.difficulty);
        game->gameDifficultyLevel = c.difficulty;
        game->soundVolume = 5;
        game->musicVolume = 3;
        game->stageSelect = kLevelDojo;
        Play(c.mode, [&](Gameworld& g, int) {
            EXPECT_EQ(g.playerOne.GetRemainingLives(), c.lives);
            EXPECT_EQ(g.powerups.getSize(), c.pickups);
            EXPECT_EQ(g.nextPowerupAt, c.firstPickupAt);
            // The threshold may fall anywhere in a range that grows with the level number, so only
            // its bounds are checked: level number 0 gives 67500 to 224999, level number 1 gives
            // 135000 to 449998.
            EXPECT_GE(g.nextOneupAt, (c.difficulty + 1) * 67500);
            EXPECT_LE(g.nextOneupAt, (c.difficulty + 1) * 224999);
            EXPECT_EQ(g.scoreType, c.mode);
            EXPECT_EQ(g.theRoom.GetLevel(), kLevelDojo);
            EXPECT_EQ(g.theRoom.lightState, kLightsPulse);
            // Each step of a volume setting is worth 11 on the mixer, so 5 becomes 55 and 3
            // becomes 33.
            EXPECT_EQ(headless::SoundVolume(kSndLaser), 55);
            EXPECT_EQ(headless::MusicVolume(), 33);
            EXPECT_EQ(headless::PlayedSongs().back(), kSongGame);
            EXPECT_TRUE(headless::InputGrabbed());
            // Quitting in the first frame keeps the checks on the values set at the start, before
            // an update can change them.
            headless::PushQuit();
        });
    }
}

TEST_F(GameLoop, ASecondGameStartsWithEveryListEmptyAndTheLaserOff)
{
    Play(kStateNewGame, [](Gameworld& g, int frame) {
        if (frame == 2) {
            Gib gib;
            Decal decal;
            Bullet bullet;
            Grenade grenade;
            Railtrail trail;
            Powerup pickup;
            Enemy zombie = MakeZombie(Vector3(1, 1, 0));
            g.playerGiblets.add(gib);
            g.previousGibs.add(gib);
            g.decalList.add(decal);
            g.enemyBullets.add(bullet);
            g.playerMines.add(grenade);
            g.playerExplodingMines.add(grenade);
            g.railGunTrails.add(trail);
            g.powerups.add(pickup);
            // One queue is enough to dirty the array; the second game looks at every queue.
            g.doorEnemies[7].add(zombie);
            g.playerLaser.SetLifeTime(0.25);
            headless::PushQuit();
        }
    });
    // The quit that ended the first game cleared this flag, and the same game object now goes on
    // to a second game.
    game->applicationRunning = true;

    Play(kStateNewGame, [](Gameworld& g, int) {
        // Sizes cannot be negative, so a sum of 0 shows that each list in it is empty.
        EXPECT_EQ(g.playerGiblets.getSize() + g.zombieGiblets.getSize() + g.previousGibs.getSize(), 0);
        EXPECT_EQ(g.enemies.getSize() + g.playerBullets.getSize() + g.enemyBullets.getSize(), 0);
        EXPECT_EQ(g.decalList.getSize() + g.railGunTrails.getSize() + g.powerups.getSize(), 0);
        EXPECT_EQ(g.playerMines.getSize() + g.playerGrenades.getSize() + g.playerExplodingMines.getSize(), 0);
        for (LinkedList<Enemy>& queue : g.doorEnemies)
            EXPECT_EQ(queue.getSize(), 0);
        EXPECT_LE(g.playerLaser.GetLifeTime(), 0.0);
        // These are plain pointers, so an entry kept from the first game would still refer to one
        // of its enemies.
        EXPECT_TRUE(std::all_of(g.displayEnemies, g.displayEnemies + Gameworld::kMaxDisplayEnemies,
                                [](Enemy* e) { return e == nullptr; }));
        headless::PushQuit();
    });
}

// The Abort control kills her for good in a normal game; the game then
// ends the ordinary way, through five seconds of fade.
TEST_F(GameLoop, OutOfLivesFadesForFiveSecondsAndHandsOffToTheScores)
{
    int gameOverFrames = 0;
    int stateDuringFade = -1;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        if (frame == 2)
            headless::PushKey(SDLK_ESCAPE);
        if (g.gameState == kStateGameOver) {
            // Counts the frames drawn during the fade, which the check after the game turns into
            // seconds. At 0.016 s each, 313 updates are the first to reach 5 s (5.008), and the
            // tolerance of 0.02 leaves room for about one frame either way.
            ++gameOverFrames;
            stateDuringFade = g.gameState;
            EXPECT_TRUE(headless::MusicPaused()); // the music stopped with her last life
        }
    });

    EXPECT_EQ(stateDuringFade, kStateGameOver);
    // Every update of the fade is 16 ms; the last one reaches 5 s.
    EXPECT_NEAR(gameOverFrames * 0.016, 5.0, 0.02);
    EXPECT_EQ(Played(kSndGameOver), 1);
    EXPECT_EQ(game->gameState, kStateHiscores);
    EXPECT_EQ(game->nextState, kStateHiscores);
    // The score screen starts its animation from the beginning, unlike the title menu after an
    // aborted practice, which starts at 2.5.
    EXPECT_DOUBLE_EQ(game->titleAnimationTimer, 0.0);
    EXPECT_EQ(headless::PlayedSongs().back(), kSongTitle);
    EXPECT_FALSE(headless::InputGrabbed());
    EXPECT_TRUE(headless::CursorVisible());
    EXPECT_FALSE(game->cursorHidden);
    EXPECT_TRUE(std::filesystem::exists(config.Path()));
    // Nobody's zero: a score equal to the tenth row does not qualify.
    EXPECT_STREQ(game->highScores->GetName(9), "Nobody");
}

TEST_F(GameLoop, TheHandOffPicksTheNextScreenByHowTheGameEnded)
{
    const char* kLastName = "zed";
    const struct {
        const char* what;
        int mode;
        int difficulty;
        int score;
        double survivalSeconds;
        int volumes; // each of the two settings
        bool quit;
        int state;
        int next;
        int unlock;
    } cases[] = {
        {"no score", kStateNewGame, kDifficultyNormal, 0, 0.0, 8, false, kStateHiscores, kStateHiscores, -1},
        {"a score for the table", kStateNewGame, kDifficultyNormal, 5000, 0.0, 8, false, kStateNameEntry,
         kStateNameEntry, -1},
        {"an unlock first", kStateNewGame, kDifficultyNormal, 5000, 0.0, 11, false, kStateUnlocked, kStateNameEntry,
         kUnlockVolumeEleven},
        {"a survival time", kStateSurvival, kDifficultyHard, 5000, 30.0, 8, false, kStateNameEntry, kStateNameEntry,
         -1},
        {"a quit in mid-game", kStateNewGame, kDifficultyNormal, 5000, 0.0, 11, true, kStateHiscores,
         kStateHiscores, -1},
        {"the highest level's lists", kStateNewGame, kDifficultyExcessive, 0, 0.0, 8, false, kStateHiscores,
         kStateHiscores, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game = std::make_unique<Gameworld>();
        game->gameDifficultyLevel = c.difficulty;
        // Both table pointers are set to the lists of this difficulty by hand, because the case
        // changes the level directly. The hand-off ranks the result through them and must then
        // show the same pair.
        game->highScores = &game->highScoreLists[HighScoreListOf(c.difficulty)];
        game->survivalHighScores = &game->survivalHighScoreLists[HighScoreListOf(c.difficulty)];
        game->soundVolume = game->musicVolume = c.volumes;
        game->lastHSName = kLastName;
        // The headless sound records carry over from case to case, so the unlock checks compare
        // against the counts taken before this game.
        size_t songsBefore = headless::PlayedSongs().size();
        int whooshes = Played(kSndWhoosh);

        Play(c.mode, [&](Gameworld& g, int frame) {
            if (frame == 2) {
                g.playerOne.score = c.score;
                g.playerOne.survivalTime = c.survivalSeconds;
                // Escape takes her lives and lets the game end through the fade; Command-Q stops
                // the program in mid-game, which must rank nothing and unlock nothing even with a
                // score and both volumes at 11.
                headless::PushKey(c.quit ? SDLK_q : SDLK_ESCAPE, c.quit ? KMOD_LMETA : KMOD_NONE);
            }
            // Her survival clock stops once she is down.
            if (g.playerOne.GetState() != kPlayerNormal && g.playerOne.GetState() != kPlayerTeleporting)
                g.playerOne.survivalTime = c.survivalSeconds;
        });

        EXPECT_EQ(game->gameState, c.state);
        // The two differ only when something was unlocked: gameState is then the unlock screen,
        // and nextState keeps the screen that follows it.
        EXPECT_EQ(game->nextState, c.next);
        int list = HighScoreListOf(c.difficulty);
        EXPECT_EQ(game->displayHighScore, list);
        EXPECT_EQ(game->displayHighScores, &game->highScoreLists[list]);
        EXPECT_EQ(game->displaySurvivalHighScores, &game->survivalHighScoreLists[list]);

        HighScoreTable& normal = game->highScoreLists[list];
        HighScoreTable& survival = game->survivalHighScoreLists[list];
        if (c.next == kStateNameEntry) {
            HighScoreTable& took = c.mode == kStateSurvival ? survival : normal;
            HighScoreTable& other = c.mode == kStateSurvival ? normal : survival;
            // A survival game is ranked by time alone: 30.0 s becomes 3000 hundredths, and the
            // 5000 points she also had go into neither table.
            EXPECT_EQ(took.GetScore(0), c.mode == kStateSurvival ? 3000 : c.score);
            // The name entered last time is already in the entry buffer when the name screen
            // opens.
            EXPECT_STREQ(took.GetBuffer(), kLastName);
            EXPECT_EQ(other.GetScore(0), 0);
        } else {
            EXPECT_EQ(normal.GetScore(0), 0);
            EXPECT_EQ(survival.GetScore(0), 0);
        }

        if (c.unlock >= 0) {
            EXPECT_EQ(game->unlockNumber, c.unlock);
            EXPECT_TRUE(game->Unlocker.GetUnlockStatus(c.unlock));
            EXPECT_EQ(Played(kSndWhoosh), whooshes + 1);
            // The unlock screen stays without music: the title song, which the other endings
            // start, has not been played yet.
            EXPECT_TRUE(headless::MusicPaused());
            EXPECT_EQ(headless::PlayedSongs().size(), songsBefore + 1); // only the game's song
        } else {
            EXPECT_EQ(headless::PlayedSongs().back(), kSongTitle);
        }
        EXPECT_EQ(game->applicationRunning, !c.quit);
        EXPECT_TRUE(std::filesystem::exists(config.Path()));
        // Removed so that the next case finds the file only if its own hand-off wrote it.
        std::filesystem::remove(config.Path());
    }
}

// Her time runs from her spawn to her death and is ranked in hundredths.
TEST_F(GameLoop, ASurvivalGameIsRankedByTheTimeSheLasted)
{
    game->gameDifficultyLevel = kDifficultyEasy;
    game->highScores = &game->highScoreLists[0];
    game->survivalHighScores = &game->survivalHighScoreLists[0];
    Play(kStateSurvival, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 101)
            headless::PushKey(SDLK_ESCAPE);
    });
    // Spawned in the first update, she lived through updates 2 to 100.
    EXPECT_NEAR(game->survivalHighScoreLists[0].GetScore(0), 99 * 1.6, 1.0);
    EXPECT_EQ(game->highScoreLists[0].GetScore(0), 0);
    EXPECT_EQ(game->gameState, kStateNameEntry);
}

TEST_F(GameLoop, AClickDuringTheFadeEndsTheGameAtTheNextUpdate)
{
    int clickedAt = 0;
    Play(kStateSurvival, [&](Gameworld& g, int frame) {
        if (frame == 2)
            headless::PushKey(SDLK_ESCAPE);
        // Waits until the fade is under way but far from its end at 5 s, and clicks once only.
        if (g.gameState == kStateGameOver && clickedAt == 0 && g.gameOverAlpha > 1.0) {
            headless::PushClick(400, 300);
            clickedAt = frame;
        }
    });
    ASSERT_GT(clickedAt, 0);
    // The click's pass updates once more and sets the end; the next pass
    // hands off without drawing.
    EXPECT_EQ(frames, clickedAt);
    // The abort came in frame 2, before her second update, so her survival time is still 0 and
    // there is no name to enter.
    EXPECT_EQ(game->gameState, kStateHiscores);
}

TEST_F(GameLoop, PracticeNeverEndsByDeathAndItsAbortGoesToTheTitleMenu)
{
    // Starts above the lives she can have here, so the first sample replaces it. The final check
    // for exactly 0 also shows that the count never went below zero.
    int lowestLives = 99;
    bool stillPractice = true;
    Play(kStatePractice, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 200) {
            g.playerOne.Die();
            g.playerOne.SetRemainingLives(0);
        }
        if (frame > 200) {
            lowestLives = std::min(lowestLives, g.playerOne.GetRemainingLives());
            stillPractice = stillPractice && g.gameState == kStatePractice;
        }
        if (frame == 600) {
            EXPECT_EQ(g.playerOne.GetState(), kPlayerNormal); // back, with the free life spent
            EXPECT_EQ(g.playerOne.GetRemainingLives(), 0);
            headless::PushKey(SDLK_ESCAPE);
        }
    });
    EXPECT_EQ(lowestLives, 0);
    EXPECT_TRUE(stillPractice);
    // Frame 600 sends the abort and is also the last one drawn: practice goes straight to the menu
    // without the five-second fade.
    EXPECT_EQ(frames, 600);
    EXPECT_EQ(game->gameState, kStateTitleMenu);
    EXPECT_DOUBLE_EQ(game->titleAnimationTimer, 2.5);
    EXPECT_EQ(headless::PlayedSongs().back(), kSongTitle);
    EXPECT_FALSE(headless::InputGrabbed());
}

TEST_F(GameLoop, TheCameraEasesTowardHalfHerPositionAndShakesWhileBlastsGoOff)
{
    Vector3 eye;
    Vector3 heroine;
    std::vector<Vector3> steadyEyes;
    std::vector<Vector3> shakenEyes;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 2) {
            // The first update eases from the start eye (0, -1, 3).
            EXPECT_FLOAT_EQ(g.camera.Position().x, 0.0f);
            // She is still at the origin, so only the old eye counts: 0.75 * -1 - 0.15 = -0.9. The
            // point looked at gets +0.35 instead, -0.4, which keeps it half a unit above the eye.
            EXPECT_FLOAT_EQ(g.camera.Position().y, 0.75f * -1.0f - 0.15f);
            EXPECT_FLOAT_EQ(g.camera.Position().z, 3.0f);
            EXPECT_FLOAT_EQ(g.camera.m_vView.y, 0.75f * -1.0f + 0.35f);
            EXPECT_FLOAT_EQ(g.camera.m_vView.z, 0.0f);
        }
        if (frame >= 4 && frame < 8) {
            if (frame > 4) {
                // Each update keeps three quarters of the old eye and adds a quarter of half her
                // position. With her at x = 2 the eye heads for x = 1, going from 0 to 0.25 and
                // then to 0.4375.
                Vector3 expected = eye * 0.75f + (heroine * 0.5f) * 0.25f;
                EXPECT_FLOAT_EQ(g.camera.Position().x, expected.x);
                EXPECT_FLOAT_EQ(g.camera.Position().y, expected.y - 0.15f);
            }
            StandHeroine(g, Vector3(2.0f, -1.0f, 0.0f));
            // Eye and heroine are recorded after she is moved, since these are the values the next
            // update starts from. The recorded y already contains the last -0.15, which is
            // therefore eased along with the rest.
            eye = g.camera.Position();
            heroine = g.playerOne.GetPosition();
        }
        if (frame >= 8 && frame < 20) {
            // A blast in progress: each update's eye lies within 0.05 of
            // where the easing alone would put it.
            if (frame > 8) {
                Vector3 steady = eye * 0.75f + (heroine * 0.5f) * 0.25f;
                // The steady place is worked out from the recorded eye, which includes the last
                // shake. Each sample is thus the offset added by one update, not a sum of several.
                // The steady height is 3.
                Vector3 shake = g.camera.Position() - Vector3(steady.x, steady.y - 0.15f, 3.0f);
                shakenEyes.push_back(shake);
            }
            // Set again in every frame, so that the shake goes on for all the samples.
            g.grenadesExploding = 1;
            eye = g.camera.Position();
            heroine = g.playerOne.GetPosition();
        }
        if (frame == 20)
            headless::PushQuit();
    });
    // Frame 8 only records the starting point; frames 9 to 19 give one sample each.
    ASSERT_EQ(shakenEyes.size(), 11u);
    bool moved = false;
    for (const Vector3& s : shakenEyes) {
        // The extra 0.0001 is for float rounding, as the offset comes from subtracting larger
        // numbers.
        EXPECT_LE(std::fabs(s.x), 0.0501f);
        EXPECT_LE(std::fabs(s.y), 0.0501f);
        EXPECT_LE(std::fabs(s.z), 0.0501f);
        moved = moved || s.x != 0.0f || s.y != 0.0f || s.z != 0.0f;
    }
    // Without this a camera that never shook would pass the bounds above.
    EXPECT_TRUE(moved);
}

TEST_F(GameLoop, TheGrenadeReadySignalComesOncePerCharge)
{
    std::vector<double> flash;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        flash.push_back(g.grenadeFlashAlpha);
        if (frame == 30) {
            // A throw empties the charge.
            EXPECT_EQ(Played(kSndGrenadeFull), 1);
            // The charge and the flag that says the signal was given are reset together; with the
            // flag still set, a new charge would not count as a new one.
            g.playerOne.grenadeTimer = 0.5;
            g.grenadeFull = false;
        }
        if (frame == 40) {
            EXPECT_EQ(Played(kSndGrenadeFull), 1); // 0.5 is not ready
            // The charge is raised by hand from below the ready mark to above it, and the two
            // updates before the quit are enough for the loop to notice.
            g.playerOne.grenadeTimer = 0.85;
        }
        if (frame == 42)
            headless::PushQuit();
    });
    EXPECT_EQ(Played(kSndGrenadeFull), 2);
    // She spawns with a full charge in the first update; the second update
    // gives the signal and starts the flash falling.
    EXPECT_DOUBLE_EQ(flash[1], 0.0);
    // The flash is set to 1.0 and lowered by the same update's 16 ms, so the first value seen is
    // 0.984 and a full 1.0 never shows.
    EXPECT_NEAR(flash[2], 1.0 - 0.016, 1e-9);
    EXPECT_NEAR(flash[3], 1.0 - 0.032, 1e-9);
}

TEST_F(GameLoop, TheBossThemeHoldsTheMusicUntilItIsOver)
{
    bool heldWhileTheThemePlays = false;
    bool backAfterwards = false;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 2)
            g.SpawnDrVask(3);
        // One update after the boss arrived in frame 2, the loop has already paused the music.
        if (frame == 3)
            heldWhileTheThemePlays = headless::MusicPaused();
        if (frame == 4)
            headless::FinishSounds();
        // The sounds were ended in frame 4, and the update between the two frames is the one that
        // lets the music go on.
        if (frame == 5) {
            backAfterwards = !headless::MusicPaused();
            headless::PushQuit();
        }
    });
    EXPECT_TRUE(heldWhileTheThemePlays);
    EXPECT_TRUE(backAfterwards);
    EXPECT_EQ(Played(kSndConstructBoss), 1);
}

} // namespace
