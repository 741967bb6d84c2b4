#ifndef QUORVATH_GL_TEST_H
#define QUORVATH_GL_TEST_H

#include "engine/Camera.h"
#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Video.h"
#include "game/Gameworld.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A real window and GL context set up the way start-up does it, the
// services, the textures from the build's resource tree, and a game object.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        rand = std::make_unique<Randomizer>(7);
        sounds = std::make_unique<SoundMgr>();
        textures = std::make_unique<TextureMgr>();
        game = std::make_unique<Gameworld>();
        SetVideoAttributes();
        ASSERT_NE(SDL_SetVideoMode(kScreenWidth, kScreenHeight, 0, SDL_OPENGL | SDL_RESIZABLE), nullptr)
            << SDL_GetError();
        setup_opengl(kScreenWidth, kScreenHeight);
        textures->LoadGLTextures(kNumTextures, kTextureTable);
    }

    void TearDown() override
    {
        game.reset();
        textures.reset();
        sounds.reset();
        rand.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<Randomizer> rand;
    std::unique_ptr<SoundMgr> sounds;
    std::unique_ptr<TextureMgr> textures;
    std::unique_ptr<Gameworld> game;
};

// The colour buffer, read back with its rows top first.
struct Frame {
    int width = kScreenWidth;
    int height = kScreenHeight;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[(y * width + x) * 3]; }

    // Mean colour of a square patch around a pixel.
    void Mean(int cx, int cy, int half, double out[3]) const
    {
        out[0] = out[1] = out[2] = 0.0;
        int count = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x, ++count)
                for (int c = 0; c < 3; ++c)
                    out[c] += At(x, y)[c];
        for (int c = 0; c < 3; ++c)
            out[c] /= count;
    }
};

inline Frame ReadFrame()
{
    glFinish();
    Frame frame;
    std::vector<unsigned char> bottomUp(frame.width * frame.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    frame.rgb.resize(bottomUp.size());
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(&bottomUp[(frame.height - 1 - y) * frame.width * 3], frame.width * 3,
                    &frame.rgb[y * frame.width * 3]);
    return frame;
}

// A box of the frame, rows top first; right and bottom lie just outside.
struct Box {
    int left, top, right, bottom;
};
const Box kWholeFrame = {0, 0, kScreenWidth, kScreenHeight};

// The pixels that differ between two frames: how many, their centre and
// their bounds (right and bottom inside).
struct Difference {
    int count = 0;
    double x = 0.0;
    double y = 0.0;
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
};

inline Difference Compare(const Frame& a, const Frame& b, Box box = kWholeFrame)
{
    Difference d;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const unsigned char* p = a.At(x, y);
            const unsigned char* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) {
                ++d.count;
                d.x += x;
                d.y += y;
                d.left = std::min(d.left, x);
                d.right = std::max(d.right, x);
                d.top = std::min(d.top, y);
                d.bottom = std::max(d.bottom, y);
            }
        }
    if (d.count > 0) {
        d.x /= d.count;
        d.y /= d.count;
    }
    return d;
}

// Where a point lands in the frame through the current matrices, in frame
// pixels with y down.
inline void ProjectToFrame(Vector3 point, double* x, double* y)
{
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble sx, sy, sz;
    gluProject(point.x, point.y, point.z, modelView, projection, viewport, &sx, &sy, &sz);
    *x = sx;
    *y = kScreenHeight - sy;
}

// Saves a frame as <build>/<name>.bmp, for a person to look at.
inline void SaveFrame(const Frame& frame, const std::string& name)
{
    std::vector<unsigned char> pixels = frame.rgb;
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(pixels.data(), frame.width, frame.height, 24,
                                                    frame.width * 3, 0x0000ff, 0x00ff00, 0xff0000, 0);
    ASSERT_NE(surface, nullptr);
    std::string path = std::string(QUORVATH_BUILD_DIR) + "/" + name + ".bmp";
    EXPECT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << path;
    SDL_FreeSurface(surface);
}

// What the enemy pass leaves for the drawing: one slot per arena enemy,
// those further up the arena nearer the start.
inline void FillDepthBuckets(Gameworld& game)
{
    std::fill(std::begin(game.displayEnemies), std::end(game.displayEnemies), nullptr);
    for (game.enemies.start(); game.enemies.next();) {
        Enemy* e = game.enemies.get();
        int slot = static_cast<int>((3.0f - e->GetPosition().y) * 500.0f);
        while (game.displayEnemies[slot] != nullptr)
            ++slot;
        game.displayEnemies[slot] = e;
    }
}

// The game's camera: over the arena, looking at its centre.
inline CCamera GameCamera()
{
    CCamera camera;
    camera.PositionCamera(0, -1, 3, 0, 0, 0, 0, 1, 0);
    return camera;
}

// The projection and view the game draws its scene with.
inline void LoadSceneMatrices(CCamera camera)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, 1.3333333333333333, 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.Look();
}

#endif
