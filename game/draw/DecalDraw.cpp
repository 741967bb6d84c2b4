#include "game/Decal.h"

#include "game/draw/DrawSupport.h"

void Decal::Draw()
{
    // A two by two sheet: the blast mark top left, the splat top right.
    float u = (type % 2) * 0.5f;
    float v = (type / 2) * 0.5f;
    float alpha = lifeTime < 1.0 ? static_cast<float>(lifeTime) : 1.0f;
    float half = static_cast<float>(size);

    glPushMatrix();
    glTranslatef(position.x, position.y, 0.01f);
    glRotatef(static_cast<float>(rotation), 0, 0, 1);
    glColor4f(1, 1, 1, alpha);
    glBegin(GL_QUADS);
    EmitFlatQuad(half, half, u, v, u + 0.5f, v + 0.5f);
    glEnd();
    glPopMatrix();
}
