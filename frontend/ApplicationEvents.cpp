#include "game/Gameworld.h"

#include "platform/Platform.h"

// Until the menus land, only the quit requests are answered.
void Gameworld::ApplicationEventLoop()
{
    SDL_Event event;
    while (platform::PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            Quit();
        else if (event.type == SDL_KEYDOWN)
            ApplicationKeyHandler(&event.key.keysym);
    }
}

void Gameworld::ApplicationKeyHandler(SDL_keysym* keysym)
{
    // Masked: Scroll Lock and friends add bits of their own.
    if ((keysym->mod & KMOD_LMETA) && keysym->sym == SDLK_q)
        Quit();
}
