#include "platform/sdl/Desktop.h"

#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

void (*runBeforeExit)() = nullptr;
XIOErrorHandler xlibHandler = nullptr;

// Without a window manager: whether the window covers the screen, and
// where it stood before.
bool coveringScreen = false;
int windowedX = 0;
int windowedY = 0;

int LostDisplay(Display* display)
{
    if (runBeforeExit)
        runBeforeExit();
    // Xlib's own handler says what happened and exits.
    if (xlibHandler)
        return xlibHandler(display);
    std::fprintf(stderr, "Lost the connection to the X server.\n");
    std::exit(1);
}

// An ICCCM window manager owns the WM_Sn selection of its screen.
bool HasWindowManager(Display* display)
{
    char name[32];
    std::snprintf(name, sizeof(name), "WM_S%d", DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name, False)) != None;
}

} // namespace

namespace desktop {

void RunBeforeLostDisplayExit(void (*beforeExit)())
{
    runBeforeExit = beforeExit;
    // A write to the dead server's socket must fail and reach Xlib's
    // handler, not kill the process with SIGPIPE before anything is said.
    std::signal(SIGPIPE, SIG_IGN);
    XIOErrorHandler previous = XSetIOErrorHandler(LostDisplay);
    if (previous != LostDisplay)
        xlibHandler = previous;
}

void FitWindowToMode(bool fullScreen)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11)
        return;
    SDL_Surface* surface = SDL_GetVideoSurface();
    if (!surface)
        return;

    Display* display = info.info.x11.display;
    Window window = info.info.x11.window;
    if (info.info.x11.lock_func)
        info.info.x11.lock_func();
    if (!HasWindowManager(display)) {
        int screen = DefaultScreen(display);
        int screenWidth = DisplayWidth(display, screen);
        int screenHeight = DisplayHeight(display, screen);
        int width = fullScreen ? screenWidth : surface->w;
        int height = fullScreen ? screenHeight : surface->h;
        Window root;
        int x = 0;
        int y = 0;
        unsigned int w = 0;
        unsigned int h = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        XGetGeometry(display, window, &root, &x, &y, &w, &h, &border, &depth);
        if (fullScreen) {
            // Back from full screen the window goes where it was.
            if (!coveringScreen) {
                windowedX = x;
                windowedY = y;
            }
            x = 0;
            y = 0;
        } else if (coveringScreen) {
            x = windowedX;
            y = windowedY;
        }
        coveringScreen = fullScreen;
        XMoveResizeWindow(display, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (fullScreen)
            XRaiseWindow(display, window);
        XFlush(display);
    }
    if (info.info.x11.unlock_func)
        info.info.x11.unlock_func();
}

} // namespace desktop
