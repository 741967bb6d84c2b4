// Plays seeded headless games through their busiest waves and prints what
// one pass of the game loop costs: the event handling and the update (the
// headless back end draws nothing). Then it holds crowds of a fixed size
// round the heroine, with the trigger idle and held, and prints what each
// enemy costs, so the growth with the crowd is a figure. Figures only;
// nothing is asserted.
//
//     quorvath_update_bench [seconds of play per game] [seed] [seconds per crowd]

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/Gameworld.h"
#include "platform/headless/Headless.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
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

// The player the benchmark stands in for: she walks a square, sweeps her
// aim round and round with the trigger held, and throws every grenade as
// soon as it is ready. Her last life is always given back, so every game
// runs on into the crowds it is meant to measure.
void Bot(Gameworld& game, int frame, bool fire = true)
{
    if (frame == 1 && fire) {
        SDL_Event press = {};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        headless::PushEvent(press); // and never let go
    }

    const SDLKey keys[4] = {SDLK_w, SDLK_d, SDLK_s, SDLK_a};
    int leg = frame / 60 % 4;
    if (frame % 60 == 0) {
        headless::PushKeyUp(keys[(leg + 3) % 4]);
        headless::PushKey(keys[leg]);
    }

    Vector3 at = game.playerOne.GetPosition();
    double sweep = frame * 0.05;
    int x = static_cast<int>(400 + 100 * at.x + 200 * std::cos(sweep));
    int y = static_cast<int>(300 - 90 * at.y + 180 * std::sin(sweep));
    headless::SetMouseState(x, y, fire ? SDL_BUTTON(1) : 0);
    if (fire && game.playerOne.GetGrenadeTime() >= 0.85) {
        SDL_Event click = {};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_RIGHT;
        headless::PushEvent(click);
    }

    if (game.scoreType != kStatePractice && game.playerOne.GetRemainingLives() == 0 &&
        game.playerOne.GetState() != kPlayerNormal)
        game.playerOne.SetRemainingLives(1);
}

int CountEnemies(Gameworld& game)
{
    int count = game.enemies.getSize();
    for (LinkedList<Enemy>& queue : game.doorEnemies)
        count += queue.getSize();
    return count;
}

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
        if (frame == frames)
            headless::PushQuit();
        else
            Bot(g, frame);
        // Sound effects would fill every channel at once; let them end.
        headless::FinishSounds();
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
    headless::Reset();
    headless::SetFrameMilliseconds(kFrameMilliseconds);
    Randomizer random(seed);
    std::mt19937 points(seed);
    SoundMgr sounds;
    sounds.LoadWavs(kNumSounds, kSoundTable);
    sounds.LoadMusic(kNumSongs, kSongTable);
    auto game = std::make_unique<Gameworld>();
    game->gameDifficultyLevel = kDifficultyNormal;
    game->gameState = kStatePractice;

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
        if (frame == frames + kWarmUp)
            headless::PushQuit();
        else
            Bot(g, frame, fire);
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
    double crowdSeconds = argc > 3 ? std::atof(argv[3]) : 4.0;
    int frames = std::max(10, static_cast<int>(seconds * 1000.0 / kFrameMilliseconds));
    int crowdFrames = std::max(10, static_cast<int>(crowdSeconds * 1000.0 / kFrameMilliseconds));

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
    struct Worst {
        const char* game;
        double microseconds;
        Census census;
        long overAFrame;
    };
    std::vector<Worst> worstPasses;
    for (const Scenario& scenario : scenarios) {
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

    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
