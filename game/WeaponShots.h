#ifndef QUORVATH_WEAPONSHOTS_H
#define QUORVATH_WEAPONSHOTS_H

#include "engine/Vector3.h"
#include "game/Bullet.h"

class Gameworld;

// What the two sets of guns share: where the heroine aims, how a shot
// record is filled and sent off, the streams, the beams and the torso.

// One aim, in aim pixels: x to the right and y up, 100 per world unit
// across and 90 up, the arena's centre at (400, 300).
struct Aim {
    Vector3 muzzle;     // her position raised 0.25: every shot starts here
    double targetX;     // the aim point relative to her
    double targetY;
    Vector3 direction;  // unit vector toward the target, zero for a zero target
    double rotation;    // degrees, from the one-argument arc tangent
};

// Reads the pointer (keyboard and mouse) or the fire keys (keyboard only)
// into mouseX and mouseY and aims from there.
Aim FindAim(Gameworld& game);

// The fan's half-angle in degrees: wide at her feet, narrow far off.
double SpreadAngle(const Aim& aim);

// v turned about z.
Vector3 TurnedRadians(Vector3 v, double radians);
Vector3 Turned(Vector3 v, double degrees);

// The look and punch of one kind of bullet.
struct BulletKind {
    double length;
    double width;
    Vector3 texUpperLeft;   // on kTexBullets
    Vector3 texLowerRight;
    double power;
    double lifeTime;
    bool flame;
    bool penetrates;
};

// The slug of the default and spread guns, the machine gun's and the
// flamethrower's flame.
BulletKind Slug();
BulletKind MachineGunSlug(double power);
BulletKind Flame(double power);

// Fills every field a kind sets, in the order the guns always use.
void LoadBullet(Bullet* shot, const BulletKind& kind);

// Sends a loaded record off from the muzzle: it flies pre-step seconds
// ahead before a copy joins the heroine's bullets. Fields not set here
// (the life a pre-step shortened) carry over to the record's next use.
void Launch(Gameworld& game, Bullet* shot, const Aim& aim, Vector3 velocity, double rotation,
            double preStep);

// Machine-gun bullets and flames: as many per call as the step has room
// for at the interval, each made afresh.
struct StreamKind {
    BulletKind bullet;
    double speed;      // times the aim direction
    int jitterSpan;    // each axis jitters by (Rand(0, span) - span / 2) / 1000
    double interval;   // cool-down after each bullet
    double spacing;    // pre-step between one bullet and the next
    int sound;
};
void FireStream(Gameworld& game, const Aim& aim, const StreamKind& stream, double deltaT);

// The one beam of the laser and armageddon guns, armed afresh.
void ArmBeam(Gameworld& game, const Aim& aim, double width, double power, bool armageddon);

// The rail slug: one penetrating shot whose trail is all that shows.
void FireRail(Gameworld& game, const Aim& aim, double coolDown);

// After every shot: the torso faces the target and she shows her muzzle
// flash.
void FinishShot(Gameworld& game, const Aim& aim);

#endif
