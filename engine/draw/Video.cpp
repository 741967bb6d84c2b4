#include "engine/Video.h"

#include "engine/ResourceTables.h"
#include "engine/TextureMgr.h"
#include "game/Gameworld.h"
#include "platform/Platform.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include <cstdio>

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

    platform::SetWindowSize(width, height);
}

void Gameworld::RestoreGL(int width, int height) { setup_opengl(width, height); }

bool Gameworld::ToggleFullscreen()
{
    TextureMgr* textures = TextureMgr::GetSingletonPtr();
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    int bpp = info ? info->vfmt->BitsPerPixel : 0;
    SetVideoAttributes();

    if (runningFullScreen == 0) {
        if (!SDL_SetVideoMode(kScreenWidth, kScreenHeight, bpp, SDL_OPENGL | SDL_FULLSCREEN)) {
            std::fprintf(stderr, "Video mode (fullscreen) set failed: %s\n", SDL_GetError());
            Quit();
            return false;
        }
        RestoreGL(kScreenWidth, kScreenHeight);
        runningFullScreen = 1;
    } else {
        if (!SDL_SetVideoMode(kScreenWidth, kScreenHeight, bpp, SDL_OPENGL | SDL_RESIZABLE)) {
            std::fprintf(stderr, "Video mode (windowed) set failed: %s\n", SDL_GetError());
            Quit();
            return false;
        }
        RestoreGL(kScreenWidth, kScreenHeight);
        runningFullScreen = 0;
    }

    textures->LoadGLTextures(kNumTextures, kTextureTable);
    return true;
}
