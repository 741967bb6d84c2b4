/*
 * Draws floor decals, either singly through Draw with its own matrix or through AddToBatch inside
 * a glBegin(GL_QUADS) the caller has opened.
 */
#include "game/Decal.h"

#include "game/draw/DrawSupport.h"

namespace {
// A two by two sheet: the blast mark top left, the splat top right.
float CellU(int type) { return (type % 2) * 0.5f; }
// Integer division picks the row: type 2 gives u 0 and v 0.5.
float CellV(int type) { return (type / 2) * 0.5f; }

// Opaque until the last second, then alpha equals the time left.
float Alpha(double lifeTime) { return lifeTime < 1.0 ? static_cast<float>(lifeTime) : 1.0f; }
} // namespace

void Decal::Draw()
{
    float u = CellU(type);
    float v = CellV(type);
    // The size is half a side, so a decal of size 1 covers 2 by 2.
    float half = static_cast<float>(size);

    glPushMatrix();
    glTranslatef(position.x, position.y, 0.01f);
    glRotatef(static_cast<float>(rotation), 0, 0, 1);
    glColor4f(1, 1, 1, Alpha(lifeTime));
    glBegin(GL_QUADS);
    EmitFlatQuad(half, half, u, v, u + 0.5f, v + 0.5f);
    glEnd();
    glPopMatrix();
}

void Decal::AddToBatch() const
{
    float u = CellU(type);
    float v = CellV(type);
    float half = static_cast<float>(size);
    glColor4f(1, 1, 1, Alpha(lifeTime));
    EmitTurnedFlatQuad(Vector3(position.x, position.y, 0.01f), static_cast<float>(rotation), half, half, u, v,
                       u + 0.5f, v + 0.5f);
}
