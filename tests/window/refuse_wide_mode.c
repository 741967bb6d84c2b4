/* Preloaded into the game: a video mode 1000 pixels wide is refused, as a
 * driver may refuse a size, so a resize to it fails. */
#include <SDL/SDL.h>
#include <dlfcn.h>

SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags)
{
    static SDL_Surface* (*real)(int, int, int, Uint32) = NULL;
    if (!real)
        real = (SDL_Surface * (*)(int, int, int, Uint32)) dlsym(RTLD_NEXT, "SDL_SetVideoMode");
    if (width == 1000) {
        SDL_SetError("no mode 1000 wide here");
        return NULL;
    }
    return real(width, height, bpp, flags);
}
