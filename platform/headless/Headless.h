#ifndef QUORVATH_HEADLESS_H
#define QUORVATH_HEADLESS_H

#include <SDL/SDL.h>

#include <functional>
#include <vector>

class Gameworld;

// The headless back end: a fake millisecond clock, a scripted event queue,
// a mixer that records what played, and drawing that only counts frames.
// Tests and benchmarks drive whole runs of the program with it.
namespace headless {

// Back to a clean slate: clock 0, no events, no sounds, no hooks.
void Reset();

Uint32 Ticks();
void SetTicks(Uint32 ticks);
void AdvanceTicks(Uint32 milliseconds);
// Each drawn frame advances the clock this much, like a wait for the
// retrace (0 leaves the clock to Delay alone).
void SetFrameMilliseconds(Uint32 milliseconds);

void PushEvent(const SDL_Event& event);
void PushKey(SDLKey key, int modifiers = KMOD_NONE);
void PushKeyUp(SDLKey key, int modifiers = KMOD_NONE);
void PushClick(int x, int y, int button = SDL_BUTTON_LEFT);
void PushMouseMotion(int x, int y);
// The window system resized the window.
void PushResize(int width, int height);
void PushQuit();
void SetMouseState(int x, int y, Uint8 buttons);
bool CursorVisible();
bool InputGrabbed();

// Called after every drawn frame (menus and play) with the game object;
// scripts watch the state and push input from here.
void SetFrameHook(std::function<void(Gameworld&)> hook);
// A safety net for scripts: after this many frames a quit is pushed.
void SetFrameLimit(int frames);
int FramesDrawn();
int FullscreenSwitches();
int BufferSwaps();

// Audio. An unavailable device makes the open fail, as on a machine with
// no sound card.
void SetAudioAvailable(bool available);
struct PlayedSound {
    int soundId;   // position in the sound table
    Uint32 ticks;  // fake clock when it started
};
const std::vector<PlayedSound>& PlayedSounds();
std::vector<int> PlayedSoundIds();
const std::vector<int>& PlayedSongs();
int SoundVolume(int soundId);
int MusicVolume();
bool MusicPaused();
// Effects sound for half a second of the fake clock; this ends them now.
void FinishSounds();

} // namespace headless

#endif
