// Plays seeded headless games through their busiest waves and prints what
// one pass of the game loop costs: the event handling and the update (the
// headless back end draws nothing). Figures only; nothing is asserted.
//
//     quorvath_update_bench [seconds of play per game] [seed]

#include "BenchGames.h"

#include "game/Gameworld.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const double kFrameMicroseconds = 1e6 / 60.0;

struct Figures {
    std::vector<double> passMicroseconds;
    int peakEnemies = 0;
    int peakShots = 0;
    int waveReached = 0;
};

Figures Play(const BenchGame& scenario, int frames, unsigned seed)
{
    SeededGame game(scenario, seed);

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
        PlayFrame(g, frame, frames);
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
    BenchArguments args(argc, argv);
    double seconds = args.seconds;
    unsigned seed = args.seed;
    int frames = args.frames;

    ScratchSettings scratch;
    if (!scratch.Made()) {
        std::fprintf(stderr, "No scratch folder for the settings.\n");
        return 1;
    }
    std::printf("One pass of the game loop (events and update), %.0f s of play at 60 Hz, seed %u\n", seconds, seed);
    std::printf("%-30s %7s %8s %8s %8s %8s %8s %8s %6s %5s\n", "game", "passes", "min us", "median", "max",
                "median", "max", "enemies", "shots", "wave");
    for (const BenchGame& scenario : kBenchGames) {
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
    return 0;
}
