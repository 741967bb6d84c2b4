/* Preloaded into the game to make the video query fail, so the start-up
 * failure it causes can be seen from outside. */
#include <SDL/SDL.h>

const SDL_VideoInfo* SDL_GetVideoInfo(void)
{
    SDL_SetError("no video information here");
    return NULL;
}
