#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"
#include "engine/ResourceTables.h"
#include "platform/Platform.h"

#include <GL/gl.h>

// One frame of the front end. The frame is 800 x 600 with y down whatever
// the window's size; the camera only moves it 3 units back, so a layer at
// z lies 3 - z in front of the eye.
void Gameworld::DrawApplication()
{
    glClearColor(1.0f, 0.9f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 800.0, 600.0, 0.0, 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    titleCamera.Look();
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    switch (gameState) {
    case kStateWarning:
        DrawWarningScreen(*this);
        break;
    case kStateSplash1:
        DrawSplashScreen(*this, kTexCommander);
        break;
    case kStateSplash2:
        DrawSplashScreen(*this, kTexStaffSplash);
        break;
    case kStateSplash3:
        DrawSplashScreen(*this, kTexOmg);
        break;
    case kStateTitleMenu:
        DrawTitleScreen(*this);
        break;
    case kStateStory:
        DrawStoryScreen(*this);
        break;
    case kStateCredits:
        DrawCreditsScreen(*this);
        break;
    case kStateUnlocked:
        DrawUnlockedScreen(*this);
        break;
    case kStateHiscores:
    case kStateNameEntry:
        DrawHighScoreScreen(*this);
        break;
    case kStateOptions:
        DrawOptionsScreen(*this);
        break;
    case kStateControls:
    case kStateAwaitKey:
        DrawControlsScreen(*this);
        break;
    case kStateCharacterStage:
        DrawCharacterStageScreen(*this);
        break;
    default:
        break; // play, game over and quit show the cleared frame
    }

    platform::SwapBuffers();
}
