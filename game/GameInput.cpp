#include "game/Gameworld.h"

#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "platform/Platform.h"

#include <cmath>

namespace {
const int kFrameWidth = 800;
const int kFrameHeight = 600;
const double kTitleShown = 2.5;
const double kFadeOver = 5.0;

bool LeftCommand(const SDL_keysym* keysym) { return (keysym->mod & KMOD_LMETA) != 0; }
} // namespace

void Gameworld::GameEventLoop()
{
    SDL_Event event;
    while (platform::PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
            GameKeyHandler(&event.key.keysym);
            break;
        case SDL_KEYUP:
            GameKeyUpHandler(&event.key.keysym);
            break;
        case SDL_MOUSEMOTION: {
            // In a window the pointer hides over the game and shows outside
            // it; in full screen it stays as the game's start left it.
            if (runningFullScreen != 0)
                break;
            int x = event.motion.x;
            int y = event.motion.y;
            platform::MapPointerToFrame(&x, &y);
            bool inside = static_cast<unsigned>(x) <= kFrameWidth && static_cast<unsigned>(y) <= kFrameHeight;
            if (!cursorHidden && inside) {
                platform::ShowCursor(false);
                cursorHidden = true;
            } else if (cursorHidden && !inside) {
                platform::ShowCursor(true);
                cursorHidden = false;
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // A click during the game-over fade ends it at the next update.
            if (gameState == kStateGameOver)
                gameOverAlpha = kFadeOver;
            if (event.button.button == SDL_BUTTON_LEFT)
                leftButtonDown = true;
            else if (event.button.button == SDL_BUTTON_RIGHT)
                ChuckGrenade();
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                leftButtonDown = false;
                firingArmageddonLaser = false;
            }
            break;
        case SDL_QUIT:
            Quit();
            break;
        case SDL_VIDEORESIZE:
            // A window resized during play (paused, the grab let go) must
            // not leave the picture and the aim at the old size.
            ResizeWindow(event.resize.w, event.resize.h);
            break;
        default:
            break;
        }
    }
}

// The flag a held control sets, or null for the controls that act at once.
bool* Gameworld::HeldControl(int control)
{
    switch (control) {
    case kControlMoveUp:
        return &upPressed;
    case kControlMoveDown:
        return &downPressed;
    case kControlMoveLeft:
        return &leftPressed;
    case kControlMoveRight:
        return &rightPressed;
    case kControlFireUp:
        return &upFire;
    case kControlFireDown:
        return &downFire;
    case kControlFireLeft:
        return &leftFire;
    case kControlFireRight:
        return &rightFire;
    case kControlFire:
        return &leftButtonDown;
    default:
        return nullptr;
    }
}

void Gameworld::GameKeyHandler(SDL_keysym* keysym)
{
    int control = GameControls.Check(keysym);
    if (bool* held = HeldControl(control))
        *held = true;
    else if (control == kControlThrowGrenade)
        ChuckGrenade();
    else if (control == kControlPause && gameState != kStateGameOver)
        TogglePause();
    else if (control == kControlAbortGame)
        AbortGame();

    // The shortcuts work with the left Command key only, after whatever
    // control the key is bound to.
    if (keysym->sym == SDLK_f && LeftCommand(keysym))
        ToggleFullscreen();
    else if (keysym->sym == SDLK_q && LeftCommand(keysym))
        Quit();
}

void Gameworld::GameKeyUpHandler(SDL_keysym* keysym)
{
    if (bool* held = HeldControl(GameControls.Check(keysym)))
        *held = false;
}

// While paused the pointer is free and every sound holds.
void Gameworld::TogglePause()
{
    isPaused = !isPaused;
    sounds->PlaySound(kSndExplode);
    if (isPaused) {
        platform::GrabInput(false);
        sounds->PauseSound();
        sounds->PauseMusic();
    } else {
        platform::GrabInput(true);
        sounds->ResumeSound();
        sounds->ResumeMusic();
    }
}

void Gameworld::AbortGame()
{
    if (gameState == kStatePractice) {
        // Straight back to the title menu.
        gameOver = true;
        sounds->StopMusic();
        gameState = kStateAbortedPractice;
        titleAnimationTimer = kTitleShown;
        return;
    }
    // Elsewhere she dies for good and the game ends the ordinary way.
    if (playerOne.IsAlive() || playerOne.GetRemainingLives() > 0) {
        playerOne.Die();
        GibPlayer();
        playerOne.SetRemainingLives(0);
    }
}

// The crosshair sits under the pointer in the 800 x 600 frame and turns to
// point along the line from the heroine. The one-argument arc tangent
// makes the turn repeat every half turn.
void Gameworld::MoveCrossHair()
{
    int x = 0;
    int y = 0;
    buttons = platform::GetMouseState(&x, &y);
    platform::MapPointerToFrame(&x, &y);
    mouseX = x;
    mouseY = y;
    crossHairPosition.x = static_cast<float>(mouseX);
    crossHairPosition.y = static_cast<float>(mouseY);

    Vector3 heroine = playerOne.GetPosition();
    double targetX = (mouseX - 400) - 100.0 * heroine.x;
    double targetY = (mouseY - 300) - 90.0 * heroine.y;
    // Right on her the line has no direction; it keeps a fixed turn.
    if (targetX == 0.0 && targetY == 0.0)
        crossHairRotation = 90.0;
    else
        crossHairRotation = std::atan(targetY / targetX) * 180.0 / kGamePi + 90.0;
}
