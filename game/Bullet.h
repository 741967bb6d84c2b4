#ifndef QUORVATH_BULLET_H
#define QUORVATH_BULLET_H

#include "engine/Vector3.h"

// A projectile flying in a straight line: the slug of the guns and of the
// boss, the flame of the flamethrower, and the rail slug (length 0, drawn at
// no size so that only its trail shows). It lies in the floor plane, turned
// by rotation about z, local +y pointing along its travel.
class Bullet {
public:
    Bullet();

    Vector3 GetPosition() const { return position; }
    void SetPosition(Vector3 newPosition) { position = newPosition; }
    Vector3 GetVelocity() const { return velocity; }
    void SetVelocity(Vector3 newVelocity) { velocity = newVelocity; }
    void SetSize(double newLength, double newWidth)
    {
        length = newLength;
        width = newWidth;
    }
    // (length, width, 0)
    Vector3 GetSize() const { return Vector3(static_cast<float>(length), static_cast<float>(width), 0.0f); }
    void SetTexturePos(Vector3 upperLeft, Vector3 lowerRight)
    {
        texUpperLeft = upperLeft;
        texLowerRight = lowerRight;
    }
    Vector3 GetUpperLeft() const { return texUpperLeft; }
    Vector3 GetLowerRight() const { return texLowerRight; }
    double GetPower() const { return power; }
    void SetPower(double newPower) { power = newPower; }
    double GetRotation() const { return rotation; }
    void SetRotation(double newRot) { rotation = newRot; }
    double GetLifeTime() const { return lifeTime; }
    void SetLifeTime(double newLife) { lifeTime = newLife; }
    void MakeFlame() { isFlame = true; }
    bool IsFlame() const { return isFlame; }
    void SetPenetration(bool penetrates) { penetration = penetrates; }
    bool Penetrates() const { return penetration; }

    // Bullets cover seven times their velocity per second.
    void Step(double deltaT);
    void Draw();

    // A flame grows from half-size 0.05 to 0.3 and fades from 0.75 to 0.5
    // over its quarter second.
    double FlameHalfSize() const { return 0.3 * (1.0 - 4.0 * lifeTime) + 0.05 * 4.0 * lifeTime; }
    double FlameAlpha() const { return lifeTime + 0.5; }

    Vector3 position;
    Vector3 velocity;
    double length;
    double width;
    double rotation;
    Vector3 texUpperLeft;
    Vector3 texLowerRight;
    double power;
    double lifeTime;
    bool isFlame;
    bool penetration;
};

#endif
