/*
 * Immediate-mode OpenGL helpers shared by the menu screens. Colour and texture are GL state that
 * lasts until changed, so a caller sets both first and the next quad is drawn with whatever is
 * current. FullScreen, and FadeIn through it, leave no texture bound, so a picture drawn after
 * them needs its own BindTexture.
 */
#include "frontend/draw/MenuDrawing.h"

#include "engine/TextureMgr.h"
#include "game/Gameworld.h"

#include <GL/gl.h>

namespace menu {

void Black(float alpha) { glColor4f(0.0f, 0.0f, 0.0f, alpha); }
void Red(float alpha) { glColor4f(1.0f, 0.0f, 0.0f, alpha); }
void White(float alpha) { glColor4f(1.0f, 1.0f, 1.0f, alpha); }
void Yellow(float alpha) { glColor4f(1.0f, 0.9f, 0.0f, alpha); }

void ChoiceColour(bool underPointer, bool current)
{
    if (underPointer)
        White();
    else if (current)
        Red();
    else
        Black();
}

void BindTexture(int textureId)
{
    glBindTexture(GL_TEXTURE_2D, TextureMgr::GetSingletonPtr()->GetTexture(textureId));
}

void Unbind() { glBindTexture(GL_TEXTURE_2D, 0); }

void Quad(float left, float top, float right, float bottom, float z, float u, float v)
{
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(left, top, z);
    glTexCoord2f(0.0f, v);
    glVertex3f(left, bottom, z);
    glTexCoord2f(u, v);
    glVertex3f(right, bottom, z);
    glTexCoord2f(u, 0.0f);
    glVertex3f(right, top, z);
    glEnd();
}

void CentredPicture() { Quad(144.0f, 44.0f, 656.0f, 556.0f, 0.0f); }

void FullScreen(float z)
{
    Unbind();
    Quad(0.0f, 0.0f, 800.0f, 600.0f, z);
}

void FadeIn(float red, float green, float blue, double t, float z)
{
    // Opaque at t = 0, 0.8 at t = 0.1 and zero from t = 0.5 on, where Min stops it going negative.
    float alpha = static_cast<float>(1.0 - 2.0 * Min(t, 0.5));
    // Set ahead of the early return, so this blend function is in force after the call even when
    // the fade is over.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (alpha <= 0.0f)
        return; // over: spare the fill of an invisible screenful
    glColor4f(red, green, blue, alpha);
    FullScreen(z);
}

void BackLabel(Gameworld& game, bool redUnderPointer)
{
    if (game.titleButtonRollover == -1)
        Black();
    else if (redUnderPointer)
        Red();
    else
        White();
    game.GLTitlePrint("Back", Vector3(632.0f, 526.0f, 0.0f), 32.0, -3.0);
}

double Clamp01(double value) { return value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value; }

} // namespace menu
