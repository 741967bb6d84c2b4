/*
 * Draws one bullet as a flat quad turned about z, on the sheet the caller has already bound.
 */
#include "game/Bullet.h"

#include "game/draw/DrawSupport.h"

void Bullet::Draw()
{
    if (lifeTime < 0.0)
        return;

    float halfAcross = static_cast<float>(width / 2.0);
    float halfAlong = static_cast<float>(length / 2.0);
    glColor4f(1, 1, 1, 1);
    if (isFlame) {
        // Flames glow; the additive blend stays set for the next one.
        glColor4f(1, 1, 1, static_cast<float>(FlameAlpha()));
        AdditiveBlending();
        halfAcross = halfAlong = static_cast<float>(FlameHalfSize());
    }

    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(static_cast<float>(rotation), 0, 0, 1);
    glBegin(GL_QUADS);
    // Width lies along local x and length along local y, so a bullet with zero rotation lies along
    // the y axis.
    EmitFlatQuad(halfAcross, halfAlong, texUpperLeft.x, texUpperLeft.y, texLowerRight.x, texLowerRight.y);
    glEnd();
    glPopMatrix();
}
