#include "support/GLTest.h"

#include <cmath>

namespace {

using Video = GLTest;

void ExpectEveryTextureValid()
{
    const TextureMgr* textures = TextureMgr::GetSingletonPtr();
    for (int id = 0; id < kNumTextures; ++id) {
        GLuint name = textures->GetTexture(id);
        ASSERT_NE(name, 0u) << kTextureTable[id];
        EXPECT_EQ(glIsTexture(name), GL_TRUE) << kTextureTable[id];
    }
}

// The context survives a switch here, so its textures are kept as they
// are: the same names, nothing loaded again.
TEST_F(Video, SwitchesKeepEveryTextureOfAContextThatSurvives)
{
    ExpectEveryTextureValid();
    GLuint before[kNumTextures];
    for (int id = 0; id < kNumTextures; ++id)
        before[id] = textures->GetTexture(id);

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(game->ToggleFullscreen());
        bool full = n % 2 == 1;
        EXPECT_EQ(game->runningFullScreen, full ? 1 : 0);
        SDL_Surface* screen = SDL_GetVideoSurface();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ((screen->flags & SDL_FULLSCREEN) != 0, full);
        EXPECT_EQ(screen->w, 800);
        EXPECT_EQ(screen->h, 600);
        ExpectEveryTextureValid();
        for (int id = 0; id < kNumTextures; ++id)
            EXPECT_EQ(textures->GetTexture(id), before[id]) << kTextureTable[id];
    }
}

// Where the textures are gone from the context (as in a new one), they are
// loaded again.
TEST_F(Video, TexturesTheContextLostAreLoadedAgain)
{
    for (int id = 0; id < kNumTextures; ++id) {
        GLuint name = textures->GetTexture(id);
        glDeleteTextures(1, &name);
    }
    textures->RestoreGLTextures(kNumTextures, kTextureTable);
    ExpectEveryTextureValid();
}

// A resize sets the mode at the window's new size, so the frame is drawn
// into a drawable of that size; textures stay.
TEST_F(Video, AResizeGivesTheDrawableTheWindowsSize)
{
    GLuint font = textures->GetTexture(kTexFont);
    game->ResizeWindow(640, 480);
    SDL_Surface* screen = SDL_GetVideoSurface();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 640);
    EXPECT_EQ(screen->h, 480);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    EXPECT_EQ(textures->GetTexture(kTexFont), font);
    ExpectEveryTextureValid();

    // Full screen keeps its mode whatever the window system reports.
    ASSERT_TRUE(game->ToggleFullscreen());
    game->ResizeWindow(1000, 750);
    EXPECT_EQ(SDL_GetVideoSurface()->w, 800);
}

// Reloading after a switch replaces the names instead of piling up new ones.
TEST_F(Video, ReloadDeletesTheOldNames)
{
    GLuint before[kNumTextures];
    for (int id = 0; id < kNumTextures; ++id)
        before[id] = textures->GetTexture(id);
    textures->LoadGLTextures(kNumTextures, kTextureTable);
    for (int id = 0; id < kNumTextures; ++id) {
        bool reused = false;
        for (int other = 0; other < kNumTextures; ++other)
            reused = reused || textures->GetTexture(other) == before[id];
        if (!reused) {
            EXPECT_EQ(glIsTexture(before[id]), GL_FALSE) << "leaked " << kTextureTable[id];
        }
    }
}

TEST_F(Video, RestoreFollowsTheWindowSizeAndSurvivesAFlatWindow)
{
    struct Case {
        int width;
        int height;
        float aspect;
    };
    const Case cases[] = {{640, 480, 640.0f / 480.0f}, {1000, 500, 2.0f}, {800, 0, 800.0f}};
    for (const Case& c : cases) {
        game->RestoreGL(c.width, c.height);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], c.width);
        GLfloat projection[16];
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        ASSERT_TRUE(std::isfinite(projection[0]));
        // gluPerspective puts f / aspect and f on the diagonal.
        EXPECT_NEAR(projection[5] / projection[0], c.aspect, 1e-3f) << c.width << "x" << c.height;
        GLint mode;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_PROJECTION);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    }
}

TEST_F(Video, MissingFileLeavesItsSlotEmptyAndLoadsTheRest)
{
    const char* table[kNumTextures];
    for (int id = 0; id < kNumTextures; ++id)
        table[id] = kTextureTable[id];
    table[kTexSmoke] = "Quorvath.app/Contents/Resources/Images/no-such-file.jpg";
    textures->LoadGLTextures(kNumTextures, table);
    EXPECT_EQ(textures->GetTexture(kTexSmoke), 0u);
    EXPECT_NE(textures->GetTexture(kTexSmoke + 1), 0u);
    EXPECT_NE(textures->GetTexture(kTexGlass), 0u);
    EXPECT_EQ(textures->GetTexture(kNumTextures), 0u);
}

} // namespace
