#include "game/Laser.h"

#include "game/draw/DrawSupport.h"

void Laser::Draw()
{
    // After any Step the life is at least 0: a spent beam draws at alpha 0.
    if (lifeTime < 0.0)
        return;

    float half = static_cast<float>(HalfWidth());
    float scroll = static_cast<float>(texPosition);
    float alpha = static_cast<float>(4.0 * lifeTime);

    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(static_cast<float>(rotation), 0, 0, 1);
    glBegin(GL_QUADS);
    if (!armageddon) {
        // The strip repeats five times along the beam and scrolls outward.
        glColor4f(1, 1, 1, alpha);
        glTexCoord2f(0.5f, -scroll);
        glVertex3f(-half, 0, 0);
        glTexCoord2f(0.0f, -scroll);
        glVertex3f(half, 0, 0);
        glTexCoord2f(0.0f, 5.0f - scroll);
        glVertex3f(half, 5, 0);
        glTexCoord2f(0.5f, 5.0f - scroll);
        glVertex3f(-half, 5, 0);
    } else {
        // The cap at the muzzle, its picture lying across the beam.
        float capEnd = half / 8.0f;
        glColor4f(1, 1, 1, alpha);
        glTexCoord2f(0.5f, 0.5f);
        glVertex3f(-half, capEnd, 0);
        glTexCoord2f(0.5f, 0.99f);
        glVertex3f(half, capEnd, 0);
        glTexCoord2f(0.75f, 0.99f);
        glVertex3f(half, 0, 0);
        glTexCoord2f(0.75f, 0.5f);
        glVertex3f(-half, 0, 0);

        // Then the beam from the cap's end, two repeats long.
        glColor4f(1, 1, 1, alpha);
        glTexCoord2f(0.5f, 0.1f - scroll);
        glVertex3f(-half, capEnd, 0);
        glTexCoord2f(0.0f, 0.1f - scroll);
        glVertex3f(half, capEnd, 0);
        glTexCoord2f(0.0f, 2.1f - scroll);
        glVertex3f(half, 5, 0);
        glTexCoord2f(0.5f, 2.1f - scroll);
        glVertex3f(-half, 5, 0);
    }
    glEnd();
    glPopMatrix();
}
