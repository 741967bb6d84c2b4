#ifndef QUORVATH_PLATFORM_H
#define QUORVATH_PLATFORM_H

#include <SDL/SDL.h>

// The few services of the media library that game logic calls while it
// runs. The SDL back end forwards them; the headless back end fakes them
// so whole games run in tests with a scripted clock and scripted input.
namespace platform {

Uint32 GetTicks();
void Delay(Uint32 milliseconds);
int PollEvent(SDL_Event* event);
Uint8 GetMouseState(int* x, int* y);
void ShowCursor(bool visible);
void GrabInput(bool grab);
void SwapBuffers();

// Menus and aiming work in an 800 x 600 frame; the window may have any
// size, so pointer positions are scaled back into that frame. Whoever sets
// a video mode says how large the pointer's window now is.
void MapPointerFromWindow(int width, int height);
void MapPointerToFrame(int* x, int* y);

} // namespace platform

#endif
