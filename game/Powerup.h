#ifndef QUORVATH_POWERUP_H
#define QUORVATH_POWERUP_H

#include "engine/Vector3.h"
#include "game/Sprite.h"

// Types 1 to 7 but 4 are the guns of the same number.
enum PowerupType {
    kPowerupNone = 0,
    kPowerupSpread = 1,
    kPowerupMachineGun = 2,
    kPowerupRailGun = 3,
    kPowerupMinePack = 4,
    kPowerupFlamethrower = 5,
    kPowerupLaser = 6,
    kPowerupArmageddon = 7,
    kPowerupOneUp = 8,
};

// A pick-up: pops out with a hop, lands at 0.125, waits six seconds for the
// heroine and vanishes; drawn as a camera-facing sprite blinking between two
// pictures of its kind.
class Powerup {
public:
    Powerup();

    // Starts the hop; the sideways drift stays as it is.
    void Chuck();
    int GetType() const { return powerupType; }
    void SetType(int newType) { powerupType = newType; }
    Vector3 GetPosition() const { return position; }
    void SetPosition(Vector3 newPosition) { position = newPosition; }
    void SetVelocity(Vector3 newVelocity) { velocity = newVelocity; }

    int Step(double deltaT);
    void Draw();

    // For the drawing: the blink phase s; picture A shows with alpha 1 - s
    // and picture B over it with alpha s.
    double Blink() const;
    // Picture 0 (A) or 1 (B) of the pick-up's column, facing the camera.
    SpriteQuad PictureQuad(const SpriteAxes& axes, int picture) const;

    Vector3 position;
    Vector3 velocity;
    double lifeTime;
    int powerupType;
    int powerupState;  // 0: moves under gravity; nothing sets another value
};

#endif
