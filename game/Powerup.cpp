#include "game/Powerup.h"

#include "game/GameTypes.h"

#include <cmath>

namespace {
const float kRestHeight = 0.125f;
const float kGravity = 8.0f;
const float kHalfSize = 0.125f;
const float kCell = 0.125f;
} // namespace

Powerup::Powerup() : position(), velocity(), lifeTime(6.0), powerupType(kPowerupNone), powerupState(0)
{
    Chuck();
}

void Powerup::Chuck()
{
    velocity.z = 4.0f;
    powerupState = 0;
}

int Powerup::Step(double deltaT)
{
    lifeTime -= deltaT;
    if (lifeTime <= 0.0)
        return kStepRemove;

    if (powerupState == 0) {
        position = position + velocity * static_cast<float>(deltaT);
        velocity.z -= kGravity * static_cast<float>(deltaT);
        // Gravity keeps acting after the landing, so a resting pick-up lands
        // again every second step; the game loop ignores the event.
        if (position.z < kRestHeight && velocity.z <= 0.0f) {
            position.z = kRestHeight;
            velocity = Vector3(0, 0, 0);
            return kStepEvent;
        }
    }
    return kStepContinue;
}

double Powerup::Blink() const { return std::sin(7.5 * lifeTime); }

SpriteQuad Powerup::PictureQuad(const SpriteAxes& axes, int picture) const
{
    // Column by type in the top band of the sheet: picture A above, B below.
    int cell = powerupType - 1;
    float columnU = (cell % 8) * kCell;
    float bandV = (cell / 8) * 0.25f + picture * kCell;

    Vector3 centre = position - Vector3(0, kHalfSize, 0);
    SpriteCorners corners = BillboardCorners(centre, axes, kHalfSize, kHalfSize);
    // B lies a hair above A so that the two do not fight in depth.
    Vector3 lift(0, 0, picture * 0.001f);
    return CellQuad(corners.lowerLeft + lift, corners.lowerRight + lift, corners.upperRight + lift,
                    corners.upperLeft + lift, columnU, bandV, kCell, kCell);
}
