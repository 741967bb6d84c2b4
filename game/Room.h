#ifndef QUORVATH_ROOM_H
#define QUORVATH_ROOM_H

#include "engine/Vector3.h"

// The stages, in the order of the stage menu. Per-stage tables are indexed
// by these.
enum RoomLevel {
    kLevelConstruct = 0,
    kLevelBiohazard = 1,
    kLevelWonderland = 2,
    kLevelGameGrid = 3,
    kLevelDojo = 4,
    kLevelSnowy = 5,
};
const int kNumLevels = 6;

const int kNumDoors = 8;

enum LightState {
    kLightsSteady = 0,   // white
    kLightsPulse = 1,    // white pulsing with the light phase
    kLightsFadeOut = 2,  // darkening for 1.5 s, then the siren
    kLightsSiren = 3,    // a red beam sweeping round the room
};

// What GetDoorState answers.
const bool kDoorOpen = true;
const bool kDoorClosed = false;

// The vertex colours of one wall: its right end (as seen from the centre)
// at the foot and at the top, and its left end likewise.
struct WallShades {
    Vector3 colorVector;
    Vector3 nextColorVector;
    Vector3 topColorVector;
    Vector3 nextTopColorVector;
};

// The arena: a regular octagon of eight walls 2.4 from the centre, wall i
// facing in from 90 + 45 i degrees, each with a sliding door in its middle
// (door i is in wall i). Plain data without pointers, copied by value.
class Room {
public:
    Room();

    void Step(float deltaT);

    // Tests the point at destination (where an actor that stood at position
    // wants to be) against the walls and corrects it in place. Sliding keeps
    // the corrected point, otherwise the move is refused (destination gets
    // position back). A bullet (isBullet 1) must be 1.5 further out to count.
    // True when a correction was made.
    bool WallCollision(Vector3 position, Vector3* destination, bool sliding, int isBullet) const;

    void OpenDoor(int whichDoor);
    void CloseDoor(int whichDoor);
    bool GetDoorState(int whichDoor) const;

    void SetLightState(int newState);
    void Staticize();
    int GetLevel() const { return currentLevel; }
    void SetLevel(int newLevel);

    void DrawLowerWalls();
    void DrawFloor();
    void Draw();

    // For the drawing: the colours of wall i in the present light.
    WallShades ShadesOfWall(int wall) const;
    // For the drawing: the shift of every texture coordinate of one draw,
    // random while the static shows and 0 otherwise. Takes one random number
    // either way.
    double StaticOffset() const;

    bool doors[kNumDoors];
    float doorPosition[kNumDoors];
    int floorTextures[kNumLevels];
    int doorTextures[kNumLevels];
    int wallTextures[kNumLevels];
    int currentLevel;
    Vector3 wallPoints[kNumDoors];
    Vector3 wallNormals[kNumDoors];
    double redLightPosition;
    Vector3 topLightVector;
    Vector3 bottomLightVector;
    Vector3 wallVectors[kNumDoors + 1];
    int lightState;
    int staticState;
    double staticTime;
};

#endif
