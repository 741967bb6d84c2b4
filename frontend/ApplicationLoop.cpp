/*
 * Drives the program from the first warning screen until Quit clears applicationRunning. In each
 * full pass ApplicationLoop measures the time step, UpdateApplicationState advances the current
 * screen and its timed sounds, then events are handled and the frame is drawn, so a click shows in
 * the same pass. titleAnimationTimer is the current screen's clock, shared with the event code,
 * which may set it to skip ahead.
 */
#include "game/Gameworld.h"

#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "platform/Platform.h"

namespace {
const double kMinFrameStep = 0.005;
const double kMaxFrameStep = 0.1;
const double kHeartbeatPeriod = 1.6;
const double kTitleEntrance = 2.5;

// Counts down to the next heartbeat of the intro screens.
bool HeartbeatDue(double& heartbeat, double deltaT)
{
    // heartbeat starts at 0, so the first splash step beats at once and later beats come about 1.6
    // s apart.
    heartbeat -= deltaT;
    if (heartbeat > 0.0)
        return false;
    heartbeat = kHeartbeatPeriod;
    return true;
}

// The story screen's flashes step with this count.
int StoryBuzz(double t) { return static_cast<int>((t + 0.49) / 2.0 * 3.0); }
} // namespace

void Gameworld::Quit()
{
    gameOver = true;
    applicationRunning = false;
}

void Gameworld::ApplicationLoop()
{
    tickCount = static_cast<int>(platform::GetTicks());
    titleAnimationTimer = 0.0;
    gameState = kStateWarning;
    titleCamera.PositionCamera(0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    heartbeat = 0.0;

    // Goes full screen unless a saved setting asks for the window. If the mode fails,
    // ToggleFullscreen calls Quit and the loop below never starts.
    if (!(hasFullscreenSetting && !prefsFullscreen))
        ToggleFullscreen();

    double deltaT = 0.0;
    while (applicationRunning) {
        Uint32 lastTickCount = static_cast<Uint32>(tickCount);
        tickCount = static_cast<int>(platform::GetTicks());
        // Unsigned, so a wrap of the clock never gives a negative step.
        deltaT += static_cast<Uint32>(static_cast<Uint32>(tickCount) - lastTickCount) / 1000.0;

        // Short steps add up, since deltaT is cleared only after a full pass: three of 2 ms make
        // one of 6 ms.
        if (deltaT < kMinFrameStep) {
            // No retrace to wait on under some drivers: sleep, don't spin.
            platform::Delay(1);
            continue;
        }
        // After a stall the screens move on by at most 0.1 s, not by the whole gap.
        if (deltaT >= kMaxFrameStep)
            deltaT = kMaxFrameStep;

        arenaCosFade += deltaT * 0.05;
        arenaSpin += deltaT * 7.0;
        arenaZoom += deltaT * 0.1;

        UpdateApplicationState(deltaT);

        titleCamera.PositionCamera(0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
        ApplicationEventLoop();
        DrawApplication();
        deltaT = 0.0;
    }
}

void Gameworld::UpdateApplicationState(double deltaT)
{
    double& t = titleAnimationTimer;
    switch (gameState) {
    case kStateWarning:
        t += deltaT;
        // Starts about one frame before the static is drawn at 4 s.
        if (t < 4.0 && t + deltaT >= 4.0)
            sounds->PlaySound(kSndStatic);
        if (t >= 4.5) {
            t = 0.0;
            gameState = kStateSplash1;
        }
        break;

    case kStateSplash1:
    case kStateSplash2:
    case kStateSplash3: {
        t += deltaT;
        if (gameState == kStateSplash1 && t >= 7.5) {
            gameState = kStateSplash2;
            t = 0.0;
        } else if (gameState == kStateSplash2 && t >= 7.5) {
            gameState = kStateSplash3;
            t = 0.0;
        } else if (gameState == kStateSplash3 && t >= 9.0) {
            gameState = kStateTitleMenu;
            t = 0.0;
            sounds->PlaySound(kSndSword);
        }
        if (HeartbeatDue(heartbeat, deltaT))
            sounds->PlaySound(kSndHeartbeat);
        break;
    }

    case kStateTitleMenu:
        // ">=" so a step that lands exactly on the entrance still plays it.
        if (t < kTitleEntrance && t + deltaT >= kTitleEntrance) {
            sounds->PlaySound(kSnd357Mag);
            sounds->PlayMusic(kSongTitle);
        }
        // Added after the test above, so a title entered at exactly 2.5 plays nothing here; the
        // code that set it did.
        t += deltaT;
        if (t > kTitleEntrance)
            arenaFadeIn += deltaT * 0.025;
        // Counts on below zero after the entrance, so a title restarted later by Escape can beat
        // on its first step.
        heartbeat -= deltaT;
        if (heartbeat <= 0.0 && t < kTitleEntrance) {
            sounds->PlaySound(kSndHeartbeat);
            heartbeat = kHeartbeatPeriod;
        }
        break;

    case kStateStory: {
        // The count changes at about 0.18, 0.84, 1.51 and 2.18 s. The first three changes, from 0,
        // 1 and 2, set off a flash; the test on buzz drops the fourth.
        int buzz = StoryBuzz(t);
        t += deltaT;
        killFlashTimer -= deltaT;
        int nextBuzz = StoryBuzz(t);
        if (buzz != nextBuzz && buzz <= 2) {
            sounds->PlaySound(kSndKill);
            killFlashTimer = 0.5;
        }
        if (t >= kTitleEntrance) {
            gameState = kStateTitleMenu;
            t = kTitleEntrance;
            sounds->PlaySound(kSnd357Mag);
            sounds->PlayMusic(kSongTitle);
        }
        break;
    }

    case kStateCredits:
    case kStateUnlocked:
        // The time is added before the test, so the shot comes about one step ahead of 0.5 s.
        t += deltaT;
        if (t < 0.5 && t + deltaT >= 0.5)
            sounds->PlaySound(kSnd357Mag);
        break;

    case kStateHiscores:
    case kStateOptions:
    case kStateNameEntry:
    case kStateControls:
    case kStateAwaitKey:
    case kStateCharacterStage:
        t += deltaT;
        break;

    case kStatePractice:
    case kStateSurvival:
    case kStateNewGame:
        GameLoop();
        break;

    case kStateQuit:
        Quit();
        break;

    default:
        break;
    }
}
