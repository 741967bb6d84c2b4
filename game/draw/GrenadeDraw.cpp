/*
 * Draws a grenade, mine or blast from GLU shapes, by the grenade's state. Each branch binds its
 * own sheets and sets its own blending, so the caller need not, but must expect both to have
 * changed.
 */
#include "game/Grenade.h"

#include "engine/ResourceTables.h"
#include "game/draw/DrawSupport.h"

#include <GL/glu.h>

namespace {

// One blast: a fireball shrinking inside a smoke ball that swells and fades,
// by the seconds e it has lasted. A single colour value stands for red,
// green, blue and alpha alike.
struct BlastLook {
    double fireColor;
    double fireRadius;
    double smokeShade;
    double smokeAlpha;
    double smokeRadius;
};

// Returns false and leaves look unfilled for a state that is no blast, and Draw then stops.
bool LookOfBlast(int state, double e, BlastLook* look)
{
    switch (state) {
    // At e = 0.5 the fire has colour 0.5 and radius 0.85, inside smoke of alpha 0.5 and radius
    // 1.5.
    case kGrenadeExploding:
        *look = {1.0 - e, 1.0 - 0.3 * e, 0.5 - 0.5 * e, 1.0 - e, 1.0 + e};
        return true;
    // Fire radius and smoke alpha both reach zero at e = 0.5.
    case kGrenadeSmallBlast:
        *look = {1.0 - e, 0.3 - 0.6 * e, 0.5 - e, 1.0 - 2.0 * e, 0.3 + 0.6 * e};
        return true;
    case kGrenadeMineBlast:
        *look = {1.0 - e, 0.6 - 0.6 * e, 0.5 - e, 1.0 - 2.0 * e, 0.6 + 1.2 * e};
        return true;
    case kGrenadeBigBlast:
        *look = {1.0 - 2.0 * e, 0.65 - 0.6 * e, 0.5 - e, 1.0 - 2.0 * e, 0.65 + 1.3 * e};
        return true;
    default:
        return false;
    }
}

GLUquadric* SharedQuadric(GLUquadric** slot)
{
    // The quadric is made on first use and kept in the slot, so later draws through the same slot
    // reuse it.
    if (!*slot) {
        *slot = gluNewQuadric();
        gluQuadricDrawStyle(*slot, GLU_FILL);
        gluQuadricNormals(*slot, GLU_NONE);
        gluQuadricTexture(*slot, GL_TRUE);
    }
    return *slot;
}

} // namespace

void Grenade::Draw()
{
    if (!theGrenade)
        return;
    GLUquadric* quadric = SharedQuadric(theGrenade);
    float spin = static_cast<float>(rotation);

    if (grenadeState == kGrenadeFlying) {
        glBlendFunc(GL_ONE, GL_ZERO);
        glColor4f(1, 1, 1, 1);
        BindSheet(kTexGrenade);
        glPushMatrix();
        glTranslatef(position.x, position.y, position.z);
        glRotatef(spin, 0.3f, 0.5f, 0.4f);
        glScalef(1, 1, 1.5f);
        gluSphere(quadric, 0.05, 4, 4);
        glPopMatrix();
        return;
    }

    if (grenadeState == kGrenadeMineArmed || grenadeState == kGrenadeMineFuse) {
        glBlendFunc(GL_ONE, GL_ZERO);
        BindSheet(kTexMine);
        glPushMatrix();
        glTranslatef(position.x, position.y, position.z);
        glRotatef(spin, 0, 0, 1);
        glColor4f(1, 0.2f, 0.2f, 1);
        gluSphere(quadric, 0.05, 4, 4);
        // Four spikes round the body in the floor plane.
        glRotatef(90, 1, 0, 0);
        // Cylinders grow along local z, which the turn about x has laid into the floor plane. Each
        // cone reaches 0.075 from the centre, 0.025 beyond the body.
        for (int spike = 0; spike < 4; ++spike) {
            gluCylinder(quadric, 0.0375, 0.0, 0.075, 3, 2);
            glRotatef(90, 0, 1, 0);
        }
        glPopMatrix();
        return;
    }

    BlastLook look;
    if (!LookOfBlast(grenadeState, explodeTime, &look))
        return;

    glDisable(GL_DEPTH_TEST);
    AdditiveBlending();
    float fire = static_cast<float>(look.fireColor);
    // Alpha scales the colour again in the additive blend, so a value of 0.5 adds only 0.25.
    glColor4f(fire, fire, fire, fire);
    BindSheet(kTexFire);
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(spin, -1.5f, 1.2f, 1.7f);
    gluSphere(quadric, look.fireRadius, 16, 16);
    float smoke = static_cast<float>(look.smokeShade);
    glColor4f(smoke, smoke, smoke, static_cast<float>(look.smokeAlpha));
    BindSheet(kTexSmoke);
    // The same angle about the opposite axis cancels the fireball's turn, so the smoke does not
    // spin.
    glRotatef(spin, 1.5f, -1.2f, -1.7f);
    gluSphere(quadric, look.smokeRadius, 16, 16);
    glPopMatrix();
    // Grenades are drawn with the depth test on, so it is restored for the next one.
    glEnable(GL_DEPTH_TEST);
}
