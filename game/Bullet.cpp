/*
 * Ages and moves a bullet; expiry and walls are the caller's.
 */
#include "game/Bullet.h"

Bullet::Bullet()
    : position(), velocity(), length(0.0), width(0.0), rotation(0.0), texUpperLeft(),
      texLowerRight(), power(0.0), lifeTime(0.0), isFlame(false), penetration(false)
{
}

void Bullet::Step(double deltaT)
{
    lifeTime -= deltaT;
    // Speed 2 over 0.5 s moves it 7.
    position = position + velocity * static_cast<float>(deltaT) * 7.0f;
}
