#ifndef QUORVATH_RAILTRAIL_H
#define QUORVATH_RAILTRAIL_H

#include "engine/Vector3.h"

// One puff of a rail slug's trail: a streak along the slug's heading and a
// standing puff, both widening and fading over one second.
class Railtrail {
public:
    Railtrail();

    void SetPosition(Vector3 newPosition) { position = newPosition; }
    void SetRotation(double newRot) { rotation = newRot; }
    void SetLifeTime(double newLife) { lifeTime = newLife; }
    bool IsDead() const { return lifeTime >= 1.0; }

    // Life counts up.
    void Step(double deltaT) { lifeTime += deltaT; }
    void Draw();

    Vector3 position;
    double rotation;
    double lifeTime;
};

#endif
