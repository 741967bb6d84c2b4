/*
 * Ages the beam, scrolls its texture and rebuilds the floor-level quad used for hits from
 * position, rotation and the current half-width. The corners change only in Step, so a newly set
 * position or rotation shows in them after the next one.
 */
#include "game/Laser.h"

#include "game/GameTypes.h"

#include <cmath>

namespace {
const double kQuarterTurn = 1.57095;  // half of the game's pi
const double kBeamLength = 5.0;
// The hit quad reaches this much further out on each side than the beam.
const double kHitMargin = 0.15;

Vector3 FloorOffset(Vector3 from, double distance, double angle)
{
    return Vector3(static_cast<float>(from.x + distance * std::cos(angle)),
                   static_cast<float>(from.y + distance * std::sin(angle)), 0.0f);
}
} // namespace

Laser::Laser()
    : position(), texPosition(0.0), width(0.0), rotation(0.0), power(0.0), lifeTime(0.0),
      armageddon(false), a(), b(), c(), d()
{
}

void Laser::Step(double deltaT)
{
    lifeTime -= deltaT;
    texPosition += 3.0 * deltaT;
    double beamAngle = rotation * kGamePi / 180.0 + kQuarterTurn;
    // Clamped before HalfWidth is read below: a negative life would narrow the quad past width /
    // 2.
    if (lifeTime <= 0.0) {
        lifeTime = 0.0;
        texPosition = 0.0;
    }

    double reach = HalfWidth() + kHitMargin;
    a = FloorOffset(position, reach, beamAngle + kQuarterTurn);
    b = FloorOffset(position, reach, beamAngle - kQuarterTurn);
    c = FloorOffset(b, kBeamLength, beamAngle);
    d = FloorOffset(a, kBeamLength, beamAngle);
}
