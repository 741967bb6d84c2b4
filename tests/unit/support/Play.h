#ifndef QUORVATH_TEST_PLAY_H
#define QUORVATH_TEST_PLAY_H

#include "Services.h"
#include "SettingsFixture.h"

#include "engine/ResourceTables.h"
#include "game/Gameworld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// No waves and no trickle: the script stages what it needs.
inline void QuietArena(Gameworld& g)
{
    g.scoreType = -1;
    g.timeUntilNextZombie = 1e9;
}

// The heroine stands at the point, in her ordinary state (bullets and
// zombies kill her, and she can take pick-ups).
inline void StandHeroine(Gameworld& g, Vector3 at)
{
    Player& p = g.playerOne;
    p.playerState = kPlayerNormal;
    p.alive = true;
    p.position = at;
    p.timer = 0.0;
    p.teleportAlpha = 1.0;
}

inline Enemy MakeZombie(Vector3 at, int color = kZombieNormal)
{
    Enemy zombie;
    zombie.SetEnemyType(kEnemyZombie, kDifficultyNormal);
    zombie.SetPosition(at);
    zombie.SetEnemyColor(color);
    return zombie;
}

// Whole games on the headless back end. The script runs after every drawn
// frame, before that pass's events and update: frame 1 comes before the
// first update, and frame n + 1 sees what update n did. Every game ends by
// saving the settings, so they go to a scratch folder.
class PlayTest : public ::testing::Test {
public:
    // How often the sound has played since the services started.
    static int Played(int soundId)
    {
        std::vector<int> ids = headless::PlayedSoundIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), soundId));
    }

protected:
    PlayTest() : game(std::make_unique<Gameworld>()) {}

    using Script = std::function<void(Gameworld&, int frame)>;

    // One game of the mode, until it hands off (a quit is pushed after
    // frameLimit frames, so a broken script cannot hang the suite).
    void Play(int mode, const Script& script, int frameLimit = 20000)
    {
        game->gameState = mode;
        int frame = 0;
        headless::SetFrameLimit(headless::FramesDrawn() + frameLimit);
        headless::SetFrameHook([&](Gameworld& g) { script(g, ++frame); });
        game->GameLoop();
        headless::SetFrameHook(nullptr);
        frames = frame;
    }

    // A quiet normal game: setup stages the arena before an update of 16 ms
    // (the third), check looks at it after that many updates.
    void AfterUpdates(int updates, const std::function<void(Gameworld&)>& setup,
                      const std::function<void(Gameworld&)>& check, int mode = kStateNewGame)
    {
        Play(mode, [&](Gameworld& g, int frame) {
            QuietArena(g);
            if (frame == 3)
                setup(g);
            if (frame == 3 + updates) {
                check(g);
                headless::PushQuit();
            }
        });
    }

    Services services;
    ScratchConfig config;
    std::unique_ptr<Gameworld> game;
    int frames = 0;
};

inline Bullet Slug(Vector3 at, Vector3 velocity, bool penetrates = false, double length = 0.25)
{
    Bullet slug;
    slug.SetPosition(at);
    slug.SetVelocity(velocity);
    slug.SetSize(length, 0.05);
    slug.SetPower(3.0);
    slug.SetLifeTime(100.0);
    slug.SetPenetration(penetrates);
    return slug;
}

// Lists take their elements by reference.
template <typename T>
void Add(LinkedList<T>& list, T element)
{
    list.add(element);
}

template <typename T>
std::vector<T*> Elements(LinkedList<T>& list)
{
    std::vector<T*> all;
    list.start();
    while (list.next())
        all.push_back(list.get());
    return all;
}

template <typename T>
void EmptyList(LinkedList<T>& list)
{
    list.start();
    while (list.next())
        list.remove();
}

#endif
