/*
 * Draws enemies as up to three quads laid over one another along the camera's axes. Draw handles
 * one enemy with its own matrix and may switch blending per layer for the boss. A ZombieBatch
 * instead opens one glBegin for its lifetime, and AddToBatch emits quads into it.
 */
#include "game/Enemy.h"

#include "engine/Camera.h"
#include "engine/Randomizer.h"
#include "game/draw/DrawSupport.h"
#include "game/draw/ZombieBatch.h"

namespace {
// Every enemy's quads are built about its base point below the centre.
void Lift() { glTranslatef(0.0f, kEnemyHalfWidth, 0.125f); }
} // namespace

void Enemy::Draw(CCamera)
{
    SpriteAxes axes = CurrentSpriteAxes();
    Layer layers[3];
    int count = Layers(axes, layers);
    bool boss = IsVask();

    glPushMatrix();
    Lift();
    if (boss) {
        NormalBlending();
        // The dying boss shakes, with a new offset every frame.
        if (enemyState == kVaskDying) {
            Randomizer* rand = Randomizer::GetSingletonPtr();
            // Centres the shake: a draw of 0 gives -0.25 and 50 gives 0.
            float x = rand->Rand(100) / 200.0f - 0.25f;
            float y = rand->Rand(100) / 200.0f - 0.25f;
            float z = rand->Rand(100) / 200.0f - 0.25f;
            glTranslatef(x, y, z);
        }
    }
    for (int i = 0; i < count; ++i) {
        // A zombie keeps the blend its caller chose.
        if (boss) {
            if (layers[i].additive)
                AdditiveBlending();
            else
                NormalBlending();
        }
        glColor4fv(layers[i].color);
        glBegin(GL_QUADS);
        EmitQuad(layers[i].quad);
        glEnd();
    }
    if (boss)
        NormalBlending();
    glPopMatrix();
}

void Enemy::AddToBatch(const SpriteAxes& axes) const
{
    // The boss needs blend changes between layers, which OpenGL does not allow inside glBegin.
    if (!IsZombie())
        return;
    Layer layers[3];
    int count = Layers(axes, layers);
    for (int i = 0; i < count; ++i) {
        glColor4fv(layers[i].color);
        EmitQuad(layers[i].quad);
    }
}

// The axes are read in the initializer because glGetFloatv is not allowed once glBegin has run.
ZombieBatch::ZombieBatch() : axes(CurrentSpriteAxes())
{
    glPushMatrix();
    Lift();
    glBegin(GL_QUADS);
}

ZombieBatch::~ZombieBatch()
{
    glEnd();
    glPopMatrix();
}
