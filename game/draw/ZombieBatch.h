#ifndef QUORVATH_ZOMBIEBATCH_H
#define QUORVATH_ZOMBIEBATCH_H

#include "game/Enemy.h"
#include "game/Sprite.h"

// A run of zombies drawn as one batch: one read of the sprite axes (the
// camera is the same for all of them), one lift of the matrix, one
// glBegin(GL_QUADS), in the order they are added and with the blending the
// caller chose. Nothing else may be drawn while it lives.
class ZombieBatch {
public:
    ZombieBatch();
    ~ZombieBatch();

    ZombieBatch(const ZombieBatch&) = delete;
    ZombieBatch& operator=(const ZombieBatch&) = delete;

    void Add(const Enemy& zombie) { zombie.AddToBatch(axes); }

private:
    SpriteAxes axes;
};

#endif
