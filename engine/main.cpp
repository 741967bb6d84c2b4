#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Video.h"
#include "frontend/settings/FileOnDisk.h"
#include "game/Gameworld.h"
#include "platform/sdl/Desktop.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int SDL_main(int argc, char** argv);

namespace {

// The mixer's thread must be gone before the libraries' destructors run,
// whichever way the process ends: it would mix on through freed state.
void StopAudio()
{
    if (SoundMgr* sounds = SoundMgr::GetSingletonPtr())
        sounds->ShutDown();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

[[noreturn]] void quit_main(int code)
{
    StopAudio();
    SDL_Quit();
    std::exit(code);
}

// SDL falls back to a driver without windows when no display answers. A
// player who did not ask for it (SDL_VIDEODRIVER) would get a game nobody
// can see or end, so that counts as no display. The reason, or empty.
std::string NoDisplay()
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked)
        return "";
    char driver[64] = "";
    if (!SDL_VideoDriverName(driver, sizeof(driver)))
        return "";
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
        return "";
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        return std::string("cannot open display \"") + display + "\"";
    return "no display to open a window on (DISPLAY is not set)";
}

void setupSDL()
{
    // Video is the one thing we cannot run without. Audio was opened by
    // the sound manager already, or the game runs silent.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == -1) {
        std::fprintf(stderr, "Video initialization failed: %s\n", SDL_GetError());
        quit_main(1);
    }
    std::string noDisplay = NoDisplay();
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "Video initialization failed: %s\n", noDisplay.c_str());
        quit_main(1);
    }
    if (!SDL_GetVideoInfo()) {
        std::fprintf(stderr, "Video query failed: %s\n", SDL_GetError());
        quit_main(1);
    }
    if (!SetVideoMode(kScreenWidth, kScreenHeight, false)) {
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
    std::atexit(StopAudio);
    desktop::RunBeforeLostDisplayExit(StopAudio);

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
