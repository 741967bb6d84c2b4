#ifndef QUORVATH_LASER_H
#define QUORVATH_LASER_H

#include "engine/Vector3.h"

// The beam of the laser and armageddon guns: one for the whole game, armed
// afresh by every shot and fading out over a quarter of a second. It runs
// 5 units from the muzzle along the local +y of its rotation.
class Laser {
public:
    Laser();

    Vector3 GetPosition() const { return position; }
    void SetPosition(Vector3 newPosition) { position = newPosition; }
    double GetPower() const { return power; }
    void SetPower(double newPower) { power = newPower; }
    double GetWidth() const { return width; }
    void SetWidth(double newWidth) { width = newWidth; }
    void SetRotation(double newRot) { rotation = newRot; }
    double GetLifeTime() const { return lifeTime; }
    void SetLifeTime(double newLife) { lifeTime = newLife; }
    void SetArma(bool isArmageddon) { armageddon = isArmageddon; }

    // The corners of the hit quad, counter-clockwise, as the last Step left
    // them.
    Vector3 GetA() const { return a; }
    Vector3 GetB() const { return b; }
    Vector3 GetC() const { return c; }
    Vector3 GetD() const { return d; }

    void Step(double deltaT);
    void Draw();

    // The drawn half-width narrows from width at a fresh shot (life 0.25)
    // to width / 2 when spent.
    double HalfWidth() const { return width / (2.0 - 4.0 * lifeTime); }

    Vector3 position;
    double texPosition;
    double width;
    double rotation;
    double power;
    double lifeTime;
    bool armageddon;
    Vector3 a;
    Vector3 b;
    Vector3 c;
    Vector3 d;
};

#endif
