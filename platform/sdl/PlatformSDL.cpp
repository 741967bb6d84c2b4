#include "platform/Platform.h"

namespace {
int windowWidth = 800;
int windowHeight = 600;
Uint32 lastSwap = 0;

// Swaps are meant to wait for the retrace. Some drivers never wait (Xvfb,
// software GL), so no swap follows the last one sooner than a 60 Hz frame;
// where the driver does wait, this costs nothing.
const Uint32 kFrameMilliseconds = 16;

// The SDL 1.2 layer turns a hidden pointer under a grab into a relative
// device, which ignores pointers moved to absolute positions (tablets,
// remote desktops, virtual machines). A see-through cursor hides it just
// as well and leaves the pointer absolute.
SDL_Cursor* BlankCursor()
{
    static SDL_Cursor* blank = nullptr;
    if (!blank) {
        Uint8 none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        blank = SDL_CreateCursor(none, none, 8, 8, 0, 0);
    }
    return blank;
}
} // namespace

namespace platform {

Uint32 GetTicks() { return SDL_GetTicks(); }
void Delay(Uint32 milliseconds) { SDL_Delay(milliseconds); }
int PollEvent(SDL_Event* event) { return SDL_PollEvent(event); }
Uint8 GetMouseState(int* x, int* y) { return SDL_GetMouseState(x, y); }
void ShowCursor(bool visible)
{
    static SDL_Cursor* standard = nullptr;
    if (!standard)
        standard = SDL_GetCursor();
    SDL_Cursor* wanted = visible ? standard : BlankCursor();
    if (wanted)
        SDL_SetCursor(wanted);
    else
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
void GrabInput(bool grab) { SDL_WM_GrabInput(grab ? SDL_GRAB_ON : SDL_GRAB_OFF); }
void SwapBuffers()
{
    SDL_GL_SwapBuffers();
    Uint32 sinceLast = SDL_GetTicks() - lastSwap;
    if (sinceLast < kFrameMilliseconds)
        SDL_Delay(kFrameMilliseconds - sinceLast);
    lastSwap = SDL_GetTicks();
}

void MapPointerFromWindow(int width, int height)
{
    windowWidth = width > 0 ? width : 1;
    windowHeight = height > 0 ? height : 1;
}

void MapPointerToFrame(int* x, int* y)
{
    *x = static_cast<int>(*x * (800.0 / windowWidth));
    *y = static_cast<int>(*y * (600.0 / windowHeight));
}

} // namespace platform
