#ifndef QUORVATH_GRENADE_H
#define QUORVATH_GRENADE_H

#include "engine/Vector3.h"

class GLUquadric;

enum GrenadeState {
    kGrenadeFlying = 0,      // thrown, in the air; explodes on reaching the floor
    kGrenadeExploding = 1,   // a grenade's blast, 1.0 s
    kGrenadeMineArmed = 2,   // a mine lying ready
    kGrenadeSmallBlast = 3,  // a mine an enemy touched, or a blast of the dying boss, 0.5 s
    kGrenadeMineBlast = 4,   // a mine set off by another blast, 0.5 s
    kGrenadeMineFuse = 5,    // a mine set off by another blast, 0.1 s before it blows
    kGrenadeBigBlast = 6,    // an exploding zombie or the dead boss, 0.5 s
};

// Everything that explodes: the thrown grenade, the mine, and the blasts the
// game places by itself. Step runs the state machine and answers with a
// StepResult; Draw renders textured spheres.
class Grenade {
public:
    Grenade();

    Vector3 GetPosition() const { return position; }
    void SetPosition(Vector3 newPosition) { position = newPosition; }
    Vector3 GetVelocity() const { return velocity; }
    void SetVelocity(Vector3 newVelocity) { velocity = newVelocity; }

    // target: the aim point's offset from the thrower on screen, in pixels,
    // x to the right and y up.
    void Chuck(Vector3 target);
    // The mine rests where it is laid (the muzzle, 0.25 above the floor).
    void SetMine(Vector3 playerPosition);
    // For the blasts the game places: starts the state's clock afresh.
    void SetState(int newState);
    int GetState() const { return grenadeState; }
    // 0: the mine blows at once (a small blast); otherwise its short fuse
    // is lit.
    void Detonate(int whichType);

    int Step(double deltaT);
    void Draw();

    // The one quadric every grenade, mine and blast is drawn with, created
    // by the first draw and kept for the life of the process. Set-up points
    // a grenade at this slot, so the logic needs no GLU; a grenade that was
    // never set up has no slot and draws nothing.
    static GLUquadric* sharedQuadric;

    Vector3 position;
    Vector3 velocity;
    double rotation;
    GLUquadric** theGrenade;
    double explodeTime;
    double airTime;
    int grenadeState;
    bool fuseLit;
    double fuse;

private:
    // A thrown grenade or a laid mine, fresh in its first state.
    void Start(int newState);
};

#endif
