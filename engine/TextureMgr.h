#ifndef QUORVATH_TEXTUREMGR_H
#define QUORVATH_TEXTUREMGR_H

#include "Singleton.h"

// Turns the image files of the texture table into GL textures and hands out
// their names by id. Slots hold GL texture names (GLuint); 0 is no texture.
class TextureMgr : public Singleton<TextureMgr> {
public:
    static const int kMaxTextures = 100;

    TextureMgr();

    // Needs a current GL context. Deletes the names of an earlier load
    // first: the context survives a mode switch, so they would leak.
    void LoadGLTextures(int numTextures, const char* const* textureList);
    // After a mode switch: nothing to do where the GL context survived it
    // (the context is asked, not assumed); a new context gets every image
    // loaded again.
    void RestoreGLTextures(int numTextures, const char* const* textureList);
    unsigned int GetTexture(int whichTexture) const
    {
        if (whichTexture < 0 || whichTexture >= kMaxTextures)
            return 0;
        return texture[whichTexture];
    }

private:
    unsigned int texture[kMaxTextures];
};

#endif
