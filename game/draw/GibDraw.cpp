#include "game/Gib.h"

#include "game/draw/DrawSupport.h"

void Gib::Draw()
{
    textureX = CellU();
    Vector3 tint = Tint();
    // Opaque until the last half second.
    float alpha = static_cast<float>(2.0 * lifeTime);
    float u = static_cast<float>(textureX);
    float v = static_cast<float>(textureY);
    // The boss's head is twice as tall as any other gib.
    bool tallHead = vask && gibType == kGibHead;
    float halfHeight = tallHead ? 0.35f : 0.175f;
    float cellHeight = tallHead ? 0.25f : 0.125f;

    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(static_cast<float>(rotation), 0, 0, 1);
    glColor4f(tint.x, tint.y, tint.z, alpha);
    glBegin(GL_QUADS);
    EmitFlatQuad(0.175f, halfHeight, u, v, u + 0.125f, v + cellHeight);
    glEnd();
    glPopMatrix();
}
