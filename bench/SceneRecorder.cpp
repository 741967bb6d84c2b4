// Plays seeded headless games as the update benchmark does and writes the
// busiest frames of each to standard output, for the drawing benchmark,
// which runs this program itself:
//
//     quorvath_scene_recorder [seconds of play per game] [seed]

#include "BenchGames.h"
#include "Scene.h"

#include "game/Gameworld.h"
#include "platform/headless/Headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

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

Busiest Record(const BenchGame& game, int frames, unsigned seed)
{
    SeededGame world(game, seed);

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
        PlayFrame(g, frame, frames);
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
    BenchArguments args(argc, argv);

    ScratchSettings scratch;
    if (!scratch.Made()) {
        std::fprintf(stderr, "No scratch folder for the settings.\n");
        return 1;
    }
    for (const BenchGame& game : kBenchGames) {
        Busiest busiest = Record(game, args.frames, args.seed);
        WriteBlock(std::string(game.name) + ", crowd");
        WriteBlock(busiest.crowd);
        WriteBlock(std::string(game.name) + ", gore");
        WriteBlock(busiest.gore);
    }
    std::fflush(stdout);
    return 0;
}
