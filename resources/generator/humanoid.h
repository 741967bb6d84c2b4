// A shared human skeleton (heroine, zombies, bosses): proportions, poses and
// the joint positions they give, plus helpers that dress limbs with parts.
#pragma once
#include "figure.h"

// Which cells of a sheet a part belongs to.
enum : unsigned {
    kGroupLegs = 1,  // hips to feet
    kGroupTorso = 2, // waist up, arms, gun
    kGroupHead = 4,  // head, hair, face (also drawn with the torso)
    kGroupExtra = 8, // props that only some cells show
};

struct Pose {
    V3 ankle_l{-0.055, 0.0, 0.045}, ankle_r{0.055, 0.0, 0.045};
    V3 hand_l{-0.14, 0.0, 0.42}, hand_r{0.14, 0.0, 0.42};
    double lean = 0;       // forward lean of the upper body, radians
    double head_pitch = 0; // head tipped forward (zombie droop)
    double head_roll = 0;  // head tilted to one side
    double bob = 0;        // whole-body height change
    double hip_sway = 0;   // pelvis shift sideways
};

struct Joints {
    V3 pelvis, waist, chest, neck, head;
    V3 hip_l, hip_r, knee_l, knee_r, ankle_l, ankle_r, toe_l, toe_r;
    V3 shoulder_l, shoulder_r, elbow_l, elbow_r, hand_l, hand_r;
    V3 head_fwd, head_up, head_right; // head axes (for faces and hats)
    double head_r = 0.072;
};

Joints solve_pose(const Pose& p);

// Two-bone reach: the middle joint for a chain a -> ? -> target of the given
// lengths, bending toward the pole direction.
V3 two_bone(const V3& a, const V3& target, double l1, double l2, const V3& pole);

// Standard walk poses for legs: frame 0 stand, 1 and 3 strides, 2 passing.
Pose walk_legs(int frame);

// Point on the head sphere in the head's own frame (x right, y forward, z up).
V3 head_point(const Joints& j, double x, double y, double z);
V3 head_dir(const Joints& j, double x, double y, double z);

// Plain limb dressing: upper and lower segments with the given radii.
void add_leg(Figure& f, const V3& hip, const V3& knee, const V3& ankle, const V3& toe, Col thigh, Col shin,
             Col boot, double r_thigh, double r_shin, unsigned group);
void add_arm(Figure& f, const V3& sh, const V3& el, const V3& hand, Col upper, Col lower, Col hand_col,
             double r_up, double r_low, unsigned group);
// A simple face: eyes (with whites), brows and mouth.
struct FaceStyle {
    Col skin, eye{0.15, 0.35, 0.2}, brow{0.3, 0.15, 0.1}, mouth{0.55, 0.2, 0.2};
    bool whites = true;
    double eye_r = 0.013;
    bool angry = false;
    bool zombie = false; // sunken dark eyes and a slack mouth
};
void add_face(Figure& f, const Joints& j, const FaceStyle& s, unsigned group);
