// The enemies' sprite geometry: the quads Enemy::Draw issues, with their
// tints, as plain arithmetic so that tests check them without a GL context.
#include "game/Enemy.h"

#include <cmath>

namespace {
// A billboard about centre, reaching halfWidth along the camera's right,
// upper along its up and lower down it, spread a little in world axes
// so that neighbours overlap without seams.
SpriteQuad Billboard(Vector3 centre, const SpriteAxes& axes, float halfWidth, float upper, float lower,
                     float u, float v, float cellWidth, float cellHeight)
{
    Vector3 across = axes.right * halfWidth;
    Vector3 top = centre + axes.up * upper;
    Vector3 bottom = centre - axes.up * lower;
    return CellQuad(bottom - across + Vector3(-0.05f, -0.1f, -0.01f),
                    bottom + across + Vector3(0.05f, -0.1f, -0.01f),
                    top + across + Vector3(0.05f, 0.1f, -0.01f),
                    top - across + Vector3(-0.05f, 0.1f, -0.01f), u, v, cellWidth, cellHeight);
}

void SetColor(Enemy::Layer& layer, float r, float g, float b, float a)
{
    layer.color[0] = r;
    layer.color[1] = g;
    layer.color[2] = b;
    layer.color[3] = a;
}
} // namespace

int Enemy::Layers(const SpriteAxes& axes, Layer layers[3]) const
{
    // Draw lifts everything by (0, kEnemyHalfWidth, 0.125); the quads are
    // built about the base point below the centre.
    Vector3 centre = position - Vector3(0.0f, kEnemyHalfWidth, 0.0f);

    if (IsZombie()) {
        if (enemyState == kZombieDying)
            return 0;
        int cell = 3 * spriteRotation + spriteFrame;
        Layer& zombie = layers[0];
        zombie.quad = Billboard(centre, axes, kEnemyHalfWidth, 0.25f, 0.25f, (cell % 8) * 0.125f,
                                (cell / 8) * 0.25f, 0.125f, 0.25f);
        zombie.additive = false;
        if (enemyColor == kZombieExploder)
            SetColor(zombie, 1.0f, 0.0f, 0.0f, 1.0f);
        else if (enemyColor == kZombieTeleporter)
            SetColor(zombie, 0.3f, 0.3f, 1.0f, static_cast<float>(teleportAlpha));
        else
            SetColor(zombie, 1.0f, 1.0f, 1.0f, 1.0f);
        return 1;
    }
    if (!IsVask())
        return 0;

    // A fresh hit flashes all three layers red.
    float shade = static_cast<float>(1.0 - redShade);

    // The flame's length flickers in quarter steps; a negative one folds
    // the quad upward.
    float exhaustSize = static_cast<int>(3.0 * std::sin(vaskExhaust)) / 4.0f;
    Layer& exhaust = layers[0];
    exhaust.quad = Billboard(centre - Vector3(0.0f, 0.405f, 0.0f), axes, 0.3f, 0.5f * 0.25f,
                             exhaustSize * 0.25f, 0.0f, 0.875f, 0.25f, 0.125f);
    exhaust.additive = false;
    SetColor(exhaust, 1.0f, shade, shade, 1.0f);

    Layer& body = layers[1];
    body.quad = Billboard(centre, axes, 0.3f, 0.25f, 0.25f, (spriteRotation % 4) * 0.25f,
                          (spriteRotation / 4) * 0.25f, 0.25f, 0.25f);
    body.additive = false;
    SetColor(body, 1.0f, shade, shade, 1.0f);

    // Pulses about once a second; GL clamps the negative half of the sine
    // to nothing.
    Layer& glow = layers[2];
    glow.quad = Billboard(centre - Vector3(0.2f * kEnemyHalfWidth, 1.2f * kEnemyHalfWidth, 0.0f), axes,
                          0.3f, 0.3f * 0.25f, 0.3f * 0.25f, 0.25f, 0.875f, 0.25f, 0.125f);
    glow.additive = true;
    SetColor(glow, 1.0f, shade, shade, static_cast<float>(std::sin(vaskGlow)));
    return 3;
}
