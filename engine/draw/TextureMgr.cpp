/*
 * Loads image files into numbered OpenGL texture slots and fills them again after the context is
 * lost. A slot's number is its place in the list and 0 marks it empty, which lets
 * RestoreGLTextures pass over slots that never loaded.
 */
#include "engine/TextureMgr.h"

#include <GL/gl.h>
#include <SDL/SDL_image.h>

#include <type_traits>

static_assert(std::is_same<GLuint, unsigned int>::value, "texture slots hold GL names");

TextureMgr::TextureMgr() : texture() {}

void TextureMgr::LoadGLTextures(int numTextures, const char* const* textureList)
{
    if (numTextures > kMaxTextures)
        numTextures = kMaxTextures;
    for (int i = 0; i < numTextures; ++i) {
        // A reload frees the old texture first, or its name would be lost when overwritten.
        if (texture[i] != 0) {
            glDeleteTextures(1, &texture[i]);
            texture[i] = 0;
        }

        SDL_Surface* image = IMG_Load(textureList[i]);
        // A file that fails to load leaves its slot at 0, and the rest still load.
        if (!image)
            continue;

        glGenTextures(1, &texture[i]);
        glBindTexture(GL_TEXTURE_2D, texture[i]);
        // Rows go up top first: texture coordinate t = 0 is the file's top.
        if (image->format->BitsPerPixel == 32)
            glTexImage2D(GL_TEXTURE_2D, 0, 4, image->w, image->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels);
        else if (image->format->BitsPerPixel == 24)
            glTexImage2D(GL_TEXTURE_2D, 0, 3, image->w, image->h, 0, GL_RGB, GL_UNSIGNED_BYTE, image->pixels);
        // No mipmaps are uploaded, and the default minifying filter needs them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        SDL_FreeSurface(image);
    }
}

void TextureMgr::RestoreGLTextures(int numTextures, const char* const* textureList)
{
    // The first name in use speaks for all, since a lost context takes its textures together.
    for (unsigned int name : texture) {
        if (name != 0) {
            if (glIsTexture(name) == GL_TRUE)
                return;
            break;
        }
    }
    // The names belonged to a context that is gone; deleting them now
    // could hit textures of the new one.
    for (unsigned int& name : texture)
        name = 0;
    LoadGLTextures(numTextures, textureList);
}
