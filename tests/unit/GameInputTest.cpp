/*
 * Feeds synthetic key, button, pointer and resize events to a game and checks the state they leave
 * behind. The fixture's helpers queue one event on the headless platform and run GameEventLoop at
 * once, so an assertion after a helper sees the effect of that event with no game update in
 * between. The crosshair test works differently: it sets the pointer with SetMouseState and calls
 * MoveCrossHair, which reads the position itself. Tests that need the fade, practice or a dead
 * heroine write those fields directly before sending the event.
 */
#include "support/Play.h"

#include "platform/Platform.h"

#include <cmath>

namespace {

class GameInput : public PlayTest {
protected:
    // Pause, abort and clicks act according to gameState, so each test begins in a normal game and
    // changes the state itself where it needs another.
    GameInput() { game->gameState = kStateNewGame; }

    void Key(SDLKey key, int modifiers = KMOD_NONE)
    {
        headless::PushKey(key, modifiers);
        game->GameEventLoop();
    }
    void KeyUp(SDLKey key)
    {
        headless::PushKeyUp(key);
        game->GameEventLoop();
    }
    void Button(Uint8 type, int button)
    {
        SDL_Event event = {};
        // SDL_Event is a union: this and button.type below name the same storage. The pointer
        // position stays 0, 0.
        event.type = type;
        event.button.type = type;
        event.button.button = static_cast<Uint8>(button);
        headless::PushEvent(event);
        game->GameEventLoop();
    }
    void Motion(int x, int y)
    {
        headless::PushMouseMotion(x, y);
        game->GameEventLoop();
    }
};

TEST_F(GameInput, HeldControlsFollowTheirKeys)
{
    const struct {
        SDLKey key;
        // A pointer to member lets one loop read a different flag of the game for each key.
        bool Gameworld::*flag;
    } cases[] = {
        {SDLK_w, &Gameworld::upPressed},   {SDLK_s, &Gameworld::downPressed}, {SDLK_a, &Gameworld::leftPressed},
        {SDLK_d, &Gameworld::rightPressed}, {SDLK_i, &Gameworld::upFire},      {SDLK_k, &Gameworld::downFire},
        {SDLK_j, &Gameworld::leftFire},    {SDLK_l, &Gameworld::rightFire},   {SDLK_LMETA, &Gameworld::leftButtonDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Key(c.key);
        EXPECT_TRUE(game.get()->*c.flag);
        KeyUp(c.key);
        EXPECT_FALSE(game.get()->*c.flag);
    }

    // A key bound twice acts as the control with the higher number.
    game->GameControls.SetKey(kControlFireDown, SDLK_w);
    Key(SDLK_w);
    EXPECT_TRUE(game->downFire);
    EXPECT_FALSE(game->upPressed);
}

TEST_F(GameInput, OnlyTheMouseButtonsReleaseEndsTheArmageddonShake)
{
    game->firingArmageddonLaser = true;
    Key(SDLK_LMETA);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    // The Fire key and the left button share one flag, so letting go of the key clears it even
    // though the button went down later and was not released.
    KeyUp(SDLK_LMETA);
    EXPECT_FALSE(game->leftButtonDown);
    EXPECT_TRUE(game->firingArmageddonLaser);

    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
    EXPECT_TRUE(game->leftButtonDown);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    EXPECT_FALSE(game->leftButtonDown);
    EXPECT_FALSE(game->firingArmageddonLaser);
}

TEST_F(GameInput, PauseHoldsTheSoundAndFreesThePointerButNotDuringTheFade)
{
    // Takes the grab that a running game holds, so that the pause has something to give back and
    // the resume something to restore.
    platform::GrabInput(true);
    Key(SDLK_p);
    EXPECT_TRUE(game->isPaused);
    EXPECT_FALSE(headless::InputGrabbed());
    EXPECT_TRUE(headless::MusicPaused());
    Key(SDLK_p);
    EXPECT_FALSE(game->isPaused);
    EXPECT_TRUE(headless::InputGrabbed());
    EXPECT_FALSE(headless::MusicPaused());
    // One sound for the pause and one for the resume. The key press during the fade below must
    // leave the count at 2.
    EXPECT_EQ(Played(kSndExplode), 2);

    game->gameState = kStateGameOver;
    Key(SDLK_p);
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(Played(kSndExplode), 2);
}

TEST_F(GameInput, AbortLeavesPracticeAndEndsOtherGamesByHerDeath)
{
    const struct {
        const char* what;
        int state;
        int playerState;
        int lives;
        bool gameOver;
        int stateAfter;
        int gibs;
    } cases[] = {
        {"practice", kStatePractice, kPlayerNormal, 1, true, kStateTitleMenu, 0},
        {"alive", kStateNewGame, kPlayerNormal, 2, false, kStateNewGame, 56},
        {"dead with lives left", kStateSurvival, kPlayerDead, 1, false, kStateSurvival, 56},
        {"dead for good", kStateNewGame, kPlayerDead, 0, false, kStateNewGame, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, since an abort leaves gibs and a dying heroine that would
        // spoil the next counts. A heroine already dead but with a life left is killed again so
        // that the life is lost too; with no lives left there is nothing to do, hence no gibs.
        game = std::make_unique<Gameworld>();
        game->gameState = c.state;
        game->gameOver = false;
        game->playerOne.playerState = c.playerState;
        game->playerOne.alive = c.playerState == kPlayerNormal;
        game->playerOne.SetRemainingLives(c.lives);
        Key(SDLK_ESCAPE);
        EXPECT_EQ(game->gameOver, c.gameOver);
        EXPECT_EQ(game->gameState, c.stateAfter);
        EXPECT_EQ(game->playerGiblets.getSize(), c.gibs);
        if (c.gibs > 0) {
            EXPECT_EQ(game->playerOne.GetState(), kPlayerDying);
            EXPECT_EQ(game->playerOne.GetRemainingLives(), 0);
        }
        if (c.state == kStatePractice) {
            EXPECT_DOUBLE_EQ(game->titleAnimationTimer, 2.5);
        }
    }
}

TEST_F(GameInput, ShortcutsTakeTheLeftCommandKeyAfterTheBoundControl)
{
    Key(SDLK_f, KMOD_RMETA);
    EXPECT_EQ(headless::FullscreenSwitches(), 0);
    // F is now a movement key as well. The single press below must both set leftPressed and switch
    // the screen, so a bound control does not swallow the shortcut.
    game->GameControls.SetKey(kControlMoveLeft, SDLK_f);
    Key(SDLK_f, KMOD_LMETA);
    EXPECT_EQ(headless::FullscreenSwitches(), 1);
    EXPECT_TRUE(game->leftPressed);

    Key(SDLK_q, KMOD_RMETA);
    EXPECT_TRUE(game->applicationRunning);
    Key(SDLK_q, KMOD_LMETA);
    EXPECT_FALSE(game->applicationRunning);
    EXPECT_TRUE(game->gameOver);
}

TEST_F(GameInput, AWindowHidesThePointerOverTheGameAndShowsItOutside)
{
    game->runningFullScreen = 0;
    const struct {
        int x, y;
        bool hidden;
    } moves[] = {{400, 300, true}, {800, 600, true}, {801, 300, false}, {100, 601, false}, {0, 0, true}};
    // The edge belongs to the frame: 800, 600 still hides the pointer, while 801 across or 601
    // down shows it.
    for (const auto& m : moves) {
        Motion(m.x, m.y);
        EXPECT_EQ(game->cursorHidden, m.hidden) << m.x << "," << m.y;
        EXPECT_EQ(headless::CursorVisible(), !m.hidden) << m.x << "," << m.y;
    }

    // A window made larger in the menus still counts as the game's frame.
    Motion(900, 300);
    EXPECT_FALSE(game->cursorHidden);
    game->ResizeWindow(1600, 1200);
    Motion(1500, 1100);
    EXPECT_TRUE(game->cursorHidden);

    // In full screen the pointer stays as it is.
    game->runningFullScreen = 1;
    Motion(5000, 5000);
    EXPECT_TRUE(game->cursorHidden);
}

TEST_F(GameInput, AClickEndsTheFadeAndAQuitRequestEndsTheGame)
{
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    EXPECT_DOUBLE_EQ(game->gameOverAlpha, 0.0);
    game->gameState = kStateGameOver;
    game->gameOverAlpha = 1.2;
    // Another button than the left one also works: the fade jumps from 1.2 straight to 5.0, its
    // end. The click above, in normal play, left it at 0.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    EXPECT_DOUBLE_EQ(game->gameOverAlpha, 5.0);

    game->gameOver = false;
    headless::PushQuit();
    game->GameEventLoop();
    EXPECT_TRUE(game->gameOver);
    EXPECT_FALSE(game->applicationRunning);
}

TEST_F(GameInput, TheCrosshairSitsUnderThePointerTurnedAlongHerLineOfFire)
{
    // The turn is 90 degrees plus the angle below her level, converted with 180 / 3.1419. Straight
    // below gives 90 + 89.9912 = 179.9912, straight above 90 - 89.9912 = 0.0088, and the diagonal
    // 90 + 44.9956 = 134.9956.
    const struct {
        Vector3 heroine;
        int x, y;
        double rotation;
    } cases[] = {
        {{0, 0, 0}, 500, 300, 90.0},      // level with her
        {{0, 0, 0}, 400, 400, 179.9912},  // straight below: pi is 3.1419 here
        {{0, 0, 0}, 400, 200, 0.0088},
        {{0, 0, 0}, 500, 400, 134.9956}, // 45 degrees by the game's pi
        {{0, 0, 0}, 400, 300, 90.0},      // right on her: a fixed turn
        {{1.0f, 0.5f, 0}, 500, 345, 90.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        game->playerOne.SetPosition(c.heroine);
        headless::SetMouseState(c.x, c.y, SDL_BUTTON(1));
        game->MoveCrossHair();
        EXPECT_EQ(game->mouseX, c.x);
        EXPECT_EQ(game->mouseY, c.y);
        EXPECT_EQ(game->buttons, SDL_BUTTON(1));
        EXPECT_FLOAT_EQ(game->crossHairPosition.x, static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(game->crossHairPosition.y, static_cast<float>(c.y));
        EXPECT_NEAR(game->crossHairRotation, c.rotation, 1e-3);
    }

    // A window resized during play: the aim is scaled to the new size.
    headless::PushResize(1600, 1200);
    game->GameEventLoop();
    headless::SetMouseState(1000, 600, 0);
    game->MoveCrossHair();
    // The position is brought back to the 800 by 600 frame: 1000 * 800 / 1600 = 500 and 600 * 600
    // / 1200 = 300.
    EXPECT_EQ(game->mouseX, 500);
    EXPECT_EQ(game->mouseY, 300);
}

} // namespace
