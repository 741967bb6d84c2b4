/*
 * Draws the trail as two quads in one batch, a flat streak and an upright puff, in a frame moved
 * to the trail's x and y at a fixed height and turned by its rotation, with size and fade both
 * taken from lifeTime.
 */
#include "game/Railtrail.h"

#include "game/draw/DrawSupport.h"

void Railtrail::Draw()
{
    float life = static_cast<float>(lifeTime);
    // At lifeTime 0 the trail is opaque and the puff has no size; at 1 alpha is 0 and the streak's
    // half extents reach 0.04 by 2.0.
    float alpha = 1.0f - life;

    glPushMatrix();
    glTranslatef(position.x, position.y, 0.25f);
    glRotatef(static_cast<float>(rotation), 0, 0, 1);
    glColor4f(1, 1, 1, alpha);
    glBegin(GL_QUADS);

    // The streak along the slug's heading, widening and lengthening.
    float halfWidth = 0.03f * life + 0.01f;
    float halfLength = 1.5f * life + 0.5f;
    glTexCoord2f(0.75f, 0.625f);
    glVertex3f(-halfWidth, -halfLength, 0);
    glTexCoord2f(0.75f, 0.75f);
    glVertex3f(halfWidth, -halfLength, 0);
    glTexCoord2f(1.0f, 0.75f);
    glVertex3f(halfWidth, halfLength, 0);
    glTexCoord2f(1.0f, 0.625f);
    glVertex3f(-halfWidth, halfLength, 0);

    // The puff stands upright across the heading and swells.
    float puff = 0.25f * life;
    glColor4f(1, 1, 1, alpha);
    glTexCoord2f(0.75f, 1.0f);
    glVertex3f(-puff, 0, -puff);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(puff, 0, -puff);
    glTexCoord2f(1.0f, 0.75f);
    glVertex3f(puff, 0, puff);
    glTexCoord2f(0.75f, 0.75f);
    glVertex3f(-puff, 0, puff);

    glEnd();
    glPopMatrix();
}
