/*
 * Carries one enemy from spawn to death as a state machine on enemyState. Step first turns
 * negative hit points into a dying state, then moves the enemy as its state asks, and last burns
 * the fuse of an exploder or a dying boss. Most zombies alternate between Seek, which picks a
 * heading, and a slide that slows until they seek again, while the boss follows Orbit and switches
 * between roaming and volleys. Bullet hits change velocity, hit points and sometimes the state,
 * and the next Step acts on them. SetEnemyColor must follow SetEnemyType, because a colour
 * overrides values the type has set.
 */
#include "game/Enemy.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/Bullet.h"
#include "game/BulletSweep.h"
#include "game/Facing.h"
#include "game/GameTypes.h"
#include "game/Room.h"

#include <cmath>

namespace {
// Each stage's zombies have their own war cry.
const int kAttackSounds[kNumLevels] = {kSndConstructEnemyAttack, kSndBiohazardEnemyAttack,
                                       kSndWonderlandEnemyAttack, kSndGameGridEnemyAttack,
                                       kSndDojoEnemyAttack,       kSndSnowyEnemyAttack};

const double kAttackRange = 1.0;
const double kExploderAttackRange = 1.5;
const double kDeathTime = 1.0;
// Both the dying boss's fuse and the first blast threshold, so the first blast comes in the very
// step that starts the dying.
const double kBossFuse = 1.5;

const double kMaxOrbitRadius = 2.0;
const double kMaxRadialSpeed = 2.5;
const double kMaxAngularSpeed = 1.57095;
// Added to the orbit angle when the boss is placed; it decides on which
// side of the centre a fresh boss settles.
const double kOrbitOffset = 314.0;

// Bullets of this length are the machine gun's: they push and hurt less.
const float kSlugMin = 0.09f;
const float kSlugMax = 0.11f;
// Compared with squared distances, so the reach is 0.3.
const float kHitRadiusSquared = 0.09f;

int Rand(int high) { return Randomizer::GetSingletonPtr()->Rand(high); }
void PlaySound(int sound) { SoundMgr::GetSingletonPtr()->PlaySound(sound); }

// Scales value down to magnitude limit, sign kept.
double Clamp(double value, double limit) { return std::fabs(value) >= limit ? std::copysign(limit, value) : value; }

// Headings and distances are taken on the floor, so height must not count.
Vector3 Flat(Vector3 v) { return Vector3(v.x, v.y, 0.0f); }

Vector3 Unit(Vector3 v)
{
    v.Normalize();
    return v;
}

bool IsMachineGunSlug(const Bullet& bullet)
{
    float length = bullet.GetSize().x;
    return length >= kSlugMin && length <= kSlugMax;
}
} // namespace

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
    // Half a second for an exploder; Step puts kBossFuse here when the boss starts dying.
    fuse = 0.5;
    nextExplosionTime = 0.0;
    detonate = false;
    pointValue = 100;
}

void Enemy::SetEnemyType(int whichEnemy, int difficulty)
{
    if (whichEnemy == kEnemyZombie) {
        teleportAlpha = 1.0;
        enemyState = kZombieSeek;
    } else if (whichEnemy == kEnemyVask) {
        enemyState = kVaskRoam;
        hitPoints = 10 * difficulty + 30;
        volleyTime = 0.0;
        lastBulletTime = 0.15;
        nextExplosionTime = kBossFuse;
        pointValue = 10000;
        vaskMoveTimer = Rand(100) / 100.0 * 2.0;
        // Turns a draw of 0 into -1 and a draw of 1 into 1: the direction of the radial push, then
        // of the angular one.
        rad = 2 * Rand(2) - 1;
        angle = 2 * Rand(2) - 1;
        vaskGlow = 0.0;
        vaskExhaust = 0.0;
    }
}

void Enemy::SetEnemyColor(int newColor)
{
    enemyColor = newColor;
    // Colour 0 matches neither branch, so a normal zombie keeps its 100 points and the boss its
    // 10000.
    if (newColor == kZombieExploder) {
        hitPoints = 0.1;
        pointValue = 250;
    } else if (newColor == kZombieTeleporter) {
        // Takes back the full alpha and the seeking state that SetEnemyType gave, so the zombie
        // must fade in first.
        teleportAlpha = 0.0;
        spriteFrame = 2;
        enemyState = kZombieTeleportIn;
        pointValue = 500;
    }
}

void Enemy::SetPosition(Vector3 newPosition)
{
    // For the boss this place holds only until the next Orbit, which works out the position again
    // from the radius and angle seeded here.
    position = newPosition;
    vaskRadius = position.Magnitude();
    // The one-argument arc tangent drops the quadrant on purpose: a boss
    // that comes in at negative x settles on the far side. At the centre
    // itself 0/0 would give no angle at all.
    if (position.x == 0.0f && position.y == 0.0f)
        vaskAngle = 0.0;
    else
        vaskAngle = std::atan(position.y / position.x);
}

void Enemy::SetVelocity(Vector3 newVel) { velocity = velocity + newVel; }

int Enemy::Step(float deltaT, Vector3 playerPosition, Room theRoom, int wave)
{
    // Wave 20 gives 1.9.
    double speed = 1.0 + 0.045 * wave;

    // Strictly below zero, so an enemy with exactly 0 left fights on. A zombie still fading in is
    // not switched here: it finishes the fade, and the step after that finds it seeking and lets
    // it die.
    if (hitPoints < 0.0) {
        if (enemyState == kZombieSeek || enemyState == kZombieMove) {
            enemyState = kZombieDying;
        } else if (enemyState == kVaskRoam || enemyState == kVaskVolley) {
            enemyState = kVaskDying;
            fuse = kBossFuse;
            detonate = true;
        }
    }

    switch (enemyState) {
    case kZombieSeek:
        Seek(deltaT, playerPosition, theRoom, speed);
        break;
    case kZombieMove: {
        // Seek stores twice the walking speed, which is the speed of a lunge. A lunge so starts at
        // ratio 1 with frame 2, a walk at 0.5 with frame 1, and both end on frame 0 as they slow.
        float ratio = static_cast<float>(velocity.Magnitude() / velocityMagnitude);
        position = position + velocity * deltaT;
        velocity = velocity - velocity * 2.0f * deltaT;
        spriteFrame = ratio >= 0.51f ? 2 : ratio >= 0.15f ? 1 : 0;
        // With small steps a walk at speed 1 along one axis takes about 1.15 seconds to fall below
        // 0.1; then the zombie picks a new heading.
        if (std::fabs(velocity.x) < 0.1f && std::fabs(velocity.y) < 0.1f) {
            velocity.x = 0.0f;
            velocity.y = 0.0f;
            enemyState = kZombieSeek;
        }
        break;
    }
    case kZombieDying:
        position = position + velocity * deltaT;
        velocity = velocity - velocity * 2.0f * deltaT;
        // Counts from death, since no other state advances it.
        lifeTime += deltaT;
        if (lifeTime >= kDeathTime)
            enemyAlive = false;
        break;
    case kZombieTeleportIn:
        teleportAlpha += deltaT;
        if (teleportAlpha >= 1.0) {
            teleportAlpha = 1.0;
            enemyState = kZombieSeek;
        }
        break;
    case kVaskRoam:
    case kVaskVolley:
        Orbit(deltaT, playerPosition, wave);
        break;
    case kVaskDying:
        // Velocity still holds the last step's displacement: the wreck
        // drifts slowly and fires no more.
        position = position + velocity * deltaT;
        // Stays above the 0.01 at which FireBullet lets a shot go.
        lastBulletTime = 0.1;
        break;
    default:
        break;
    }

    // A lit fuse burns even in a zombie that bullets have killed since.
    if (detonate) {
        fuse -= deltaT;
        if (fuse < 0.0) {
            hitPoints = -1.0;
            enemyAlive = false;
            detonate = false;
            return kEnemyExploded;
        }
        // At most one blast a step. Each lowers the threshold the fuse must pass next: a draw of
        // 90 puts it 0.1 seconds further on.
        if (enemyState == kVaskDying && fuse < nextExplosionTime) {
            nextExplosionTime -= Rand(190) / 1000.0 + 0.01;
            return kVaskBlast;
        }
    }

    // A hit sets this to 1, so the red flash fades in 0.2 seconds.
    redShade -= 5.0 * deltaT;
    if (redShade < 0.0)
        redShade = 0.0;
    return kEnemyNoEvent;
}

void Enemy::Seek(float deltaT, Vector3 playerPosition, const Room& theRoom, double speed)
{
    // This colour stays in kZombieSeek, so Step comes back here each time; it skips the wall test,
    // the lunge and the slide.
    if (enemyColor == kZombieTeleporter) {
        // Homes in afresh every step, slowly, and keeps its lunging pose.
        velocity = Unit(Flat(playerPosition - position)) * static_cast<float>(0.5 * speed);
        position = position + velocity * deltaT;
    } else {
        Vector3 standing = position;
        if (theRoom.WallCollision(position, &standing, false, 0)) {
            // Still in a doorway: stagger toward the centre at random.
            velocity = Unit(Vector3(-position.x, -position.y, 0.0f));
            // A draw of 10 keeps this axis at full speed and 0 stops it. If both stop, the next
            // step ends the slide and the zombie seeks again.
            velocity.x *= Rand(20) / 10.0f;
            velocity.y *= Rand(20) / 10.0f;
            spriteFrame = 1;
        } else {
            Vector3 toPlayer = Flat(playerPosition - position);
            velocity = Unit(toPlayer) * static_cast<float>(speed);
            double distance = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.y * toPlayer.y);
            bool exploder = enemyColor == kZombieExploder;
            if (distance <= kAttackRange || (exploder && distance <= kExploderAttackRange)) {
                velocity = velocity * 2.0f;
                // The modulo keeps levels past the last stage inside the table.
                PlaySound(kAttackSounds[theRoom.GetLevel() % kNumLevels]);
                spriteFrame = 2;
                if (exploder)
                    detonate = true;
            } else {
                spriteFrame = 1;
                if (exploder)
                    velocity = velocity * 0.5f;
            }
        }
        enemyState = kZombieMove;
    }
    spriteRotation = FacingSector(velocity.x, velocity.y);
    velocityMagnitude = 2.0 * speed;
}

void Enemy::Orbit(float deltaT, Vector3 playerPosition, int wave)
{
    vaskGlow += 6.28 * deltaT;
    vaskExhaust += 6.28 * 5.0 * deltaT;

    vaskMoveTimer -= deltaT;
    if (vaskMoveTimer <= 0.0) {
        vaskMoveTimer = Rand(100) / 100.0 * 2.0;
        rad = 2 * Rand(2) - 1;
        angle = 2 * Rand(2) - 1;
    }

    // Radius and angle move with the speeds of the step before.
    vaskRadius = Clamp(vaskRadius + vaskRadialVelocity * deltaT, kMaxOrbitRadius);
    vaskAngle += vaskAngularVelocity * deltaT;
    // A steady pull inwards against the random push.
    vaskRadialVelocity += 5.0 * rad * deltaT;
    // With the push of 5.0 either way, the net change is 4.5 or -5.5 a second.
    vaskRadialVelocity -= 0.5 * deltaT;
    vaskRadialVelocity = Clamp(vaskRadialVelocity, kMaxRadialSpeed);
    vaskAngularVelocity = Clamp(vaskAngularVelocity + kGamePi * angle * deltaT, kMaxAngularSpeed);

    Vector3 oldPosition = position;
    // The radius may go below zero, which puts the boss on the opposite side of the centre, so it
    // can cross the room.
    position = Vector3(static_cast<float>(std::cos(vaskAngle + kOrbitOffset) * vaskRadius),
                       static_cast<float>(std::sin(vaskAngle + kOrbitOffset) * vaskRadius), 0.0f);
    // A displacement per step, not a speed per second. It overwrites whatever push a bullet added,
    // so hits do not throw the boss off its orbit.
    velocity = position - oldPosition;

    Vector3 toPlayer = Flat(playerPosition - position);
    spriteRotation = FacingSector(toPlayer.x, toPlayer.y);

    // Later bosses roam for shorter and fire for longer.
    double k = 1.0 + 0.05 * (wave / 5);
    // The division of wave is a whole-number one, so waves 10 to 14 share k = 1.1: about 1.82
    // seconds of roaming, then 0.33 of volley.
    volleyTime += deltaT;
    if (volleyTime >= 2.0 / k && enemyState == kVaskRoam) {
        enemyState = kVaskVolley;
        volleyTime = 0.0;
    } else if (volleyTime >= 0.3 * k && enemyState == kVaskVolley) {
        volleyTime = 0.0;
        enemyState = kVaskRoam;
    }

    // The wait between shots runs down only during a volley and stands still while the boss roams.
    if (enemyState == kVaskVolley) {
        lastBulletTime -= deltaT;
        if (lastBulletTime < 0.0)
            lastBulletTime = 0.0;
    }
}

bool Enemy::FireBullet(int difficulty, int wave)
{
    // Zombie states end at 3, so only the boss gets past this.
    if (enemyState <= 4)
        return false;
    if (lastBulletTime > 0.01)
        return false;
    // A yes during a volley also starts the next wait, so ask once per shot. Difficulty 2 and wave
    // 1 give 0.15 / 1.3, about 0.115 seconds.
    if (enemyState == kVaskVolley)
        lastBulletTime = 0.15 / (0.125 * difficulty + 1.0 + 0.05 * wave);
    return true;
}

int Enemy::BulletCollision(Bullet theBullet, double deltaT)
{
    if (enemyState == kZombieDying || enemyState == kZombieTeleportIn || enemyState == kVaskDying)
        return kBulletMissed;
    if (theBullet.GetLifeTime() < 0.0)
        return kBulletMissed;

    float distance = SweepDistanceSquared(theBullet, position, deltaT);
    // A rail slug is drawn at no size; it gets a wider reach instead.
    if (theBullet.GetSize().x == 0.0f)
        distance -= 0.05f;
    // Written as a negated test so that a distance that is not a number counts as a miss. The 0.05
    // taken off for a rail slug widens its reach from 0.3 to about 0.37.
    if (!(distance < kHitRadiusSquared))
        return kBulletMissed;

    bool slug = IsMachineGunSlug(theBullet);
    SetVelocity(slug ? theBullet.GetVelocity() * 0.25f : theBullet.GetVelocity());

    double power = theBullet.GetPower();
    if (IsVask()) {
        if (theBullet.IsFlame())
            power *= 0.15;
        else if (slug)
            power *= 0.75;
    }
    Damage(power);

    // Damage's own answer is not used, as it is already true at exactly 0. The boss keeps its
    // state here; Step starts its dying and lights the fuse.
    if (hitPoints < 0.0) {
        if (IsZombie())
            enemyState = kZombieDying;
        return kBulletLethal;
    }
    return kBulletHit;
}

bool Enemy::LaserCollision(Vector3 a, Vector3 b, Vector3 c, Vector3 d)
{
    if (enemyState == kZombieDying || enemyState == kZombieTeleportIn || enemyState == kVaskDying)
        return false;
    const Vector3 corners[5] = {a, b, c, d, a};
    for (int edge = 0; edge < 4; ++edge) {
        const Vector3& p = corners[edge];
        const Vector3& q = corners[edge + 1];
        // Positive when the centre lies left of the edge: for the edge (0, 0) to (1, 0) and a
        // centre at (0.5, 0.2) it is 0.2. A centre on an edge gives 0 and counts as inside;
        // corners in clockwise order would turn the signs round.
        float cross = (position.y - p.y) * (q.x - p.x) - (position.x - p.x) * (q.y - p.y);
        if (cross < 0.0f)
            return false;
    }
    return true;
}

bool Enemy::Damage(double amount)
{
    hitPoints -= amount;
    if (IsVask()) {
        PlaySound(kSndSplat2);
        redShade = 1.0;
    }
    return hitPoints <= 0.0;
}

void Enemy::Kill()
{
    // Clearing enemyAlive at once skips the second of sliding that a shot zombie gets, and no fuse
    // is lit here.
    if (IsZombie())
        enemyState = kZombieDying;
    hitPoints = -1.0;
    enemyAlive = false;
}
