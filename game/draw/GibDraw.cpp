#include "game/Gib.h"

#include "game/draw/DrawSupport.h"

namespace {
// How a gib looks: its colour, its cell and its size.
struct GibLook {
    float color[4];
    float u, v;
    float halfHeight, cellHeight;
};

GibLook LookOf(const Gib& gib)
{
    GibLook look;
    Vector3 tint = gib.Tint();
    look.color[0] = tint.x;
    look.color[1] = tint.y;
    look.color[2] = tint.z;
    // Opaque until the last half second.
    look.color[3] = static_cast<float>(2.0 * gib.lifeTime);
    look.u = static_cast<float>(gib.textureX);
    look.v = static_cast<float>(gib.textureY);
    // The boss's head is twice as tall as any other gib.
    bool tallHead = gib.vask && gib.gibType == kGibHead;
    look.halfHeight = tallHead ? 0.35f : 0.175f;
    look.cellHeight = tallHead ? 0.25f : 0.125f;
    return look;
}
} // namespace

void Gib::Draw()
{
    textureX = CellU();
    GibLook look = LookOf(*this);

    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(static_cast<float>(rotation), 0, 0, 1);
    glColor4fv(look.color);
    glBegin(GL_QUADS);
    EmitFlatQuad(0.175f, look.halfHeight, look.u, look.v, look.u + 0.125f, look.v + look.cellHeight);
    glEnd();
    glPopMatrix();
}

void Gib::AddToBatch()
{
    textureX = CellU();
    GibLook look = LookOf(*this);
    glColor4fv(look.color);
    EmitTurnedFlatQuad(position, static_cast<float>(rotation), 0.175f, look.halfHeight, look.u, look.v,
                       look.u + 0.125f, look.v + look.cellHeight);
}
