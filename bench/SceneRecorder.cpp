// Plays seeded headless games as the update benchmark does and writes the
// busiest frames of each to standard output, for the drawing benchmark,
// which runs this program itself:
//
//     quorvath_scene_recorder [seconds of play per game] [seed]

#include "BenchPlayer.h"
#include "Scene.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/Gameworld.h"
#include "platform/headless/Headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const Uint32 kFrameMilliseconds = 16;

struct Game {
    const char* name;
    int mode;
    int difficulty;
};

// The frames a game keeps: the one with the most enemies in the arena and
// the one with the most gibs and decals, each the first of its kind.
struct Busiest {
    std::string crowd;
    std::string gore;
};

int Gore(const Gameworld& g)
{
    return g.zombieGiblets.getSize() + g.previousGibs.getSize() + g.playerGiblets.getSize() +
           g.decalList.getSize();
}

Busiest Record(const Game& game, int frames, unsigned seed)
{
    headless::Reset();
    headless::SetFrameMilliseconds(kFrameMilliseconds);
    Randomizer random(seed);
    SoundMgr sounds;
    sounds.LoadWavs(kNumSounds, kSoundTable);
    sounds.LoadMusic(kNumSongs, kSongTable);
    auto world = std::make_unique<Gameworld>();
    world->gameDifficultyLevel = game.difficulty;
    world->gameState = game.mode;

    Busiest busiest;
    int mostEnemies = -1;
    int mostGore = -1;
    int frame = 0;
    headless::SetFrameHook([&](Gameworld& g) {
        ++frame;
        // The hook runs where the drawing would: this is the frame as drawn.
        if (g.enemies.getSize() > mostEnemies) {
            mostEnemies = g.enemies.getSize();
            busiest.crowd.clear();
            scene::Write(g, &busiest.crowd);
        }
        if (Gore(g) > mostGore) {
            mostGore = Gore(g);
            busiest.gore.clear();
            scene::Write(g, &busiest.gore);
        }
        if (frame == frames)
            headless::PushQuit();
        else
            BenchPlayer(g, frame);
        headless::FinishSounds();
    });
    world->GameLoop();
    headless::SetFrameHook(nullptr);
    return busiest;
}

void WriteBlock(const std::string& bytes)
{
    Uint32 size = static_cast<Uint32>(bytes.size());
    std::fwrite(&size, sizeof size, 1, stdout);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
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

    const Game games[] = {
        {"normal, normal difficulty", kStateNewGame, kDifficultyNormal},
        {"practice, highest difficulty", kStatePractice, kDifficultyExcessive},
        {"survival, highest difficulty", kStateSurvival, kDifficultyExcessive},
    };
    for (const Game& game : games) {
        Busiest busiest = Record(game, frames, seed);
        WriteBlock(std::string(game.name) + ", crowd");
        WriteBlock(busiest.crowd);
        WriteBlock(std::string(game.name) + ", gore");
        WriteBlock(busiest.gore);
    }
    std::fflush(stdout);

    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
