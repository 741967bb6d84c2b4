#include "game/Player.h"

#include "game/draw/DrawSupport.h"

void Player::Draw()
{
    SpriteAxes axes = CurrentSpriteAxes();
    // She glows while teleporting in; the blend stays set afterwards.
    if (teleportAlpha < 1.0)
        AdditiveBlending();
    else
        NormalBlending();

    glPushMatrix();
    // Dying and dead she is drawn as gibs, not here.
    if (playerState == kPlayerNormal || playerState == kPlayerTeleporting) {
        glTranslatef(0, 0.25f, 0.2f);
        glBegin(GL_QUADS);
        glColor4f(1, 1, 1, 1);
        EmitQuad(LegsQuad(axes));
        glEnd();

        // The torso over the legs, with only the lift in z.
        glTranslatef(0, -0.25f, 0);
        glBegin(GL_QUADS);
        glColor4f(1, 1, 1, 1);
        EmitQuad(TorsoQuad(axes));
        glEnd();
    }
    glPopMatrix();
}
