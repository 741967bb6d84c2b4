#include "game/Gib.h"

#include "engine/Randomizer.h"
#include "game/GameTypes.h"

namespace {
const float kBounceHeight = 0.0875f;
const float kGravity = 8.0f;

// Cells of the pieces in the body sheet's bottom row (pieces 2 and 3 share
// one picture).
const double kPieceU[6] = {0.0, 0.375, 0.25, 0.25, 0.0, 0.125};
const double kPiecesV = 0.875;
const double kHeadsV = 0.75;

// A head's column; Rand(360) can answer 360, which wraps to the first.
double HeadColumnU(double headRotation) { return (static_cast<int>(headRotation / 45.0) % 8) * 0.125; }
} // namespace

Gib::Gib()
    : position(), velocity(), rotation(0.0), angularVelocity(0.0), headRotation(0.0),
      headAngularVelocity(0.0), lifeTime(0.0), teleportAlpha(0.0), gibType(kGibHead), gibColor(0),
      textureX(0.0), textureY(0.0), scorched(false), vask(false)
{
}

void Gib::SetGibType(int whichGib, bool scorchit, bool isvask)
{
    Randomizer* rand = Randomizer::GetSingletonPtr();
    gibType = whichGib;
    rotation = rand->Rand(360);
    angularVelocity = rand->Rand(720);
    scorched = scorchit;
    vask = isvask;
    lifeTime = 2.0;

    velocity.z = (rand->Rand(100) - 25) / 17.0f;
    position.z = 0.2f;

    if (whichGib == kGibHead) {
        headRotation = rand->Rand(360);
        headAngularVelocity = rand->Rand(720);
        textureX = HeadColumnU(headRotation);
        textureY = kHeadsV;
        // The boss's head is two cells tall: one row up here, one more below.
        if (vask)
            textureY -= 0.125;
    } else if (whichGib >= kGibPiece1 && whichGib <= kGibPiece5) {
        textureX = kPieceU[whichGib];
        textureY = kPiecesV;
    } else if (whichGib == kGibSplatter) {
        lifeTime = 0.5;
        velocity = velocity / 2.5f;
        textureX = 0.5;
        textureY = kPiecesV;
        // Burnt blood has a cell of its own and lingers.
        if (scorched) {
            textureX = 0.875;
            lifeTime *= 1.5;
        }
    }

    // Every boss cell lies one row higher.
    if (vask)
        textureY -= 0.125;
}

int Gib::Step(double deltaT)
{
    lifeTime -= deltaT;
    if (lifeTime <= 0.0)
        return kStepRemove;

    float dt = static_cast<float>(deltaT);
    bool splatter = gibType == kGibSplatter;
    if (splatter && scorched) {
        // Burnt blood spreads slower across the floor.
        position.x += velocity.x * 0.3f * dt;
        position.y += velocity.y * 0.3f * dt;
        position.z += velocity.z * dt;
    } else {
        position = position + velocity * dt;
    }

    // Splatters drift in a straight line: they neither fall nor turn.
    if (!splatter) {
        velocity.z -= kGravity * dt;
        rotation += angularVelocity * deltaT;
    }

    if (gibType == kGibHead) {
        headRotation += headAngularVelocity * deltaT;
        if (headRotation >= 360.0)
            headRotation -= 360.0;
    }

    // A bounce keeps the sideways speed.
    if (position.z < kBounceHeight && velocity.z <= 0.0f) {
        position.z = kBounceHeight;
        velocity.z *= -0.8f;
        return kStepEvent;
    }
    return kStepContinue;
}

double Gib::CellU() const { return gibType == kGibHead ? HeadColumnU(headRotation) : textureX; }

Vector3 Gib::Tint() const
{
    if (scorched && gibType != kGibSplatter)
        return Vector3(0.3f, 0.3f, 0.3f);
    switch (gibColor) {
    case 1:
        return Vector3(1, 0, 0);
    case 2:
        return Vector3(0.3f, 0.3f, 1);
    default:
        return Vector3(1, 1, 1);
    }
}
