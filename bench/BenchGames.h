#ifndef QUORVATH_BENCH_GAMES_H
#define QUORVATH_BENCH_GAMES_H

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/Gameworld.h"
#include "platform/headless/Headless.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// What the benchmarks share: the games they play, headless and seeded, and
// the player who plays them.

const Uint32 kBenchFrameMilliseconds = 16;

struct BenchGame {
    const char* name;
    int mode;
    int difficulty;
};

const BenchGame kBenchGames[] = {
    {"normal, normal difficulty", kStateNewGame, kDifficultyNormal},
    {"practice, highest difficulty", kStatePractice, kDifficultyExcessive},
    {"survival, highest difficulty", kStateSurvival, kDifficultyExcessive},
};

// One game with its services, ready for GameLoop: a fresh headless back
// end whose clock moves 16 ms a frame, and the seeded random numbers.
class SeededGame {
public:
    SeededGame(const BenchGame& game, unsigned seed) : random(ResetPlatform(seed))
    {
        sounds.LoadWavs(kNumSounds, kSoundTable);
        sounds.LoadMusic(kNumSongs, kSongTable);
        world->gameDifficultyLevel = game.difficulty;
        world->gameState = game.mode;
    }

    Gameworld* operator->() { return world.get(); }

private:
    static unsigned ResetPlatform(unsigned seed)
    {
        headless::Reset();
        headless::SetFrameMilliseconds(kBenchFrameMilliseconds);
        return seed;
    }

    Randomizer random;
    SoundMgr sounds;
    std::unique_ptr<Gameworld> world = std::make_unique<Gameworld>();
};

// The command line both take: seconds of play per game and the seed.
struct BenchArguments {
    BenchArguments(int argc, char** argv)
        : seconds(argc > 1 ? std::atof(argv[1]) : 120.0),
          seed(argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2024u),
          frames(std::max(10, static_cast<int>(seconds * 1000.0 / kBenchFrameMilliseconds)))
    {
    }

    double seconds;
    unsigned seed;
    int frames;
};

// Every game ends by saving the settings: a scratch folder for the life of
// the program keeps them out of the user's.
class ScratchSettings {
public:
    ScratchSettings()
    {
        char pattern[] = "/tmp/quorvath-bench-XXXXXX";
        if (const char* made = mkdtemp(pattern)) {
            folder = made;
            setenv("XDG_CONFIG_HOME", made, 1);
        }
    }
    ~ScratchSettings()
    {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    bool Made() const { return !folder.empty(); }

private:
    std::string folder;
};

// The player the benchmarks stand in for: she walks a square, sweeps her
// aim round and round with the trigger held, and throws every grenade as
// soon as it is ready (unless she holds her fire). Her last life is always
// given back, so every game runs on into the crowds it is meant to measure.
// Called from the headless frame hook with the number of the frame.
inline void BenchPlayer(Gameworld& game, int frame, bool fire = true)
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

// The rest of a frame hook after its own work: the player's next move, or
// after the last frame the quit that ends the game.
inline void PlayFrame(Gameworld& game, int frame, int frames, bool fire = true)
{
    if (frame == frames)
        headless::PushQuit();
    else
        BenchPlayer(game, frame, fire);
    // Sound effects would fill every channel at once; let them end.
    headless::FinishSounds();
}

// Enemies in the arena and in the door queues.
inline int CountEnemies(Gameworld& game)
{
    int count = game.enemies.getSize();
    for (LinkedList<Enemy>& queue : game.doorEnemies)
        count += queue.getSize();
    return count;
}

#endif
