/*
 * Runs the game without a window: one State holds the fake clock, the event queue, the pointer and
 * the counters. Scripts fill it through the headless functions, and game logic reads it through
 * the platform ones. Time moves only when a frame is drawn, on Delay, or when a script changes it.
 * Both Gameworld drawing methods end in FrameDrawn, which advances the clock and then hands
 * control to the script's hook.
 */
#include "platform/headless/Headless.h"
#include "platform/Platform.h"

#include "game/Gameworld.h"

#include <deque>

namespace {

struct State {
    Uint32 ticks = 0;
    Uint32 frameMilliseconds = 16;
    std::deque<SDL_Event> events;
    int mouseX = 0;
    int mouseY = 0;
    Uint8 mouseButtons = 0;
    bool cursorVisible = true;
    bool grabbed = false;
    std::function<void(Gameworld&)> frameHook;
    int frameLimit = 0;
    int frames = 0;
    int fullscreenSwitches = 0;
    int swaps = 0;
    int windowWidth = 800;
    int windowHeight = 600;
};

State& S()
{
    static State state;
    return state;
}

SDL_Event KeyEvent(Uint8 type, SDLKey key, int modifiers)
{
    SDL_Event event = {};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = static_cast<SDLMod>(modifiers);
    return event;
}

// What the null drawing does for every frame: count it, let the script
// look, and stand in for the wait on the retrace.
void FrameDrawn(Gameworld& game)
{
    State& s = S();
    ++s.frames;
    ++s.swaps;
    // The clock moves before the hook runs, so the hook sees the time after this frame, and events
    // it pushes wait for the next poll.
    s.ticks += s.frameMilliseconds;
    if (s.frameHook)
        s.frameHook(game);
    // With a fixed limit, equality pushes the quit once, on the frame that reaches it; 0 means no
    // limit. The hook ran first, so its events come ahead of the quit in the queue.
    if (s.frameLimit > 0 && s.frames == s.frameLimit)
        headless::PushQuit();
}

} // namespace

namespace headless {

// Headless.h does not declare this; the definition sits with the headless mixer, and name and
// parameters must match it to link.
void ResetMixer();

void Reset()
{
    S() = State();
    ResetMixer();
}

Uint32 Ticks() { return S().ticks; }
void SetTicks(Uint32 ticks) { S().ticks = ticks; }
void AdvanceTicks(Uint32 milliseconds) { S().ticks += milliseconds; }
void SetFrameMilliseconds(Uint32 milliseconds) { S().frameMilliseconds = milliseconds; }

void PushEvent(const SDL_Event& event) { S().events.push_back(event); }
void PushKey(SDLKey key, int modifiers) { PushEvent(KeyEvent(SDL_KEYDOWN, key, modifiers)); }
void PushKeyUp(SDLKey key, int modifiers) { PushEvent(KeyEvent(SDL_KEYUP, key, modifiers)); }

// Queues a press and then a release at the same spot. What GetMouseState reports does not change:
// PushMouseMotion moves that pointer, and SetMouseState sets its position and buttons without
// queueing an event.
void PushClick(int x, int y, int button)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = static_cast<Uint8>(button);
    event.button.state = SDL_PRESSED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    PushEvent(event);
    event.type = event.button.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    PushEvent(event);
}

void PushMouseMotion(int x, int y)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    S().mouseX = x;
    S().mouseY = y;
    PushEvent(event);
}

// Only queues the event; pointer mapping keeps the old window size until MapPointerFromWindow is
// called.
void PushResize(int width, int height)
{
    SDL_Event event = {};
    event.type = SDL_VIDEORESIZE;
    event.resize.type = SDL_VIDEORESIZE;
    event.resize.w = width;
    event.resize.h = height;
    PushEvent(event);
}

void PushQuit()
{
    SDL_Event event = {};
    event.type = SDL_QUIT;
    PushEvent(event);
}

void SetMouseState(int x, int y, Uint8 buttons)
{
    S().mouseX = x;
    S().mouseY = y;
    S().mouseButtons = buttons;
}

bool CursorVisible() { return S().cursorVisible; }
bool InputGrabbed() { return S().grabbed; }
void SetFrameHook(std::function<void(Gameworld&)> hook) { S().frameHook = std::move(hook); }
void SetFrameLimit(int frames) { S().frameLimit = frames; }
int FramesDrawn() { return S().frames; }
int FullscreenSwitches() { return S().fullscreenSwitches; }
int BufferSwaps() { return S().swaps; }

} // namespace headless

namespace platform {

Uint32 GetTicks() { return S().ticks; }
void Delay(Uint32 milliseconds) { S().ticks += milliseconds; }

int PollEvent(SDL_Event* event)
{
    State& s = S();
    if (s.events.empty())
        return 0;
    *event = s.events.front();
    s.events.pop_front();
    return 1;
}

Uint8 GetMouseState(int* x, int* y)
{
    if (x)
        *x = S().mouseX;
    if (y)
        *y = S().mouseY;
    return S().mouseButtons;
}

void ShowCursor(bool visible) { S().cursorVisible = visible; }
void GrabInput(bool grab) { S().grabbed = grab; }
void SwapBuffers() { ++S().swaps; }

void MapPointerFromWindow(int width, int height)
{
    // A size of zero or less becomes 1, so MapPointerToFrame never divides by zero.
    S().windowWidth = width > 0 ? width : 1;
    S().windowHeight = height > 0 ? height : 1;
}

// In a 1600 by 1200 window the point (400, 300) becomes (200, 150); fractions are cut off toward
// zero.
void MapPointerToFrame(int* x, int* y)
{
    *x = static_cast<int>(*x * (800.0 / S().windowWidth));
    *y = static_cast<int>(*y * (600.0 / S().windowHeight));
}

} // namespace platform

// Drawing and video stand-ins, so the logic links without GL or a window.
void Gameworld::DrawApplication() { FrameDrawn(*this); }
void Gameworld::DrawGame() { FrameDrawn(*this); }
void Gameworld::RestoreGL(int, int) {}
void Gameworld::ResizeWindow(int width, int height)
{
    // As the real one: full screen keeps its frame.
    if (runningFullScreen == 0 && width > 0 && height > 0)
        platform::MapPointerFromWindow(width, height);
}

bool Gameworld::ToggleFullscreen()
{
    runningFullScreen = runningFullScreen == 0 ? 1 : 0;
    // Switching either way resets the mapping to 800 by 600, at which pointer positions pass
    // through unchanged.
    platform::MapPointerFromWindow(800, 600);
    ++S().fullscreenSwitches;
    return true;
}
