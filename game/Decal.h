#ifndef QUORVATH_DECAL_H
#define QUORVATH_DECAL_H

#include "engine/Vector3.h"

enum DecalType {
    kDecalBlast = 0,  // a scorch mark, 20 s
    kDecalSplat = 1,  // a blood splat, 2 s
};

// A mark lying flat on the floor, opaque until its last second, then fading.
class Decal {
public:
    Decal();

    void SetPosition(Vector3 newPosition) { position = newPosition; }
    // Also turns the mark at random and gives it its type's life.
    void SetType(int newType);
    void SetSize(double newSize) { size = newSize; }

    void Step(double deltaT) { lifeTime -= deltaT; }
    bool IsDead() const { return lifeTime <= 0.0; }
    void Draw();
    // Draw's quad in world coordinates, inside the caller's
    // glBegin(GL_QUADS), so that the decals are drawn in one batch.
    void AddToBatch() const;

    Vector3 position;
    double rotation;
    double size;  // half the side of the square
    int type;
    double lifeTime;
};

#endif
