#include "game/Player.h"
#include "game/FloorDistance.h"

#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/BulletSweep.h"

namespace {
const float kWalkSpeed = 3.5f;
const double kTeleportTime = 2.0;
const double kRespawnWait = 1.0;
const double kArmageddonTime = 2.5;
const int kMaxGunLevel = 4;
const double kCarnageFloor = 0.1;
const double kCarnageCeiling = 4.9;

// Half the width of both sprites; it also sets how far they sit below her
// position.
const float kPlayerHalfWidth = 0.125f;
const float kSpriteHalfHeight = 0.4f;
const float kCell = 0.125f;

// Leg facings by the held keys, indexed [vertical + 1][horizontal + 1]
// (-1 down or left, +1 up or right); no key leaves the legs to the torso.
const int kLegsFacing[3][3] = {
    {7, 0, 1},
    {6, -1, 2},
    {5, 4, 3},
};

int Sign(float value) { return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0); }

// The sprites' corners lean out a little at the sides and ends, and sit a
// hair nearer the camera than their reference point.
SpriteQuad SpreadQuad(SpriteCorners corners, float towardCamera, float u, float v, float cellHeight)
{
    return CellQuad(corners.lowerLeft + Vector3(-0.05f, -0.1f, towardCamera),
                    corners.lowerRight + Vector3(0.05f, -0.1f, towardCamera),
                    corners.upperRight + Vector3(0.05f, 0.1f, towardCamera),
                    corners.upperLeft + Vector3(-0.05f, 0.1f, towardCamera), u, v, kCell, cellHeight);
}
} // namespace

// deathPos, teleportAlpha, carnageVelocity, legsRotation, legsFrame,
// muzzleFlash and fireTime start at zero here and Reset leaves them alone.
Player::Player()
    : score(0), survivalTime(0.0), position(), remainingLives(0), gun(kGunDefault),
      previousGun(kGunDefault), gunLevel(0), lastBulletTime(0.0), numMines(0), lastMineTime(0.0),
      playerState(kPlayerDead), deathPos(0.0), teleportAlpha(0.0), timer(0.0), alive(false),
      grenadeTimer(0.0), carnageMeter(0.0), carnageVelocity(0.0), armageddonTime(0.0),
      torsoRotation(0), legsRotation(0), legsFrame(0), stridePosition(0.0), isFiring(0.0),
      muzzleFlash(false), fireTime(0.0), hasSpeedGrenades(0)
{
    Reset();
}

// Deliberately keeps carnageVelocity: the momentum a death set (-1.0) still
// drains the meter as the next game starts.
void Player::Reset()
{
    score = 0;
    survivalTime = 0.0;
    position = Vector3(0, 0, 0);
    remainingLives = 3;
    gun = kGunDefault;
    previousGun = kGunDefault;
    gunLevel = 0;
    lastBulletTime = 0.0;
    numMines = 0;
    lastMineTime = 0.0;
    // Dead with the wait all but over: the first step spawns her.
    playerState = kPlayerDead;
    timer = 0.99;
    alive = false;
    grenadeTimer = 0.0;
    carnageMeter = 0.0;
    armageddonTime = 0.0;
    torsoRotation = 0;
    stridePosition = 0.0;
    isFiring = 0.0;
    hasSpeedGrenades = 0;
}

void Player::Step(float deltaT, Vector3 moveVector, bool excessive, bool fire)
{
    Vector3 playerVelocity(0, 0, 0);
    bool walking = playerState == kPlayerNormal || playerState == kPlayerTeleporting;

    if (walking) {
        survivalTime += deltaT;
        playerVelocity = moveVector;
        // A diagonal is as fast as a straight walk.
        if (playerVelocity.Magnitude() > 1.0f)
            playerVelocity.Normalize();
        playerVelocity = playerVelocity * (deltaT * kWalkSpeed);
    }

    if (playerState == kPlayerTeleporting) {
        teleportAlpha = timer * timer;
        if (teleportAlpha >= 0.99)
            teleportAlpha = 0.99;
        timer += deltaT;
        if (timer > kTeleportTime) {
            playerState = kPlayerNormal;
            teleportAlpha = 1.0;
            timer = 0.0;
        }
    } else if (playerState == kPlayerDying) {
        deathPos += deltaT;
        if (deathPos >= 1.0)
            playerState = kPlayerDead;
    } else if (playerState == kPlayerDead) {
        timer += deltaT;
        // The spawn: gun, carnage and grenade start afresh; the gun level,
        // the armageddon time, the mines and the score carry over.
        if (timer > kRespawnWait && remainingLives > 0) {
            remainingLives -= 1;
            playerState = kPlayerTeleporting;
            deathPos = 0.0;
            position = Vector3(0, 0, 0);
            gun = kGunDefault;
            carnageMeter = 0.0;
            grenadeTimer = 1.0;
            alive = true;
            timer = 0.0;
        }
    }

    if (isFiring > 0.0)
        isFiring -= deltaT;

    position = position + playerVelocity;

    // Legs: walking shows frames 2, 1, 2, 3 for 0.2 s each, standing 0.
    int across = Sign(moveVector.x);
    int along = Sign(moveVector.y);
    bool moving = across != 0 || along != 0;
    stridePosition += 5.0 * deltaT;
    if (stridePosition >= 4.0)
        stridePosition -= 4 * static_cast<int>(stridePosition / 4.0);
    legsFrame = static_cast<int>(stridePosition);
    if (legsFrame == 0 && moving)
        legsFrame = 2;
    if (!moving)
        legsFrame = 0;
    legsRotation = moving ? kLegsFacing[along + 1][across + 1] : torsoRotation;

    // While the fire control is held the torso keeps the aim's facing.
    if (!fire)
        torsoRotation = legsRotation;

    grenadeTimer += deltaT * 0.1 * (excessive ? 2.5 : 1.0);
    if (grenadeTimer >= 1.0)
        grenadeTimer = 1.0;

    armageddonTime -= deltaT;
    if (armageddonTime <= 0.0 && gun == kGunArmageddon)
        gun = previousGun;

    // The meter only ever gets a rate: it rises, turns and sinks back, twice
    // as fast while she is dying; the bounds stop it dead.
    carnageMeter += deltaT * carnageVelocity;
    carnageVelocity -= (playerState == kPlayerDying ? 4.0 : 2.0) * deltaT;
    if (carnageMeter < kCarnageFloor) {
        carnageMeter = kCarnageFloor;
        carnageVelocity = 0.0;
    }
    if (carnageMeter > kCarnageCeiling) {
        carnageMeter = kCarnageCeiling;
        carnageVelocity = 0.0;
    }

    lastBulletTime -= deltaT;
    if (lastBulletTime < 0.0)
        lastBulletTime = 0.0;
    lastMineTime -= deltaT;
    if (lastMineTime < 0.0)
        lastMineTime = 0.0;
}

// Does not look at the state and does not restart the dying second; the
// wait before the next spawn always starts over.
void Player::Die()
{
    SoundMgr::GetSingletonPtr()->PlaySound(kSndDeath);
    playerState = kPlayerDying;
    timer = 0.0;
    numMines = 0;
    carnageVelocity = -1.0;
    alive = false;
    hasSpeedGrenades = 0;
}

void Player::AwardCarnage(double multiplier)
{
    if (multiplier * 0.5 > carnageVelocity)
        carnageVelocity = multiplier * 0.5;
}

void Player::SetGun(int newGun)
{
    // The same gun again is an upgrade; a change to or from the armageddon
    // keeps the level for the gun she goes back to.
    if (gun == newGun) {
        gunLevel += 1;
        if (gunLevel > kMaxGunLevel)
            gunLevel = kMaxGunLevel;
    } else if (newGun != kGunArmageddon && gun != kGunArmageddon) {
        gunLevel = 0;
    }
    if (gun != kGunArmageddon)
        previousGun = gun;
    gun = newGun;
    if (newGun == kGunArmageddon)
        armageddonTime = kArmageddonTime;
    lastBulletTime = 0.0;
}

int Player::EnemyCollision(Vector3 enemyPosition)
{
    if (playerState != kPlayerNormal && playerState != kPlayerTeleporting)
        return kContactNone;

    float distance = FloorDistanceSquared(position, enemyPosition);
    // Touching distance 0.15 for her, about 0.32 while she teleports in.
    distance += playerState == kPlayerNormal ? 0.04f : -0.04f;
    if (distance >= 0.0625f)
        return kContactNone;
    if (playerState == kPlayerTeleporting)
        return kContactEnemyKilled;
    Die();
    return kContactPlayerKilled;
}

int Player::BulletCollision(Bullet theBullet, double deltaT)
{
    if (playerState != kPlayerNormal)
        return 0;

    float distance = SweepDistanceSquared(theBullet, position, deltaT) + 0.05f;
    if (distance >= 0.0625f)
        return 0;
    Die();
    return 1;
}

int Player::PowerupCollision(Powerup thePickup)
{
    if (playerState != kPlayerNormal && playerState != kPlayerTeleporting)
        return 0;

    float distance = FloorDistanceSquared(position, thePickup.GetPosition()) - 0.05f;
    if (distance >= 0.0625f)
        return 0;

    int type = thePickup.GetType();
    if (type < kPowerupOneUp && type != kPowerupMinePack)
        SetGun(type);
    else if (type == kPowerupMinePack)
        AddMinePack();
    else if (type == kPowerupOneUp)
        remainingLives += 1;
    return 1;
}

SpriteQuad Player::LegsQuad(const SpriteAxes& axes) const
{
    Vector3 base = position - Vector3(0, kPlayerHalfWidth / 2.0f, 0);
    SpriteCorners corners = BillboardCorners(base, axes, kPlayerHalfWidth, kSpriteHalfHeight);
    corners.upperLeft.y -= 0.6f;
    corners.upperRight.y -= 0.6f;
    // Rows 2 to 5, two facings a row, four frames each.
    float u = legsFrame * kCell + (legsRotation % 2) * 0.5f;
    float v = (legsRotation / 2) * kCell + 0.25f;
    return SpreadQuad(corners, -0.02f, u, v, kCell);
}

SpriteQuad Player::TorsoQuad(const SpriteAxes& axes) const
{
    Vector3 base = position - Vector3(0, kPlayerHalfWidth, 0);
    SpriteCorners corners = BillboardCorners(base, axes, kPlayerHalfWidth, kSpriteHalfHeight);
    corners.lowerLeft.y += 0.4f;
    corners.lowerRight.y += 0.4f;
    // One column per facing, two cells tall, across the top two rows.
    return SpreadQuad(corners, -0.01f, torsoRotation * kCell, 0.0f, 2 * kCell);
}
