// Saves the settings over and over, each time with one more high score,
// and says so on standard output after each save has returned. The kill
// test stops it at random moments and looks at what is left on disk.
#include "engine/Randomizer.h"
#include "engine/SoundMgr.h"
#include "game/Gameworld.h"
#include "platform/headless/Headless.h"

#include <cstdio>
#include <memory>

// The normal and the survival table that the loop fills.
const int kNormalList = 1;
const int kSurvivalList = 3;

int main()
{
    headless::Reset();
    Randomizer rand(1);
    SoundMgr sounds;
    std::unique_ptr<Gameworld> game = std::make_unique<Gameworld>();
    game->LoadOldSettings();
    game->LoadSettings();

    int score = game->highScoreLists[kNormalList].GetScore(0);
    std::printf("ready %d\n", score);
    std::fflush(stdout);
    for (;;) {
        ++score;
        game->highScoreLists[kNormalList].InsertHighScore("normal", score);
        game->survivalHighScoreLists[kSurvivalList].InsertHighScore("survival", score);
        game->soundVolume = score % 12;
        game->SaveSettings();
        std::printf("%d\n", score);
        std::fflush(stdout);
    }
}
