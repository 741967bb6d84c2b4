#include "game/Enemy.h"

#include "engine/Randomizer.h"

Enemy::Enemy() { Reset(); }

void Enemy::Reset()
{
    position = Vector3(0, 0, 0);
    velocity = Vector3(0, 0, 0);
    velocityMagnitude = 0.0;
    spriteRotation = 0;
    spriteFrame = 0;
    vaskAngle = 0.0;
    vaskRadius = 0.0;
    vaskAngularVelocity = 0.0;
    vaskRadialVelocity = 0.0;
    angle = 0;
    rad = 0;
    vaskMoveTimer = 0.0;
    vaskGlow = 0.0;
    vaskExhaust = 0.0;
    hitPoints = Randomizer::GetSingletonPtr()->Rand(2) + 1;
    lifeTime = 0.0;
    teleportAlpha = 0.0;
    lastBulletTime = 0.0;
    volleyTime = 0.0;
    redShade = 0.0;
    enemyAlive = true;
    enemyState = kZombieTeleportIn;
    enemyColor = kZombieTeleporter;
    fuse = 0.5;
    nextExplosionTime = 0.0;
    detonate = false;
    pointValue = 100;
}
