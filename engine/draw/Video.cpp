#include "engine/Video.h"

#include "engine/ResourceTables.h"
#include "engine/TextureMgr.h"
#include "game/Gameworld.h"
#include "platform/Platform.h"
#include "platform/sdl/Desktop.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include <cstdio>

namespace {
// The last window size a mode set gave; a failed resize goes back to it.
int windowWidth = kScreenWidth;
int windowHeight = kScreenHeight;
} // namespace

void SetVideoAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Buffer swaps wait for the vertical retrace where the driver has one.
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
}

bool SetVideoMode(int width, int height, bool fullScreen)
{
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    int bpp = info ? info->vfmt->BitsPerPixel : 0;
    SetVideoAttributes();
    Uint32 flags = SDL_OPENGL | (fullScreen ? SDL_FULLSCREEN : SDL_RESIZABLE);
    if (!SDL_SetVideoMode(width, height, bpp, flags))
        return false;
    desktop::FitWindowToMode(fullScreen);
    // A full-screen frame keeps its 800 x 600; the media library scales it
    // to the screen and the pointer back into it.
    platform::MapPointerFromWindow(width, height);
    if (!fullScreen) {
        windowWidth = width;
        windowHeight = height;
    }
    return true;
}

void setup_opengl(int width, int height)
{
    // A window dragged flat must not make the aspect ratio infinite.
    if (height <= 0)
        height = 1;
    float ratio = static_cast<float>(width) / static_cast<float>(height);

    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glViewport(0, 0, width, height);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, ratio, 1.0, 1024.0);
}

void Gameworld::RestoreGL(int width, int height) { setup_opengl(width, height); }

bool Gameworld::ToggleFullscreen()
{
    bool toFullScreen = runningFullScreen == 0;
    if (!SetVideoMode(kScreenWidth, kScreenHeight, toFullScreen)) {
        std::fprintf(stderr, toFullScreen ? "Video mode (fullscreen) set failed: %s\n"
                                          : "Video mode (windowed) set failed: %s\n",
                     SDL_GetError());
        Quit();
        return false;
    }
    RestoreGL(kScreenWidth, kScreenHeight);
    runningFullScreen = toFullScreen ? 1 : 0;
    TextureMgr::GetSingletonPtr()->RestoreGLTextures(kNumTextures, kTextureTable);
    return true;
}

// The window's drawable takes the new size, so the frame fills it and the
// pointer is scaled once, here, not again by the media library.
void Gameworld::ResizeWindow(int width, int height)
{
    // Full screen keeps its mode whatever the window system says.
    if (runningFullScreen != 0 || width <= 0 || height <= 0)
        return;
    if (!SetVideoMode(width, height, false)) {
        static bool told = false;
        if (!told)
            std::fprintf(stderr, "Video mode (windowed) set failed: %s\n", SDL_GetError());
        told = true;
        // Play on in the last size that worked.
        if (!SetVideoMode(windowWidth, windowHeight, false))
            return;
        width = windowWidth;
        height = windowHeight;
    }
    RestoreGL(width, height);
    TextureMgr::GetSingletonPtr()->RestoreGLTextures(kNumTextures, kTextureTable);
}
