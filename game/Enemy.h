#ifndef QUORVATH_ENEMY_H
#define QUORVATH_ENEMY_H

#include "engine/Vector3.h"

// First argument of SetEnemyType (not stored).
enum EnemyType {
    kEnemyZombie = 0,
    kEnemyVask = 3,
};

// States 0 to 3 are the zombie's, 7 to 9 the boss's.
enum EnemyState {
    kZombieSeek = 0,
    kZombieMove = 1,
    kZombieDying = 2,
    kZombieTeleportIn = 3,
    kVaskRoam = 7,
    kVaskVolley = 8,
    kVaskDying = 9,
};

enum EnemyColor {
    kZombieNormal = 0,      // untinted, 100 points
    kZombieExploder = 1,    // red, 250 points
    kZombieTeleporter = 2,  // blue, fades in, 500 points
};

enum EnemyStepResult {
    kEnemyNoEvent = 0,
    kVaskBlast = 9,
    kEnemyExploded = 10,
};

enum BulletHitResult {
    kBulletMissed = 0,
    kBulletHit = 1,
    kBulletLethal = 2,
};

// Every hostile actor: the zombie in its three colours and the boss. A plain
// value copied freely into lists. Its constructor draws a random number, so
// the Randomizer must exist before any list of enemies.
class Enemy {
public:
    Enemy();

    // Every field back to its start value, the hit points drawn afresh.
    void Reset();

    Vector3 position;
    Vector3 velocity;
    double velocityMagnitude;
    int spriteRotation;
    int spriteFrame;
    double vaskAngle;
    double vaskRadius;
    double vaskAngularVelocity;
    double vaskRadialVelocity;
    int angle;
    int rad;
    double vaskMoveTimer;
    double vaskGlow;
    double vaskExhaust;
    double hitPoints;
    double lifeTime;
    double teleportAlpha;
    double lastBulletTime;
    double volleyTime;
    double redShade;
    bool enemyAlive;
    int enemyState;
    int enemyColor;
    double fuse;
    double nextExplosionTime;
    bool detonate;
    int pointValue;
};

#endif
