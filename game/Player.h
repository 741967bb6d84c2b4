#ifndef QUORVATH_PLAYER_H
#define QUORVATH_PLAYER_H

#include "engine/Vector3.h"
#include "game/Bullet.h"
#include "game/Powerup.h"
#include "game/Sprite.h"

enum PlayerState {
    kPlayerNormal = 0,       // moves; bullets and enemies kill
    kPlayerTeleporting = 1,  // 2 s after a spawn: bullets pass, enemies touched die
    kPlayerDying = 2,        // 1 s, not drawn
    kPlayerDead = 3,         // 1 s before the next spawn, or for good
};

// The guns the heroine can hold (4 is never held).
enum GunType {
    kGunDefault = 0,
    kGunSpread = 1,
    kGunMachineGun = 2,
    kGunRailGun = 3,
    kGunFlamethrower = 5,
    kGunLaser = 6,
    kGunArmageddon = 7,
};

// What EnemyCollision answers.
enum ContactResult {
    kContactNone = 0,
    kContactPlayerKilled = 1,
    kContactEnemyKilled = 2,
};

// Facings of legs and torso: index d faces 270 + 45 d degrees, so 0 is down
// the screen, 2 right, 4 up and 6 left.

// The heroine: her life cycle, movement and facings, guns, grenades, mines,
// the carnage meter, her contact tests and her two camera-facing sprites.
class Player {
public:
    Player();

    void Reset();
    // moveVector is (right - left, up - down, 0) from the movement keys. The
    // caller keeps her inside the walls afterwards.
    void Step(float deltaT, Vector3 moveVector, bool excessive, bool fire);
    void Die();
    void Draw();

    int EnemyCollision(Vector3 enemyPosition);
    int BulletCollision(Bullet theBullet, double deltaT);
    int PowerupCollision(Powerup thePickup);

    void AwardPoints(int s) { score += s; }
    void AwardCarnage(double multiplier);
    double GetCarnage() const { return carnageMeter; }
    int GetCarnageMultiplier() const { return static_cast<int>(carnageMeter + 1.0); }
    void SetGun(int newGun);
    int GetGun() const { return armageddonTime > 0.0 ? kGunArmageddon : gun; }
    int GetGunLevel() const { return gun == kGunArmageddon ? 0 : gunLevel; }
    double GetLastBulletTime() const { return lastBulletTime; }
    void SetLastBulletTime(double newTime) { lastBulletTime = newTime; }
    void SetFiring() { isFiring = 0.05; }
    void SetTorsoRotation(int newRot) { torsoRotation = newRot; }
    int GetRemainingMines() const { return numMines; }
    void DecrementMines() { numMines -= 1; }
    void AddMinePack() { numMines += 25; }
    double GetLastMineTime() const { return lastMineTime; }
    void SetLastMineTime(double newTime) { lastMineTime = newTime; }
    double GetGrenadeTime() const { return grenadeTimer; }
    void ResetGrenade() { grenadeTimer = 0.0; }
    int GetRemainingLives() const { return remainingLives; }
    void SetRemainingLives(int numLives) { remainingLives = numLives; }
    void AwardFreeMan() { remainingLives += 1; }
    bool IsOutOfLives() const { return remainingLives == 0 && playerState == kPlayerDead; }
    bool IsAlive() const { return alive; }
    int GetState() const { return playerState; }
    int GetScore() const { return score; }
    // Hundredths of a second.
    int GetSurvivalTime() const { return static_cast<int>(survivalTime * 100.0); }
    Vector3 GetPosition() const { return position; }
    void SetPosition(Vector3 newPosition) { position = newPosition; }

    // For the drawing: the two sprites in the frame the drawing sets up
    // (the legs lifted 0.25 in y and 0.2 in z, the torso 0.2 in z).
    SpriteQuad LegsQuad(const SpriteAxes& axes) const;
    SpriteQuad TorsoQuad(const SpriteAxes& axes) const;

    int score;
    double survivalTime;
    Vector3 position;
    int remainingLives;
    int gun;
    int previousGun;
    int gunLevel;
    double lastBulletTime;
    int numMines;
    double lastMineTime;
    int playerState;
    double deathPos;
    double teleportAlpha;
    double timer;
    bool alive;
    double grenadeTimer;
    double carnageMeter;
    double carnageVelocity;
    double armageddonTime;
    int torsoRotation;
    int legsRotation;
    int legsFrame;
    double stridePosition;
    double isFiring;
    bool muzzleFlash;
    double fireTime;
    int hasSpeedGrenades;
};

#endif
