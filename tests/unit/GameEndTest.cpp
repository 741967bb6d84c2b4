#include "support/Play.h"

#include "engine/SoundMgr.h"

#include <vector>

namespace {

class GameEnd : public PlayTest {};

// Her last life ends the game on the wave it reached. The unlock check is
// told the boss waves reached plus three for every stage before the one
// chosen, plus one; a survival game also names the stage it was played on.
TEST_F(GameEnd, TheUnlockCheckCountsTheStagesFromTheOneChosen)
{
    const struct {
        const char* name;
        int mode;
        int difficulty;
        int stage;
        int wave;
        std::vector<int> open;  // unlocked before the game
        int unlock;             // -1: no stage or character
    } cases[] = {
        {"fourteen waves from the first stage", kStateNewGame, kDifficultyNormal, 0, 14, {}, -1},
        {"fifteen waves from the first stage", kStateNewGame, kDifficultyNormal, 0, 15, {}, kUnlockVaskLab},
        {"twenty-nine waves", kStateNewGame, kDifficultyNormal, 0, 29, {kUnlockVaskLab}, -1},
        {"thirty waves", kStateNewGame, kDifficultyNormal, 0, 30, {kUnlockVaskLab}, kUnlockWonderland},
        {"no wave from the second stage", kStateNewGame, kDifficultyNormal, 1, 0, {}, kUnlockVaskLab},
        {"four waves from the third stage", kStateNewGame, kDifficultyNormal, 2, 4, {kUnlockVaskLab},
         kUnlockWonderland},
        {"no wave from the last stage", kStateNewGame, kDifficultyNormal, 5, 0,
         {kUnlockVaskLab, kUnlockWonderland, kUnlockGameGrid, kUnlockDojo}, kUnlockSnowyShowdown},
        {"a minute's survival on the second stage", kStateSurvival, kDifficultyEasy, 1, 0, {}, kUnlockResidentZel},
        {"a minute's survival on the fifth stage", kStateSurvival, kDifficultyInsane, 4, 20, {}, kUnlockKyotoZel},
        {"a survival game opens no stage", kStateSurvival, kDifficultyInsane, 5, 20, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game = std::make_unique<Gameworld>();
        game->gameDifficultyLevel = c.difficulty;
        game->stageSelect = c.stage;
        for (int id : c.open)
            game->Unlocker.InitUnlock(id);
        Play(c.mode, [&](Gameworld& g, int frame) {
            QuietArena(g);
            // A minute of survival, however long her death takes.
            if (frame == 2 || (g.playerOne.GetState() != kPlayerNormal && g.playerOne.GetState() != kPlayerTeleporting))
                g.playerOne.survivalTime = 60.0;
            if (frame == 2) {
                g.waveNumber = c.wave;
                headless::PushKey(SDLK_ESCAPE);
            }
        });
        for (int id = kUnlockVaskLab; id <= kUnlockSuperSaiyan; ++id) {
            bool wasOpen = std::find(c.open.begin(), c.open.end(), id) != c.open.end();
            EXPECT_EQ(game->Unlocker.GetUnlockStatus(id), wasOpen || id == c.unlock) << id;
        }
        if (c.unlock >= 0) {
            EXPECT_EQ(game->gameState, kStateUnlocked);
            EXPECT_EQ(game->unlockNumber, c.unlock);
        } else if (game->gameState == kStateUnlocked) {
            EXPECT_EQ(game->unlockNumber, kUnlockNothing); // the one game in a hundred
        }
    }
}

// The boss's theme holds the music while it plays; losing the last life
// silences it and the music stays off through the fade. Leaving the game
// sets both volumes from the settings, whatever the sound service was
// told meanwhile.
TEST_F(GameEnd, TheLastLifeSilencesTheBossThemeAndTheHandOffRestoresTheVolumes)
{
    game->stageSelect = kLevelSnowy;
    bool themeBeforeDeath = false;
    bool themeAfterDeath = true;
    bool musicBackDuringFade = false;
    Uint32 themeStarted = 0;
    Uint32 themeEnded = 0;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        QuietArena(g);
        if (frame == 2) {
            g.sounds->SetSoundVolume(5);
            g.sounds->SetMusicVolume(7);
            g.soundVolume = 4;
            g.musicVolume = 6;
            headless::PushKey(SDLK_ESCAPE);
        }
        // The boss comes in as her dying ends, so the theme still sounds
        // when her last life is gone.
        if (themeStarted == 0 && g.playerOne.GetState() == kPlayerDying && g.playerOne.deathPos > 0.8) {
            g.SpawnDrVask(0);
            themeStarted = headless::Ticks();
            themeBeforeDeath = !g.sounds->IsSoundDone(kSndSnowyBoss) && headless::MusicPaused();
        }
        if (g.gameState == kStateGameOver) {
            if (themeEnded == 0) {
                themeEnded = headless::Ticks();
                themeAfterDeath = !g.sounds->IsSoundDone(kSndSnowyBoss);
            }
            musicBackDuringFade = musicBackDuringFade || !headless::MusicPaused();
        }
    });
    EXPECT_TRUE(themeBeforeDeath);
    ASSERT_GT(themeStarted, 0u);
    ASSERT_GT(themeEnded, 0u);
    // Within the half second the theme would still sound on its own.
    EXPECT_LT(themeEnded - themeStarted, 500u);
    EXPECT_FALSE(themeAfterDeath);
    EXPECT_FALSE(musicBackDuringFade);
    EXPECT_EQ(headless::SoundVolume(kSndLaser), 44);
    EXPECT_EQ(headless::SoundVolume(kSndSnowyBoss), 44);
    EXPECT_EQ(headless::MusicVolume(), 66);
}

} // namespace
