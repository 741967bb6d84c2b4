/*
 * Turns a Pose into the joints of the shared skeleton and adds the parts that cover limbs and face
 * to a Figure. solve_pose works up from the pelvis, leans the upper body about it, then has
 * two_bone place knees and elbows between joints already known. The dressing helpers take those
 * joints as given, and the face is laid out in the head axes solve_pose stored. Model space has x
 * right, y forward and z up.
 */
#include "humanoid.h"

namespace {
constexpr double kThigh = 0.245, kShin = 0.235;
constexpr double kUpperArm = 0.16, kForearm = 0.15;

V3 rot_x(const V3& p, const V3& about, double a)
{
    V3 d = p - about;
    double c = std::cos(a), s = std::sin(a);
    // Positive angle tips +z toward +y (a forward lean).
    return about + V3(d.x, d.y * c + d.z * s, -d.y * s + d.z * c);
}
} // namespace

// Uses the law of cosines: go `along` from a toward the target, then step `h` sideways toward the
// pole. For the standing leg, hip and ankle are 0.465 apart, so along is 0.238 and h about 0.06,
// which puts the knee 0.06 forward of the straight line.
V3 two_bone(const V3& a, const V3& target, double l1, double l2, const V3& pole)
{
    V3 d = target - a;
    double dist = d.len();
    double maxd = (l1 + l2) * 0.999;
    // Only this solve sees the shortened distance. The default hand is 0.357 from the shoulder
    // against a limit of 0.3097, and as solve_pose leaves the hand on its target, the forearm is
    // drawn longer than kForearm.
    if (dist > maxd) {
        d = d * (maxd / dist);
        dist = maxd;
    }
    // A target on top of a gives no direction to divide out, so the pole alone decides.
    if (dist < 1e-6) return a + pole.norm() * l1;
    V3 u = d * (1 / dist);
    double along = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
    // With unequal bones a very near target pushes along past l1; the clamp then keeps the root
    // from becoming NaN.
    double h = std::sqrt(std::max(0.0, l1 * l1 - along * along));
    // Only the part of the pole square to the limb may count, or the bones would lose their
    // lengths l1 and l2.
    V3 pl = pole - u * pole.dot(u);
    if (pl.len() < 1e-6) pl = V3(0, 1, 0) - u * u.y;
    return a + u * along + pl.norm() * h;
}

Joints solve_pose(const Pose& p)
{
    Joints j;
    double bob = p.bob;
    j.pelvis = V3(p.hip_sway, 0, 0.52 + bob);
    j.hip_l = j.pelvis + V3(-0.055, 0, -0.01);
    j.hip_r = j.pelvis + V3(0.055, 0, -0.01);
    // The waist takes half the sway and the chest none, so a hip shift fades out up the spine.
    j.waist = rot_x(V3(p.hip_sway * 0.5, 0, 0.60 + bob), j.pelvis, p.lean);
    j.chest = rot_x(V3(0, 0, 0.71 + bob), j.pelvis, p.lean);
    j.neck = rot_x(V3(0, 0, 0.81 + bob), j.pelvis, p.lean);
    j.shoulder_l = rot_x(V3(-0.1, 0, 0.775 + bob), j.pelvis, p.lean);
    j.shoulder_r = rot_x(V3(0.1, 0, 0.775 + bob), j.pelvis, p.lean);
    // Head axes are in model space, so the body's lean has to be added to the head's own pitch.
    double hp = p.lean + p.head_pitch;
    V3 up(0, std::sin(hp), std::cos(hp));
    V3 fwd(0, std::cos(hp), -std::sin(hp));
    V3 right(1, 0, 0);
    // Roll about the forward axis.
    double cr = std::cos(p.head_roll), sr = std::sin(p.head_roll);
    V3 up2 = up * cr + right * sr, right2 = right * cr - up * sr;
    j.head_up = up2;
    j.head_fwd = fwd;
    j.head_right = right2;
    j.head = j.neck + up2 * 0.075;
    // Legs: feet keep to the ground targets, knees bend forward.
    j.ankle_l = p.ankle_l;
    j.ankle_r = p.ankle_r;
    j.knee_l = two_bone(j.hip_l, j.ankle_l, kThigh, kShin, V3(0, 1, 0.2));
    j.knee_r = two_bone(j.hip_r, j.ankle_r, kThigh, kShin, V3(0, 1, 0.2));
    auto toe = [](const V3& ankle) { return V3(ankle.x, ankle.y + 0.075, std::max(0.02, ankle.z - 0.02)); };
    j.toe_l = toe(j.ankle_l);
    j.toe_r = toe(j.ankle_r);
    // Arms reach for the hand targets with elbows out and down.
    j.hand_l = p.hand_l;
    j.hand_r = p.hand_r;
    j.elbow_l = two_bone(j.shoulder_l, j.hand_l, kUpperArm, kForearm, V3(-0.6, -0.3, -1));
    j.elbow_r = two_bone(j.shoulder_r, j.hand_r, kUpperArm, kForearm, V3(0.6, -0.3, -1));
    return j;
}

Pose walk_legs(int frame)
{
    Pose p;
    switch (frame) {
    case 0:
        break;
    case 1: // left foot forward
        p.ankle_l = V3(-0.05, 0.13, 0.05);
        p.ankle_r = V3(0.05, -0.12, 0.075);
        // Dropping the hips leaves slack for the stride: the front leg spans 0.459 instead of
        // 0.478, out of a possible 0.48.
        p.bob = -0.02;
        break;
    case 2: // passing: right foot lifted under the body
        p.ankle_l = V3(-0.055, 0.0, 0.045);
        p.ankle_r = V3(0.055, -0.01, 0.13);
        p.bob = 0.005;
        break;
    case 3: // right foot forward
        p.ankle_l = V3(-0.05, -0.12, 0.075);
        p.ankle_r = V3(0.05, 0.13, 0.05);
        p.bob = -0.02;
        break;
    }
    return p;
}

V3 head_dir(const Joints& j, double x, double y, double z)
{
    return (j.head_right * x + j.head_fwd * y + j.head_up * z).norm();
}

// Unlike head_dir this does not normalise: offsets are model units, so multiply by head_r to stay
// in proportion to the head.
V3 head_point(const Joints& j, double x, double y, double z)
{
    return j.head + (j.head_right * x + j.head_fwd * y + j.head_up * z);
}

void add_leg(Figure& f, const V3& hip, const V3& knee, const V3& ankle, const V3& toe, Col thigh, Col shin,
             Col boot, double r_thigh, double r_shin, unsigned group)
{
    // Thigh and shin share the radius r_shin * 1.05 at the knee, so they meet without a step.
    f.capsule(hip, knee, r_thigh, r_shin * 1.05, thigh, group);
    f.capsule(knee, ankle, r_shin * 1.05, r_shin * 0.8, shin, group);
    f.capsule(ankle + V3(0, -0.01, 0), toe, r_shin * 0.85, r_shin * 0.7, boot, group, -0.001);
}

void add_arm(Figure& f, const V3& sh, const V3& el, const V3& hand, Col upper, Col lower, Col hand_col,
             double r_up, double r_low, unsigned group)
{
    f.capsule(sh, el, r_up, r_low * 1.05, upper, group);
    f.capsule(el, hand, r_low * 1.05, r_low * 0.85, lower, group);
    f.ball(hand, r_low * 1.15, hand_col, group, -0.001);
}

void add_face(Figure& f, const Joints& j, const FaceStyle& s, unsigned group)
{
    double R = j.head_r;
    for (int side = -1; side <= 1; side += 2) {
        double ex = 0.36 * side, ez = 0.12;
        V3 n = head_dir(j, ex, 0.92, ez);
        V3 p = j.head + n * (R * 1.0);
        if (s.zombie) {
            f.mark(p, n, s.eye_r * 1.5, Col(0.25, 0.2, 0.25), group, -0.003);
            f.mark(p + n * 0.002, n, s.eye_r * 0.55, Col(0.95, 0.9, 0.6), group, -0.004);
        } else {
            if (s.whites) f.mark(p, n, s.eye_r * 1.25, Col(0.98, 0.98, 0.95), group, -0.003);
            // Whites, iris and pupil each sit further out along n with a lower last argument; a
            // new layer has to fit into that order.
            f.mark(p + n * 0.002, n, s.eye_r * 0.8, s.eye, group, -0.004);
            f.mark(p + n * 0.003, n, s.eye_r * 0.38, Col(0.05, 0.05, 0.05), group, -0.005);
            V3 hl = j.head + head_dir(j, ex - 0.06 * side, 0.9, ez + 0.08) * (R * 1.02);
            f.mark(hl, n, s.eye_r * 0.22, Col(1, 1, 1), group, -0.006);
            // Upper lid line.
            V3 l0 = j.head + head_dir(j, ex - 0.17 * side, 0.9, ez + 0.1) * (R * 1.01);
            V3 l1 = j.head + head_dir(j, ex + 0.2 * side, 0.85, ez + 0.13) * (R * 1.01);
            f.stroke(l0, l1, n, s.eye_r * 0.45, Col(0.12, 0.06, 0.05), group, -0.006);
        }
        // Brow above each eye, slanting down toward the nose when angry.
        V3 b0 = j.head + head_dir(j, 0.16 * side, 0.95, s.angry ? 0.24 : 0.3) * R;
        V3 b1 = j.head + head_dir(j, 0.55 * side, 0.82, s.angry ? 0.34 : 0.32) * R;
        f.stroke(b0, b1, head_dir(j, 0.35 * side, 0.9, 0.3), 0.009, s.brow, group, -0.004);
    }
    // Nose hint and mouth.
    V3 nn = head_dir(j, 0, 1, -0.1);
    f.mark(j.head + nn * (R * 1.02), nn, 0.006, s.skin * 0.75, group, -0.003);
    V3 m0 = j.head + head_dir(j, -0.22, 0.93, -0.38) * R;
    V3 m1 = j.head + head_dir(j, 0.22, 0.93, -0.38) * R;
    if (s.zombie) {
        f.mark(j.head + head_dir(j, 0, 0.9, -0.42) * R, head_dir(j, 0, 0.9, -0.42), 0.02,
               Col(0.3, 0.08, 0.08), group, -0.003);
    } else {
        f.stroke(m0, m1, head_dir(j, 0, 0.9, -0.4), 0.008, s.mouth, group, -0.003);
    }
}
