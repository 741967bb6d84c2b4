#include "game/draw/Hud.h"

#include "engine/FontCell.h"
#include "engine/ResourceTables.h"
#include "game/Gameworld.h"
#include "game/draw/DrawSupport.h"

#include <GL/gl.h>

namespace {
// A screen rectangle of the 800 x 600 frame (y down) over a sheet
// rectangle, the upper edge taking the smaller v.
void FrameQuad(float left, float top, float right, float bottom, float z, float u0, float v0, float u1, float v1)
{
    glTexCoord2f(u0, v1);
    glVertex3f(left, bottom, z);
    glTexCoord2f(u1, v1);
    glVertex3f(right, bottom, z);
    glTexCoord2f(u1, v0);
    glVertex3f(right, top, z);
    glTexCoord2f(u0, v0);
    glVertex3f(left, top, z);
}

void Crosshair(const Gameworld& game)
{
    float half = game.largeCrossHair == 1 ? 32.0f : 16.0f;
    glPushMatrix();
    glTranslatef(game.crossHairPosition.x, game.crossHairPosition.y, 0.0f);
    glRotatef(static_cast<float>(-game.crossHairRotation), 0.0f, 0.0f, 1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    AdditiveBlending();
    // The bullet sheet is still bound from the rail trails; the cell goes
    // on upside down, its lower edge at the top of the frame.
    glBegin(GL_QUADS);
    FrameQuad(-half, -half, half, half, 0.0f, 0.755f, 0.245f, 0.995f, 0.005f);
    glEnd();
    glPopMatrix();
}

void GrenadeMeter(const Gameworld& game)
{
    const float kLeft = 343.0f, kTop = 10.0f, kRight = 407.0f, kBottom = 74.0f;
    const float kCentreX = 375.0f, kCentreY = 42.0f;

    // The ready flash widens from the frame's size as it fades.
    float flash = static_cast<float>(game.grenadeFlashAlpha);
    if (flash > 0.0f) {
        float half = 96.0f - 64.0f * flash * flash;
        glColor4f(0.0f, 1.0f, 0.0f, flash / 2.0f);
        glBegin(GL_QUADS);
        FrameQuad(kCentreX - half, kCentreY - half, kCentreX + half, kCentreY + half, 0.0f, 0.25f, 0.0f, 0.5f,
                  0.25f);
        glEnd();
        glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    }

    float charge = static_cast<float>(game.playerOne.GetGrenadeTime());
    glBegin(GL_QUADS);
    FrameQuad(kLeft, kTop, kRight, kBottom, 0.0f, 0.25f, 0.0f, 0.5f, 0.25f);
    // The charge fills the frame from the bottom up.
    FrameQuad(kLeft, kBottom - 64.0f * charge, kRight, kBottom, 0.1f, 0.0f, 0.25f - 0.25f * charge, 0.25f, 0.25f);
    glEnd();
}

void CarnageBar(const Gameworld& game)
{
    float carnage = static_cast<float>(game.playerOne.GetCarnage());
    glBegin(GL_QUADS);
    FrameQuad(490.0f, 10.0f, 790.0f, 74.0f, 0.0f, 0.0f, 0.75f, 1.0f, 1.0f);
    glEnd();
    // Green toward red as the meter climbs.
    glColor4f(carnage / 5.0f, 1.0f - carnage / 5.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    FrameQuad(490.0f, 10.0f, 490.0f + 60.0f * carnage, 74.0f, 0.1f, 0.0f, 0.5f, 0.2f * carnage, 0.75f);
    glEnd();
    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
}

// The font cell of a glyph, whole.
void FontCellQuad(int cell, float left, float top, float size, float z)
{
    float s = static_cast<float>((cell % 8) * kFontCellSize);
    float t = static_cast<float>((cell / 8) * kFontCellSize);
    float step = static_cast<float>(kFontCellSize);
    FrameQuad(left, top, left + size, top + size, z, s, t, s + step, t + step);
}

void Multiplier(Gameworld& game)
{
    int multiplier = game.playerOne.GetCarnageMultiplier();
    if (multiplier < 0)
        multiplier = 0;
    glColor4f(multiplier / 5.0f, 1.0f - multiplier / 5.0f, 0.0f, 1.0f);
    // Units first, the tens (if any) 50 pixels to the left. The blending
    // is whatever the score or the banner left.
    int left = multiplier;
    glBegin(GL_QUADS);
    for (int i = 0; i < 2; ++i) {
        if (i == 0 || left != 0)
            FontCellQuad(left % 10, 415.0f - 50.0f * i, 15.0f, 48.0f, 0.0f);
        left /= 10;
    }
    glEnd();
    game.GLPrint("*", Vector3(455.0f, 15.0f, 0.0f), 48.0, 0.0);
}

void Lives(const Gameworld& game)
{
    // The life icon sits in a font cell that no character reaches.
    const int kLifeCell = 10;
    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    for (int i = 0; i < game.playerOne.GetRemainingLives(); ++i)
        FontCellQuad(kLifeCell, 257.0f - 20.0f * i, 40.0f, 32.0f, 0.1f * i);
    glEnd();
    glDisable(GL_DEPTH_TEST);
}

void GameOverFade(Gameworld& game)
{
    // A plain black veil: the bullet sheet is a JPEG, opaque in every
    // texel, so with a black colour only the veil's own alpha shows.
    NormalBlending();
    BindSheet(kTexBullets);
    glColor4f(0.0f, 0.0f, 0.0f, static_cast<float>(game.gameOverAlpha / 2.5));
    glBegin(GL_QUADS);
    glTexCoord2f(0.5f, 0.5f);
    glVertex3f(-100.0f, -100.0f, 0.0f);
    glVertex3f(-100.0f, 700.0f, 0.0f);
    glVertex3f(900.0f, 700.0f, 0.0f);
    glVertex3f(900.0f, -100.0f, 0.0f);
    glEnd();
    AdditiveBlending();
    glColor4f(1.0f, 0.0f, 0.0f, static_cast<float>(game.gameOverAlpha));
    game.GLPrint("GAME OVER", Vector3(50.0f, 275.0f, 0.0f), 80.0, -2.0);
}
} // namespace

void DrawHeadUpDisplay(Gameworld& game)
{
    // The camera's look-at stays on the model-view and sways the display
    // with the camera by a few pixels. A shaking camera also turns a
    // little to the side, and the frame's plane, hundreds of units wide,
    // then reaches behind the eye on one side: the near plane lies behind
    // the eye as well, far enough that no shake cuts the display away.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 800.0, 600.0, 0.0, -100.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);

    if (game.controlScheme == kSchemeKeyboardMouse)
        Crosshair(game);

    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    AdditiveBlending();
    BindSheet(kTexHud);
    GrenadeMeter(game);
    CarnageBar(game);

    BindSheet(kTexFont);
    int shown = game.scoreType == kStateSurvival ? game.playerOne.GetSurvivalTime() : game.playerOne.GetScore();
    game.DrawScore(shown, game.scoreType, Vector3(250.0f, 10.0f, 0.0f));

    if (game.spawnWave && !game.isPaused)
        game.DrawWaveNumber();

    Multiplier(game);
    Lives(game);

    if (game.isPaused) {
        AdditiveBlending();
        glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
        game.GLPrint("  PAUSED", Vector3(10.0f, 275.0f, 0.0f), 80.0, -2.0);
    }

    if (game.gameState == kStateGameOver)
        GameOverFade(game);
}
