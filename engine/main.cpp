#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Video.h"
#include "frontend/settings/FileOnDisk.h"
#include "game/Gameworld.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>

int SDL_main(int argc, char** argv);

namespace {

[[noreturn]] void quit_main(int code)
{
    SDL_Quit();
    std::exit(code);
}

void setupSDL()
{
    // Video is the one thing we cannot run without. Audio was opened by
    // the sound manager already, or the game runs silent.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == -1) {
        std::fprintf(stderr, "Video initialization failed: %s\n", SDL_GetError());
        quit_main(1);
    }
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!info) {
        std::fprintf(stderr, "Video query failed: %s\n", SDL_GetError());
        quit_main(1);
    }
    int bpp = info->vfmt->BitsPerPixel;
    SetVideoAttributes();
    if (!SDL_SetVideoMode(kScreenWidth, kScreenHeight, bpp, SDL_OPENGL | SDL_RESIZABLE)) {
        std::fprintf(stderr, "Video mode set failed: %s\n", SDL_GetError());
        quit_main(1);
    }
    setup_opengl(kScreenWidth, kScreenHeight);
}

} // namespace

int SDL_main(int, char**)
{
    // One copy at a time owns the settings. A second one steps aside before
    // it opens a device or a window: the game the player wanted runs.
    SettingsLock settingsLock;
    if (settingsLock.Take(SettingsPath()) == kSettingsLockBusy) {
        std::printf("Quorvath is already running.\n");
        quit_main(0);
    }

    // The mixer needs SDL's audio layer before the sound manager opens it;
    // a machine without sound still plays.
    SDL_InitSubSystem(SDL_INIT_AUDIO);

    Randomizer rand;
    SoundMgr soundManager;
    TextureMgr textureManager;
    Gameworld theGame;

    soundManager.LoadWavs(kNumSounds, kSoundTable);
    soundManager.SetSoundVolume(128);
    soundManager.LoadMusic(kNumSongs, kSongTable);
    soundManager.SetMusicVolume(128);

    setupSDL();

    theGame.LoadOldSettings();
    theGame.LoadSettings();

    textureManager.LoadGLTextures(kNumTextures, kTextureTable);

    theGame.ApplicationLoop();

    quit_main(0);
}
