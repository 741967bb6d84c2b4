#include "support/Play.h"

#include <vector>

namespace {

class FiringInPlay : public PlayTest {
protected:
    // The heroine stands in a quiet arena holding the gun at its level.
    static void Arm(Gameworld& g, int gun, int level)
    {
        StandHeroine(g, Vector3());
        Player& p = g.playerOne;
        p.gun = gun;
        p.gunLevel = level;
        p.armageddonTime = gun == kGunArmageddon ? 100.0 : 0.0;
        p.numMines = 0;
        headless::SetMouseState(650, 200, SDL_BUTTON(1));
    }

    // Shots fired by the last update: its bullets, or a freshly armed beam
    // (the laser pass runs down a beam left from before the fire step).
    static int TakeShots(Gameworld& g, bool* beam)
    {
        int bullets = g.playerBullets.getSize();
        EmptyList(g.playerBullets);
        *beam = g.playerLaser.GetLifeTime() == 0.25;
        return bullets;
    }
};

// With the trigger held, the game loop steps her cool-down before its fire
// step, so a gun that cools for c seconds fires again in the first update
// that brings c to 0: every ceil(c / 0.017) updates of 17 ms. A stream or a
// beam that cools for less than a step fires in every update, a stream as
// many bullets as the step holds whole intervals after the first.
TEST_F(FiringInPlay, HeldTriggerFiresAtTheRateOfTheGunAndItsLevel)
{
    const struct {
        const char* name;
        int difficulty;
        int gun;
        int level;
        int every;    // updates from one shot to the next
        int bullets;  // per shot; 0 for a beam
    } cases[] = {
        {"default gun, 0.2 s", kDifficultyNormal, kGunDefault, 0, 12, 1},
        {"spread gun level 0", kDifficultyNormal, kGunSpread, 0, 12, 3},
        {"spread gun level 4", kDifficultyNormal, kGunSpread, 4, 12, 11},
        {"machine gun level 0, 0.01 s", kDifficultyNormal, kGunMachineGun, 0, 1, 1},
        {"machine gun level 4, 0.006 s", kDifficultyNormal, kGunMachineGun, 4, 1, 2},
        {"rail gun level 0, 0.8 s", kDifficultyNormal, kGunRailGun, 0, 48, 1},
        {"rail gun level 2, 0.5 s", kDifficultyNormal, kGunRailGun, 2, 30, 1},
        {"rail gun level 4, 0.2 s", kDifficultyInsane, kGunRailGun, 4, 12, 1},
        {"flamethrower level 3, 0.01 s", kDifficultyNormal, kGunFlamethrower, 3, 1, 1},
        {"laser", kDifficultyEasy, kGunLaser, 2, 1, 0},
        {"armageddon", kDifficultyNormal, kGunArmageddon, 0, 1, 0},
        // The highest level fires its own set, whatever the gun's level.
        {"excessive arrowhead", kDifficultyExcessive, kGunDefault, 3, 12, 6},
        {"excessive fan", kDifficultyExcessive, kGunSpread, 4, 12, 14},
        {"excessive machine gun, 0.005 s", kDifficultyExcessive, kGunMachineGun, 0, 1, 3},
        {"excessive rail gun, 0.25 s", kDifficultyExcessive, kGunRailGun, 4, 15, 1},
        {"excessive flamethrower, 0.005 s", kDifficultyExcessive, kGunFlamethrower, 1, 1, 3},
        {"excessive laser", kDifficultyExcessive, kGunLaser, 0, 1, 0},
    };
    const int kUpdates = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->gameDifficultyLevel = c.difficulty;
        headless::SetFrameMilliseconds(17);
        std::vector<int> shotAt;
        bool wrongVolley = false;
        Play(kStateNewGame, [&](Gameworld& g, int frame) {
            QuietArena(g);
            if (frame == 3) {
                Arm(g, c.gun, c.level);
                g.leftButtonDown = true;
            }
            if (frame > 3) {
                bool beam = false;
                int bullets = TakeShots(g, &beam);
                if (bullets > 0 || beam) {
                    shotAt.push_back(frame - 4);
                    wrongVolley = wrongVolley || bullets != c.bullets || beam != (c.bullets == 0);
                }
            }
            if (frame == 3 + kUpdates)
                headless::PushQuit();
        });
        EXPECT_FALSE(wrongVolley);
        ASSERT_FALSE(shotAt.empty());
        EXPECT_EQ(shotAt.front(), 0); // a cool gun fires in the first update
        for (size_t i = 1; i < shotAt.size(); ++i)
            EXPECT_EQ(shotAt[i] - shotAt[i - 1], c.every) << "shot " << i;
        EXPECT_EQ(static_cast<int>(shotAt.size()), (kUpdates - 1) / c.every + 1);
    }
}

// The mouse scheme fires with the left button or the Fire key; the
// keyboard scheme fires with the four fire-direction keys alone.
TEST_F(FiringInPlay, EachControlSchemeFiresWithItsOwnInputs)
{
    const struct {
        const char* name;
        int scheme;
        SDLKey key;  // SDLK_UNKNOWN: the left mouse button instead
        bool Gameworld::*flag;
        bool fires;
    } cases[] = {
        {"mouse scheme, left button", kSchemeKeyboardMouse, SDLK_UNKNOWN, &Gameworld::leftButtonDown, true},
        {"mouse scheme, Fire key", kSchemeKeyboardMouse, SDLK_LMETA, &Gameworld::leftButtonDown, true},
        {"mouse scheme, Fire Up key", kSchemeKeyboardMouse, SDLK_i, &Gameworld::upFire, false},
        {"mouse scheme, Fire Right key", kSchemeKeyboardMouse, SDLK_l, &Gameworld::rightFire, false},
        {"keyboard scheme, Fire Up key", kSchemeKeyboardOnly, SDLK_i, &Gameworld::upFire, true},
        {"keyboard scheme, Fire Down key", kSchemeKeyboardOnly, SDLK_k, &Gameworld::downFire, true},
        {"keyboard scheme, Fire Left key", kSchemeKeyboardOnly, SDLK_j, &Gameworld::leftFire, true},
        {"keyboard scheme, Fire Right key", kSchemeKeyboardOnly, SDLK_l, &Gameworld::rightFire, true},
        {"keyboard scheme, left button", kSchemeKeyboardOnly, SDLK_UNKNOWN, &Gameworld::leftButtonDown, false},
        {"keyboard scheme, Fire key", kSchemeKeyboardOnly, SDLK_LMETA, &Gameworld::leftButtonDown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->controlScheme = c.scheme;
        bool fired = false;
        bool held = false;
        Play(kStateNewGame, [&](Gameworld& g, int frame) {
            QuietArena(g);
            if (frame == 3) {
                Arm(g, kGunDefault, 0);
                if (c.key == SDLK_UNKNOWN) {
                    SDL_Event press = {};
                    press.type = press.button.type = SDL_MOUSEBUTTONDOWN;
                    press.button.button = SDL_BUTTON_LEFT;
                    press.button.state = SDL_PRESSED;
                    headless::PushEvent(press);
                } else {
                    headless::PushKey(c.key);
                }
            }
            if (frame > 3)
                fired = fired || g.playerBullets.getSize() > 0;
            if (frame == 8) {
                held = g.*c.flag;
                headless::PushQuit();
            }
        });
        EXPECT_TRUE(held);
        EXPECT_EQ(fired, c.fires);
    }
}

} // namespace
