#ifndef QUORVATH_BENCH_PLAYER_H
#define QUORVATH_BENCH_PLAYER_H

#include "game/Gameworld.h"
#include "platform/headless/Headless.h"

#include <cmath>

// The player the benchmarks stand in for: she walks a square, sweeps her
// aim round and round with the trigger held, and throws every grenade as
// soon as it is ready. Her last life is always given back, so every game
// runs on into the crowds it is meant to measure. Called from the headless
// frame hook with the number of the frame.
inline void BenchPlayer(Gameworld& game, int frame)
{
    if (frame == 1) {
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
    headless::SetMouseState(x, y, SDL_BUTTON(1));
    if (game.playerOne.GetGrenadeTime() >= 0.85) {
        SDL_Event click = {};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_RIGHT;
        headless::PushEvent(click);
    }

    if (game.scoreType != kStatePractice && game.playerOne.GetRemainingLives() == 0 &&
        game.playerOne.GetState() != kPlayerNormal)
        game.playerOne.SetRemainingLives(1);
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
