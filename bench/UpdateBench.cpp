// Plays seeded headless games through their busiest waves and prints what
// one pass of the game loop costs: the event handling and the update (the
// headless back end draws nothing). Figures only; nothing is asserted.
//
//     quorvath_update_bench [seconds of play per game] [seed]

#include "BenchPlayer.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/Gameworld.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const double kFrameMicroseconds = 1e6 / 60.0;
const Uint32 kFrameMilliseconds = 16;

struct Scenario {
    const char* name;
    int mode;
    int difficulty;
};

struct Figures {
    std::vector<double> passMicroseconds;
    int peakEnemies = 0;
    int peakShots = 0;
    int waveReached = 0;
};

Figures Play(const Scenario& scenario, int frames, unsigned seed)
{
    headless::Reset();
    headless::SetFrameMilliseconds(kFrameMilliseconds);
    Randomizer random(seed);
    SoundMgr sounds;
    sounds.LoadWavs(kNumSounds, kSoundTable);
    sounds.LoadMusic(kNumSongs, kSongTable);
    auto game = std::make_unique<Gameworld>();
    game->gameDifficultyLevel = scenario.difficulty;
    game->gameState = scenario.mode;

    Figures figures;
    figures.passMicroseconds.reserve(frames);
    Clock::time_point last;
    int frame = 0;
    headless::SetFrameHook([&](Gameworld& g) {
        Clock::time_point now = Clock::now();
        // The first pass is the start of the game, not a pass of play.
        if (frame > 1)
            figures.passMicroseconds.push_back(std::chrono::duration<double, std::micro>(now - last).count());
        ++frame;
        figures.peakEnemies = std::max(figures.peakEnemies, CountEnemies(g));
        figures.peakShots = std::max(figures.peakShots, g.playerBullets.getSize() + g.enemyBullets.getSize());
        figures.waveReached = g.waveNumber;
        if (frame == frames)
            headless::PushQuit();
        else
            BenchPlayer(g, frame);
        // Sound effects would fill every channel at once; let them end.
        headless::FinishSounds();
        last = Clock::now();
    });
    game->GameLoop();
    headless::SetFrameHook(nullptr);
    return figures;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    size_t at = static_cast<size_t>(p * (values.size() - 1));
    return values[at];
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = argc > 1 ? std::atof(argv[1]) : 120.0;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2024u;
    int frames = std::max(10, static_cast<int>(seconds * 1000.0 / kFrameMilliseconds));

    // Every game ends by saving the settings: keep them out of the user's.
    char pattern[] = "/tmp/quorvath-bench-XXXXXX";
    const char* scratch = mkdtemp(pattern);
    if (!scratch) {
        std::fprintf(stderr, "No scratch folder for the settings.\n");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", scratch, 1);

    const Scenario scenarios[] = {
        {"normal, normal difficulty", kStateNewGame, kDifficultyNormal},
        {"practice, highest difficulty", kStatePractice, kDifficultyExcessive},
        {"survival, highest difficulty", kStateSurvival, kDifficultyExcessive},
    };
    std::printf("One pass of the game loop (events and update), %.0f s of play at 60 Hz, seed %u\n", seconds, seed);
    std::printf("%-30s %7s %8s %8s %8s %8s %8s %8s %6s %5s\n", "game", "passes", "min us", "median", "max",
                "median", "max", "enemies", "shots", "wave");
    for (const Scenario& scenario : scenarios) {
        Figures f = Play(scenario, frames, seed);
        if (f.passMicroseconds.empty())
            continue;
        double worst = *std::max_element(f.passMicroseconds.begin(), f.passMicroseconds.end());
        double median = Percentile(f.passMicroseconds, 0.5);
        std::printf("%-30s %7zu %8.1f %8.1f %8.1f %7.2f%% %7.2f%% %8d %6d %5d\n", scenario.name,
                    f.passMicroseconds.size(), *std::min_element(f.passMicroseconds.begin(), f.passMicroseconds.end()), median, worst,
                    100.0 * median / kFrameMicroseconds, 100.0 * worst / kFrameMicroseconds, f.peakEnemies,
                    f.peakShots, f.waveReached);
    }
    std::printf("(the two percentages: median and slowest pass as a share of a 60 Hz frame;\n"
                " enemies and shots: the most at once, queued zombies included)\n");

    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
