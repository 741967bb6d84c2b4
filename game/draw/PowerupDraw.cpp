#include "game/Powerup.h"

#include "game/draw/DrawSupport.h"

void Powerup::Draw()
{
    if (lifeTime < 0.0)
        return;

    // GL clamps the alphas: while the blink is negative only A shows.
    SpriteAxes axes = CurrentSpriteAxes();
    float blink = static_cast<float>(Blink());
    glBegin(GL_QUADS);
    glColor4f(1, 1, 1, 1.0f - blink);
    EmitQuad(PictureQuad(axes, 0));
    glColor4f(1, 1, 1, blink);
    EmitQuad(PictureQuad(axes, 1));
    glEnd();
}
