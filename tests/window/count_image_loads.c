/* Preloaded into the game: every image it decodes is written, one path a
 * line, to the file that QUORVATH_IMAGE_LOG names. */
#include <SDL/SDL_image.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

SDL_Surface* IMG_Load(const char* file)
{
    static SDL_Surface* (*real)(const char*) = NULL;
    if (!real)
        real = (SDL_Surface * (*)(const char*)) dlsym(RTLD_NEXT, "IMG_Load");
    const char* log = getenv("QUORVATH_IMAGE_LOG");
    FILE* out = log ? fopen(log, "a") : NULL;
    if (out) {
        fprintf(out, "%s\n", file);
        fclose(out);
    }
    return real(file);
}
