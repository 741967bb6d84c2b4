#ifndef QUORVATH_GIB_H
#define QUORVATH_GIB_H

#include "engine/Vector3.h"

enum GibType {
    kGibHead = 0,
    kGibPiece1 = 1,
    kGibPiece2 = 2,
    kGibPiece3 = 3,
    kGibPiece4 = 4,
    kGibPiece5 = 5,
    kGibSplatter = 6,
};

// A piece of a killed body or a splash of its blood, cut from the bottom
// rows of the body's sheet: it flies, tumbles, bounces on the floor and
// fades out. Lies flat, turned by rotation about z.
class Gib {
public:
    Gib();

    // Overrides the height and upward speed the caller gave.
    void SetGibType(int whichGib, bool scorchit, bool isvask);
    void SetGibColor(int newColor) { gibColor = newColor; }
    Vector3 GetPosition() const { return position; }
    void SetPosition(Vector3 newPosition) { position = newPosition; }
    Vector3 GetVelocity() const { return velocity; }
    void SetVelocity(Vector3 newVelocity) { velocity = newVelocity; }
    bool IsScorched() const { return scorched; }
    bool IsVask() const { return vask; }
    void SetLifeTime(double newLife) { lifeTime = newLife; }

    int Step(double deltaT);
    void Draw();
    // Draw's quad in world coordinates, inside the caller's
    // glBegin(GL_QUADS), so that a list of gibs is drawn in one batch.
    void AddToBatch();

    // For the drawing: u of the cell, which for a head follows its spin
    // through the eight facings.
    double CellU() const;
    // For the drawing: the tint (alpha aside).
    Vector3 Tint() const;

    Vector3 position;
    Vector3 velocity;
    double rotation;
    double angularVelocity;
    double headRotation;
    double headAngularVelocity;
    double lifeTime;
    double teleportAlpha;
    int gibType;
    int gibColor;
    double textureX;
    double textureY;
    bool scorched;
    bool vask;
};

#endif
