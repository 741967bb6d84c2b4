#ifndef QUORVATH_ENEMY_H
#define QUORVATH_ENEMY_H

#include "engine/Vector3.h"
#include "game/Sprite.h"

class Bullet;
class CCamera;
class Room;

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

// Half the width of a zombie's billboard, and the unit of the sprites'
// offsets.
const float kEnemyHalfWidth = 0.15f;

// Every hostile actor: the zombie in its three colours and the boss. A plain
// value copied freely into lists. It reports what happened only through the
// results of Step and BulletCollision and through its state; it never
// touches the game object. Its constructor draws a random number, so the
// Randomizer must exist before any list of enemies.
class Enemy {
public:
    Enemy();

    // Every field back to its start value, the hit points drawn afresh.
    void Reset();

    // The spawner's order: construct, SetEnemyType, SetPosition,
    // SetEnemyColor. The boss gets colour 0.
    void SetEnemyType(int whichEnemy, int difficulty);
    void SetEnemyColor(int newColor);
    // Also seeds the boss's orbit from the new place.
    void SetPosition(Vector3 newPosition);
    // An impulse: adds to the velocity.
    void SetVelocity(Vector3 newVel);

    // wave is the wave number plus the difficulty level. Leaves keeping the
    // enemy inside the walls to the caller. Answers an EnemyStepResult.
    int Step(float deltaT, Vector3 playerPosition, Room theRoom, int wave);
    // Answers a BulletHitResult; knocks back and damages on a hit.
    int BulletCollision(Bullet theBullet, double deltaT);
    // Whether the centre lies in the counter-clockwise beam a-b-c-d.
    bool LaserCollision(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    // True once the hit points are down to 0; never changes the state.
    bool Damage(double amount);
    void Kill();
    // The boss's rate of fire; wave is the boss number here.
    bool FireBullet(int difficulty, int wave);

    bool IsZombie() const { return enemyState <= kZombieTeleportIn; }
    bool IsVask() const { return enemyState >= kVaskRoam && enemyState <= kVaskDying; }
    bool IsAlive() const { return enemyAlive; }
    int GetState() const { return enemyState; }
    int GetEnemyColor() const { return enemyColor; }
    int GetPointValue() const { return pointValue; }
    Vector3 GetPosition() const { return position; }
    Vector3 GetVelocity() const { return velocity; }

    // The caller binds the stage's zombie or boss sheet and applies its
    // camera; the billboards face the current model-view matrix.
    void Draw(CCamera theCamera);
    // A zombie's quad inside the caller's glBegin(GL_QUADS), with the sprite
    // axes the caller read and under the lift Draw applies, which the
    // caller has applied once for the whole batch. The caller's blending
    // holds; anything but a drawable zombie adds nothing.
    void AddToBatch(const SpriteAxes& axes) const;

    // For the drawing (game/EnemySprite.cpp): the quads of one enemy in the
    // frame Draw sets up, with their tints. A dying zombie has none; the
    // boss has its exhaust, body and glow, in that order.
    struct Layer {
        SpriteQuad quad;
        float color[4];
        bool additive;
    };
    int Layers(const SpriteAxes& axes, Layer layers[3]) const;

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

private:
    // The zombie's choice of heading, and the boss's orbit and volleys.
    void Seek(float deltaT, Vector3 playerPosition, const Room& theRoom, double speed);
    void Orbit(float deltaT, Vector3 playerPosition, int wave);
};

#endif
