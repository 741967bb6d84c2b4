#ifndef QUORVATH_DRAWSUPPORT_H
#define QUORVATH_DRAWSUPPORT_H

#include "engine/TextureMgr.h"
#include "game/Sprite.h"

#include <GL/gl.h>

#include <cmath>

// Small pieces the actors' drawing shares.

// Sheets are bound by texture id, never by GL name.
inline void BindSheet(int textureId)
{
    glBindTexture(GL_TEXTURE_2D, TextureMgr::GetSingletonPtr()->GetTexture(textureId));
}

inline void NormalBlending() { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }
inline void AdditiveBlending() { glBlendFunc(GL_SRC_ALPHA, GL_ONE); }

// The camera's right and up directions in world space, from the current
// model-view matrix.
inline SpriteAxes CurrentSpriteAxes()
{
    float modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    return SpriteAxesOf(modelView);
}

// The four vertices of a quad, inside glBegin(GL_QUADS).
inline void EmitQuad(const SpriteQuad& quad)
{
    for (int corner = 0; corner < 4; ++corner) {
        glTexCoord2f(quad.u[corner], quad.v[corner]);
        glVertex3f(quad.vertex[corner].x, quad.vertex[corner].y, quad.vertex[corner].z);
    }
}

// A flat square or rectangle in the local floor plane, corners
// (-halfX, -halfY), (halfX, -halfY), (halfX, halfY), (-halfX, halfY), over
// the sheet rectangle from (u0, v0) to (u1, v1) in the same order.
inline void EmitFlatQuad(float halfX, float halfY, float u0, float v0, float u1, float v1)
{
    glTexCoord2f(u0, v0);
    glVertex3f(-halfX, -halfY, 0.0f);
    glTexCoord2f(u1, v0);
    glVertex3f(halfX, -halfY, 0.0f);
    glTexCoord2f(u1, v1);
    glVertex3f(halfX, halfY, 0.0f);
    glTexCoord2f(u0, v1);
    glVertex3f(-halfX, halfY, 0.0f);
}

// The same flat quad turned by degrees about z and moved to centre, as
// glTranslatef and glRotatef would place it, but with the corners worked
// out here: a whole list of flat actors then goes in one glBegin(GL_QUADS)
// with no matrix change between them.
inline void EmitTurnedFlatQuad(Vector3 centre, double degrees, float halfX, float halfY, float u0, float v0,
                               float u1, float v1)
{
    // The sine and cosine as glRotatef takes them.
    double radians = degrees * M_PI / 180.0;
    float s = static_cast<float>(std::sin(radians));
    float c = static_cast<float>(std::cos(radians));
    const float x[4] = {-halfX, halfX, halfX, -halfX};
    const float y[4] = {-halfY, -halfY, halfY, halfY};
    const float u[4] = {u0, u1, u1, u0};
    const float v[4] = {v0, v0, v1, v1};
    for (int corner = 0; corner < 4; ++corner) {
        glTexCoord2f(u[corner], v[corner]);
        glVertex3f(centre.x + c * x[corner] - s * y[corner], centre.y + s * x[corner] + c * y[corner], centre.z);
    }
}

#endif
