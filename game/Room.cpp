#include "game/Room.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"

#include <cmath>

namespace {

const int kFloorTextures[kNumLevels] = {
    kTexConstructFloor, kTexBiohazardFloor, kTexWonderlandFloor,
    kTexGameGridFloor,  kTexDojoFloor,      kTexSnowyFloor,
};
const int kDoorTextures[kNumLevels] = {
    kTexConstructDoor, kTexBiohazardDoor, kTexWonderlandDoor,
    kTexGameGridDoor,  kTexDojoDoor,      kTexSnowyDoor,
};
const int kWallTextures[kNumLevels] = {
    kTexConstructWall, kTexBiohazardWall, kTexWonderlandWall,
    kTexGameGridWall,  kTexDojoWall,      kTexSnowyWall,
};

const float kWallDiagonal = 1.697f;  // 2.4 x 0.7071
const float kInvRoot2 = 0.7071f;

// A door slides fully open or shut in a third of a second.
const float kDoorSpeed = 3.0f;

bool IsDoor(int whichDoor) { return whichDoor >= 0 && whichDoor < kNumDoors; }

} // namespace

Room::Room()
    : doors(), doorPosition(), currentLevel(kLevelConstruct), redLightPosition(0.0),
      topLightVector(1, 1, 1), bottomLightVector(1, 1, 1), lightState(kLightsSteady),
      staticState(0), staticTime(0.0)
{
    for (int level = 0; level < kNumLevels; ++level) {
        floorTextures[level] = kFloorTextures[level];
        doorTextures[level] = kDoorTextures[level];
        wallTextures[level] = kWallTextures[level];
    }

    const float d = kWallDiagonal;
    const float n = kInvRoot2;
    const Vector3 points[kNumDoors] = {
        Vector3(0, 2.4f, 0),  Vector3(-d, d, 0),     Vector3(-2.4f, 0, 0), Vector3(-d, -d, 0),
        Vector3(0, -2.4f, 0), Vector3(d, -d, 0),     Vector3(2.4f, 0, 0),  Vector3(d, d, 0),
    };
    const Vector3 normals[kNumDoors] = {
        Vector3(0, -1, 0), Vector3(n, -n, 0), Vector3(1, 0, 0),   Vector3(n, n, 0),
        Vector3(0, 1, 0),  Vector3(-n, n, 0), Vector3(-1, 0, 0),  Vector3(-n, -n, 0),
    };
    for (int wall = 0; wall < kNumDoors; ++wall) {
        wallPoints[wall] = points[wall];
        wallNormals[wall] = normals[wall];
    }

    // Corner directions at about 22.5 + 45 k degrees, with the program's own
    // quarter and eighth of pi, so the ninth entry only nearly closes the ring.
    for (int corner = 0; corner <= kNumDoors; ++corner) {
        double angle = 0.785 * corner + 0.3925;
        wallVectors[corner] = Vector3(static_cast<float>(std::cos(angle)),
                                      static_cast<float>(std::sin(angle)), 0.0f);
    }
}

void Room::Step(float deltaT)
{
    redLightPosition += 5.0 * deltaT;

    switch (lightState) {
    case kLightsSteady:
        topLightVector = Vector3(1, 1, 1);
        bottomLightVector = topLightVector;
        break;
    case kLightsPulse: {
        float dimLighting = static_cast<float>((std::cos(redLightPosition) + 1.0) / 2.0);
        float foot = dimLighting / 2.0f + 0.5f;
        topLightVector = Vector3(dimLighting, dimLighting, dimLighting);
        bottomLightVector = Vector3(foot, foot, foot);
        break;
    }
    case kLightsFadeOut: {
        // No floor: GL clamps what falls below black.
        float fade = 2.0f * deltaT;
        topLightVector = topLightVector - Vector3(fade, fade, fade);
        bottomLightVector = bottomLightVector - Vector3(fade, fade, fade);
        // SetLightState zeroed the phase, so this comes after 1.5 s.
        if (redLightPosition >= 7.5) {
            redLightPosition = 0.0;
            lightState = kLightsSiren;
        }
        break;
    }
    case kLightsSiren:
        topLightVector = Vector3(static_cast<float>(std::cos(redLightPosition)),
                                 static_cast<float>(std::sin(redLightPosition)), 0.0f);
        bottomLightVector = topLightVector;
        break;
    default:
        break;
    }

    for (int door = 0; door < kNumDoors; ++door) {
        if (doors[door]) {
            doorPosition[door] += kDoorSpeed * deltaT;
            if (doorPosition[door] > 1.0f)
                doorPosition[door] = 1.0f;
        } else {
            doorPosition[door] -= kDoorSpeed * deltaT;
            if (doorPosition[door] < 0.0f)
                doorPosition[door] = 0.0f;
        }
    }

    if (staticState != 0) {
        staticTime -= deltaT;
        if (staticTime < 0.0)
            staticState = 0;
    }
}

bool Room::WallCollision(Vector3 position, Vector3* destination, bool sliding, int isBullet) const
{
    // The tests use 2.21 and 3.081 and the corrections 2.2 and 3.08, so a
    // point just pulled back passes the test in the next frame. Everything
    // stays in single precision: (2.21, 0) itself is inside.
    float widen = 1.5f * isBullet;
    float& x = destination->x;
    float& y = destination->y;
    bool collisionHappened = false;

    if (std::fabs(y) > 2.21f + widen) {
        y = y * (2.2f / std::fabs(y));
        collisionHappened = true;
    }
    if (std::fabs(x) > 2.21f + widen) {
        x = x * (2.2f / std::fabs(x));
        collisionHappened = true;
    }
    // The four diagonal walls: both coordinates move toward their axes by
    // 0.7071 times the overshoot, which leaves a sliding actor a little
    // inside the wall rather than on it.
    if (std::fabs(x) + std::fabs(y) > 3.081f + widen) {
        float dist = (3.08f - (std::fabs(x) + std::fabs(y))) * kInvRoot2;
        x = x > 0.0f ? x + dist : x - dist;
        y = y > 0.0f ? y + dist : y - dist;
        collisionHappened = true;
    }

    if (collisionHappened && !sliding)
        *destination = position;
    return collisionHappened;
}

// Callers pick doors with Rand(8), which can answer 8: a number outside the
// eight doors is ignored rather than written past the tables.
void Room::OpenDoor(int whichDoor)
{
    if (!IsDoor(whichDoor))
        return;
    SoundMgr::GetSingletonPtr()->PlaySound(kSndDoorUp);
    doors[whichDoor] = true;
}

void Room::CloseDoor(int whichDoor)
{
    if (!IsDoor(whichDoor))
        return;
    doors[whichDoor] = false;
}

bool Room::GetDoorState(int whichDoor) const
{
    if (!IsDoor(whichDoor))
        return kDoorClosed;
    return doors[whichDoor] || doorPosition[whichDoor] > 0.01f;
}

void Room::SetLightState(int newState)
{
    lightState = newState;
    if (newState == kLightsFadeOut)
        redLightPosition = 0.0;
}

void Room::Staticize()
{
    staticState = 1;
    staticTime = 0.5;
    currentLevel += 1;
    if (currentLevel > kLevelSnowy)
        currentLevel -= kNumLevels;
}

// Any stage number maps onto the six, as every per-stage table wraps them,
// so no table is read beyond its end.
void Room::SetLevel(int newLevel) { currentLevel = ((newLevel % kNumLevels) + kNumLevels) % kNumLevels; }

WallShades Room::ShadesOfWall(int wall) const
{
    WallShades shades;
    if (lightState == kLightsSiren) {
        // Each corner glows red as far as its direction follows the beam;
        // corners facing away go negative and draw black.
        const Vector3& beam = bottomLightVector;
        shades.colorVector = Vector3(static_cast<float>(beam.Dot(wallVectors[wall])), 0, 0);
        shades.nextColorVector = Vector3(static_cast<float>(beam.Dot(wallVectors[wall + 1])), 0, 0);
        shades.topColorVector = shades.colorVector;
        shades.nextTopColorVector = shades.colorVector;
    } else {
        shades.colorVector = bottomLightVector;
        shades.nextColorVector = bottomLightVector;
        shades.topColorVector = topLightVector;
        shades.nextTopColorVector = topLightVector;
    }
    return shades;
}

double Room::StaticOffset() const
{
    double randomStatic = Randomizer::GetSingletonPtr()->Rand(100) / 100.0;
    return staticState * randomStatic;
}
