// Plays seeded headless games through their busiest waves and prints what
// one pass of the game loop costs: the event handling and the update (the
// headless back end draws nothing). Then it holds crowds of a fixed size
// round the heroine, with the trigger idle and held, and prints what each
// enemy costs, so the growth with the crowd is a figure. Figures only;
// nothing is asserted.
//
//     quorvath_update_bench [seconds of play per game] [seed] [seconds per crowd]

#include "BenchGames.h"

#include "game/Gameworld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const double kFrameMicroseconds = 1e6 / 60.0;
// What the world held after one update.
struct Census {
    int enemies = 0;
    int gibs = 0;
    int decals = 0;
    int shots = 0;
    int grenades = 0; // thrown ones and the blasts of exploders and the boss
    int mines = 0;    // laid and lit
};

struct Figures {
    std::vector<double> passMicroseconds;
    int peakEnemies = 0;
    int peakShots = 0;
    int waveReached = 0;
    double worst = 0.0;
    Census atWorst; // after the slowest pass
};

Census Count(Gameworld& game)
{
    Census census;
    census.enemies = CountEnemies(game);
    census.gibs = game.zombieGiblets.getSize() + game.playerGiblets.getSize() + game.previousGibs.getSize();
    census.decals = game.decalList.getSize();
    census.shots = game.playerBullets.getSize() + game.enemyBullets.getSize();
    census.grenades = game.playerGrenades.getSize();
    census.mines = game.playerMines.getSize() + game.playerExplodingMines.getSize();
    return census;
}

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
        if (frame > 1) {
            double pass = std::chrono::duration<double, std::micro>(now - last).count();
            if (figures.passMicroseconds.empty() || pass > figures.worst) {
                figures.worst = pass;
                figures.atWorst = Count(g);
            }
            figures.passMicroseconds.push_back(pass);
        }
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

struct CrowdFigures {
    std::vector<double> passMicroseconds;
    double gore = 0.0;    // gibs and decals, summed over the passes
    double bullets = 0.0; // the heroine's, likewise
};

// A point on the arena floor inside the walls, at random.
Vector3 FloorPoint(std::mt19937& points)
{
    std::uniform_real_distribution<float> across(-2.1f, 2.1f);
    for (;;) {
        Vector3 at(across(points), across(points), 0.0f);
        if (std::fabs(at.x) + std::fabs(at.y) < 3.0f)
            return at;
    }
}

// Zombies that have closed in on the heroine are held half a unit away, so
// the crowd stands packed round her and she lives to fire into it.
void HoldOff(Gameworld& game)
{
    const float kStandOff = 0.5f;
    Vector3 her = game.playerOne.GetPosition();
    game.enemies.start();
    while (game.enemies.next()) {
        Enemy* zombie = game.enemies.get();
        if (zombie->GetState() >= kZombieDying)
            continue;
        Vector3 away = zombie->GetPosition() - her;
        away.z = 0.0f;
        float distance = away.Magnitude();
        if (distance >= kStandOff)
            continue;
        away = distance > 0.0f ? away / distance : Vector3(1.0f, 0.0f, 0.0f);
        zombie->position = her + away * kStandOff;
    }
}

// A practice game without waves, whose arena is topped up to the crowd
// before every update with zombies dropped anywhere on the floor: they
// close in on the heroine and stand packed round her. With the trigger
// held she changes gun every two seconds through each of them at its
// highest level, with grenades and a mine pack that never runs out.
CrowdFigures PlayCrowd(int crowd, bool fire, int frames, unsigned seed)
{
    const BenchGame practice = {"crowd", kStatePractice, kDifficultyNormal};
    SeededGame game(practice, seed);
    std::mt19937 points(seed);

    const int guns[] = {kGunSpread, kGunMachineGun, kGunFlamethrower, kGunLaser, kGunRailGun, kGunDefault};
    const int kGunFrames = 120;
    const int kWarmUp = 30;
    CrowdFigures figures;
    Clock::time_point last;
    int frame = 0;
    headless::SetFrameHook([&](Gameworld& g) {
        Clock::time_point now = Clock::now();
        if (frame > kWarmUp) {
            figures.passMicroseconds.push_back(std::chrono::duration<double, std::micro>(now - last).count());
            figures.gore += g.zombieGiblets.getSize() + g.playerGiblets.getSize() + g.decalList.getSize();
            figures.bullets += g.playerBullets.getSize();
        }
        ++frame;
        // No waves, no trickle: the crowd is the script's.
        g.scoreType = -1;
        g.timeUntilNextZombie = 1e9;
        Enemy zombie;
        zombie.SetEnemyType(kEnemyZombie, kDifficultyNormal);
        zombie.SetEnemyColor(kZombieNormal);
        while (g.enemies.getSize() < crowd) {
            zombie.SetPosition(FloorPoint(points));
            g.enemies.add(zombie);
        }
        HoldOff(g);
        if (fire && frame % kGunFrames == 1) {
            for (int level = 0; level < 5; ++level)
                g.playerOne.SetGun(guns[frame / kGunFrames % 6]);
            if (g.playerOne.GetRemainingMines() == 0)
                g.playerOne.AddMinePack();
        }
        PlayFrame(g, frame, frames + kWarmUp, fire);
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
    double crowdSeconds = argc > 3 ? std::atof(argv[3]) : 4.0;
    int crowdFrames = std::max(10, static_cast<int>(crowdSeconds * 1000.0 / kBenchFrameMilliseconds));

    ScratchSettings scratch;
    if (!scratch.Made()) {
        std::fprintf(stderr, "No scratch folder for the settings.\n");
        return 1;
    }
    std::printf("One pass of the game loop (events and update), %.0f s of play at 60 Hz, seed %u\n", seconds, seed);
    std::printf("%-30s %7s %8s %8s %8s %8s %8s %8s %6s %5s\n", "game", "passes", "min us", "median", "max",
                "median", "max", "enemies", "shots", "wave");
    struct Worst {
        const char* game;
        double microseconds;
        Census census;
        long overAFrame;
    };
    std::vector<Worst> worstPasses;
    for (const BenchGame& scenario : kBenchGames) {
        Figures f = Play(scenario, frames, seed);
        if (f.passMicroseconds.empty())
            continue;
        double worst = f.worst;
        long overAFrame = std::count_if(f.passMicroseconds.begin(), f.passMicroseconds.end(),
                                        [](double us) { return us > kFrameMicroseconds; });
        worstPasses.push_back({scenario.name, worst, f.atWorst, overAFrame});
        double median = Percentile(f.passMicroseconds, 0.5);
        std::printf("%-30s %7zu %8.1f %8.1f %8.1f %7.2f%% %7.2f%% %8d %6d %5d\n", scenario.name,
                    f.passMicroseconds.size(), *std::min_element(f.passMicroseconds.begin(), f.passMicroseconds.end()), median, worst,
                    100.0 * median / kFrameMicroseconds, 100.0 * worst / kFrameMicroseconds, f.peakEnemies,
                    f.peakShots, f.waveReached);
    }
    std::printf("(the two percentages: median and slowest pass as a share of a 60 Hz frame;\n"
                " enemies and shots: the most at once, queued zombies included)\n");
    std::printf("\nWhat the world held after the slowest pass of each game\n");
    std::printf("%-30s %8s %8s %8s %8s %8s %8s %8s %8s\n", "game", "max us", "enemies", "gibs", "decals", "shots",
                "grenades", "mines", "slow");
    for (const Worst& w : worstPasses)
        std::printf("%-30s %8.1f %8d %8d %8d %8d %8d %8d %8ld\n", w.game, w.microseconds, w.census.enemies,
                    w.census.gibs, w.census.decals, w.census.shots, w.census.grenades, w.census.mines, w.overAFrame);
    std::printf("(slow: passes longer than a 60 Hz frame)\n");

    std::printf("\nA crowd held round the heroine in practice, %.1f s of play per crowd\n", crowdSeconds);
    std::printf("%-8s %-7s %7s %9s %9s %9s %12s %8s %8s\n", "crowd", "trigger", "passes", "mean us", "median", "max",
                "us per enemy", "gore", "bullets");
    for (bool fire : {false, true}) {
        for (int crowd : {1000, 6000, 30000}) {
            CrowdFigures f = PlayCrowd(crowd, fire, crowdFrames, seed);
            if (f.passMicroseconds.empty())
                continue;
            double mean = 0.0;
            for (double us : f.passMicroseconds)
                mean += us;
            mean /= f.passMicroseconds.size();
            double passes = static_cast<double>(f.passMicroseconds.size());
            std::printf("%-8d %-7s %7zu %9.1f %9.1f %9.1f %12.3f %8.0f %8.1f\n", crowd, fire ? "held" : "idle",
                        f.passMicroseconds.size(), mean, Percentile(f.passMicroseconds, 0.5),
                        *std::max_element(f.passMicroseconds.begin(), f.passMicroseconds.end()), mean / crowd,
                        f.gore / passes, f.bullets / passes);
        }
    }
    std::printf("(the arena is topped up to the crowd before every update; us per enemy: mean pass / crowd;\n"
                " gore: gibs and decals, bullets: the heroine's, each a mean over the passes)\n");
    return 0;
}
