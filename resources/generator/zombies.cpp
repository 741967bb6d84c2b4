// Zombie sheets, one look per stage. Colours stay light and soft so the game's
// red (exploder) and blue (teleporter) tints read clearly.
//
// Sheet (512 x 512): rows 0-2 hold 24 cells of 64 x 128 px, cell i = 3 *
// facing + frame (0 stand, 1 shamble, 2 lunge) in reading order; row 3 holds
// the gibs: 8 turning heads (y 384) and the pieces (y 448).
#include <functional>

#include "groups.h"
#include "humanoid.h"
#include "sheets.h"

namespace {

// The recipe for one sheet. build_zombie reads the colours and runs dress, while zombie_sheet uses
// path and seed. path is a borrowed pointer, so it must outlive the Look, as string literals do.
// seed has no default and must be set.
struct Look {
    const char* path;
    Col skin{0.72, 0.82, 0.62};
    Col shirt, sleeve, pants, shoes, hands;
    uint32_t seed;
    // Extra dressing (hats, vests, cards) for this stage.
    std::function<void(Figure&, const Joints&)> dress;
    bool face = true; // false when a hood or mask hides the face
};

Pose zombie_pose(int frame)
{
    // Fields a case leaves alone keep Pose's own defaults. In these coordinates x runs from the
    // left limbs (negative) to the right, y points forward and z up, so a hand at y 0.36 reaches
    // ahead.
    Pose p;
    switch (frame) {
    case 0: // slumped, arms dangling forward
        p.lean = 0.12;
        p.head_pitch = 0.25;
        p.head_roll = 0.2;
        p.hand_l = V3(-0.13, 0.08, 0.45);
        p.hand_r = V3(0.12, 0.1, 0.47);
        break;
    case 1: // shambling step, one arm reaching
        p.lean = 0.2;
        p.head_pitch = 0.2;
        p.head_roll = -0.25;
        // The ankles move in opposite directions along y, one ahead and one behind, to make the
        // stride; the lunge widens it from 0.11 and -0.1 to 0.16 and -0.14.
        p.ankle_l = V3(-0.06, 0.11, 0.05);
        p.ankle_r = V3(0.06, -0.1, 0.07);
        p.hand_l = V3(-0.09, 0.28, 0.66);
        p.hand_r = V3(0.14, 0.05, 0.48);
        p.bob = -0.015;
        p.hip_sway = 0.01;
        break;
    default: // lunge, both arms out
        p.lean = 0.38;
        p.head_pitch = -0.1;
        p.ankle_l = V3(-0.06, 0.16, 0.05);
        p.ankle_r = V3(0.06, -0.14, 0.08);
        p.hand_l = V3(-0.08, 0.36, 0.74);
        p.hand_r = V3(0.08, 0.36, 0.76);
        p.bob = -0.035;
        break;
    }
    return p;
}

// Assembles the figure from solved joints: legs and torso first, then head, arms and wounds, with
// the stage's dressing last. Body parts are placed relative to joints, so they follow the pose
// without any code of their own for each frame.
Figure build_zombie(const Look& k, const Pose& pose)
{
    Figure f;
    // Soft outlines and shading keep the whole sprite light under the tints.
    f.outline_col = Col(0.32, 0.34, 0.32);
    f.outline_w = 0.009;
    f.shadow = 0.8;
    Joints j = solve_pose(pose);
    // Each part is tagged with the groups it belongs to. Only parts carrying the head bit match
    // the mask passed to draw_turned_head, so anything worn on the head needs H, or the severed
    // heads will lack it.
    const unsigned B = kGroupLegs | kGroupTorso, H = kGroupHead | kGroupTorso;
    add_leg(f, j.hip_l, j.knee_l, j.ankle_l, j.toe_l, k.pants, k.pants, k.shoes, 0.05, 0.038, B);
    add_leg(f, j.hip_r, j.knee_r, j.ankle_r, j.toe_r, k.pants, k.pants, k.shoes, 0.05, 0.038, B);
    // This bar closes the gap between the two legs at the hips.
    f.capsule(j.hip_l + V3(0, 0, 0.02), j.hip_r + V3(0, 0, 0.02), 0.065, 0.065, k.pants, B);
    f.capsule(j.pelvis, j.chest, 0.075, 0.09, k.shirt, B);
    f.capsule(j.shoulder_l, j.shoulder_r, 0.055, 0.055, k.shirt, B, 0.001);
    f.capsule(j.neck + V3(0, 0, -0.03), j.head, 0.032, 0.032, k.skin, H, 0.002);
    // The skull is 1.05 times head_r, so a hood or helmet has to reach beyond that to cover it.
    f.ball(j.head, j.head_r * 1.05, k.skin, H);
    if (k.face) {
        FaceStyle fs;
        fs.skin = k.skin;
        fs.zombie = true;
        // Col's multiplication leaves alpha alone, so the brow is darker skin and still opaque.
        fs.brow = k.skin * 0.5;
        add_face(f, j, fs, H);
    }
    add_arm(f, j.shoulder_l, j.elbow_l, j.hand_l, k.sleeve, k.skin, k.hands, 0.035, 0.028, B);
    add_arm(f, j.shoulder_r, j.elbow_r, j.hand_r, k.sleeve, k.skin, k.hands, 0.035, 0.028, B);
    // Old wounds: stains on the shirt and trousers, a bitten arm. Kept dull
    // so they do not fight the game's tints.
    Col stain(0.58, 0.32, 0.32);
    // The offset of 0.085 puts the stain close to the surface of the torso, whose radius is 0.09
    // at the chest. The normal points the same way as the offset: +y for the front, -y for the one
    // on the back.
    f.mark(j.chest + V3(0.03, 0.085, -0.04), V3(0, 1, 0), 0.02, stain, B, -0.01);
    f.mark(j.waist + V3(-0.04, 0.07, 0.0), V3(0, 1, 0), 0.014, stain, B, -0.01);
    f.mark(j.chest + V3(-0.02, -0.09, 0.0), V3(0, -1, 0), 0.022, stain, B, -0.01);
    f.mark((j.knee_r + j.hip_r) * 0.5 + V3(0, 0.045, 0), V3(0, 1, 0), 0.014, stain, B, -0.01);
    f.ball((j.elbow_l + j.hand_l) * 0.5, 0.02, Col(0.62, 0.35, 0.33), B, -0.004);
    // An empty std::function throws when called, and the generic zombie has no dressing, so the
    // test is needed.
    if (k.dress) k.dress(f, j);
    return f;
}

// A 64 x 128 cell shows 0.4 by 0.696 units, which is 160 px per unit across but about 184 down.
// Changing one of these numbers alone alters the sprite's proportions. kFeetY lies 0.023 units
// inside the window's edge, roughly 4 px.
constexpr double kScale = 0.64, kFeetY = -0.325;
constexpr double kHalfW = 0.2, kHalfH = 0.348;

// Draws one complete sheet: the walking cells, then the heads and loose pieces, and saves it once
// everything is on the image.
void zombie_sheet(const Look& k)
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    for (int d = 0; d < 8; ++d) {
        for (int frame = 0; frame < 3; ++frame) {
            // Three frames per facing do not divide the eight columns, so facings run on across
            // rows. Facing 5, frame 1 is cell 16, which lands in column 0 of row 2, at pixel (0,
            // 256).
            int i = 3 * d + frame;
            FigureView v;
            v.facing = facing_angle(d);
            v.scale = kScale;
            v.oy = kFeetY;
            // The pose depends on the frame alone; turning is left to the view's facing angle.
            Figure f = build_zombie(k, zombie_pose(frame));
            begin_cell(cr, (i % 8) * 64, (i / 8) * 128, 64, 128, -kHalfW, kHalfW, -kHalfH, kHalfH);
            render_figure(cr, f, v, ~0u);
            end_cell(cr);
        }
    }
    // The severed heads come from a figure in the default pose, so they carry none of the walking
    // frames' tilt.
    Figure body = build_zombie(k, Pose());
    // build_zombie does not hand back its joints, so they are solved again. Both calls must use
    // the same pose, or the stump and the head's centre would miss the figure.
    Joints j = solve_pose(Pose());
    // The bloody stump is added after the walking cells are finished, so it appears only on the
    // severed heads.
    body.ball(j.neck + V3(0, 0, -0.01), 0.032, kBlood, kGroupHead, 0.01);
    // Eight facings at 64 px each fill the 512 px row. The scale is 1.3 times that of the walking
    // sprites, or 0.832.
    for (int h = 0; h < 8; ++h)
        draw_turned_head(cr, h * 64, 384, 64, 64, body, kGroupHead, j.head + V3(0, 0, 0.0), facing_angle(h),
                         kScale * 1.3, 0.175, 0.175);
    draw_piece_row(cr, 448, {k.shirt, k.sleeve, k.skin, k.hands, k.pants, k.pants, k.shoes}, k.seed);
    save_png(img, k.path, true);
}

// Head-wear helpers, in the head's frame.
void hard_hat(Figure& f, const Joints& j, Col c)
{
    // Sizes are multiples of the head radius, so the hat keeps its fit if the head changes.
    double R = j.head_r;
    // A dome built from two cones so it sits on the crown and leaves the face.
    f.cone(head_point(j, 0, -0.05 * R, 0.35 * R), head_point(j, 0, -0.05 * R, 0.85 * R), R * 1.02, R * 0.78,
           c, kGroupHead | kGroupTorso, -0.001);
    // The upper cone starts at the height and radius where the lower one ends, 0.85 R and 0.78 R,
    // so the dome has no step.
    f.cone(head_point(j, 0, -0.05 * R, 0.85 * R), head_point(j, 0, -0.05 * R, 1.12 * R), R * 0.78, R * 0.3, c,
           kGroupHead | kGroupTorso, -0.0012);
    // The brim is wider than the dome and shifted forward by 0.12 R, so it reaches 1.47 R in front
    // but 1.23 R behind. The darker shade sets it apart from the dome.
    f.cone(head_point(j, 0, 0.12 * R, 0.3 * R), head_point(j, 0, 0.12 * R, 0.38 * R), R * 1.35, R * 1.3,
           c * 0.9, kGroupHead | kGroupTorso, 0.0);
}

// One k is reused for each entry and reset to Look() first; without the reset, a hidden face or a
// dressing would leak into the next stage. Colours assigned from another field are copied at that
// moment, so the source must be set beforehand. Seeds differ from look to look.
std::vector<Look> looks()
{
    std::vector<Look> v;
    const unsigned B = kGroupLegs | kGroupTorso, H = kGroupHead | kGroupTorso;
    Look k;
    // The Construct: builders in hard hats and hi-vis vests.
    k = Look();
    k.path = "Levels/4construct/enemy.png";
    k.shirt = Col(0.85, 0.82, 0.75);
    k.sleeve = k.shirt;
    k.pants = Col(0.6, 0.68, 0.82);
    k.shoes = Col(0.7, 0.55, 0.4);
    k.hands = k.skin;
    k.seed = 11;
    // The masks are captured by value because the function is called after looks() has returned,
    // when its locals are gone.
    k.dress = [B](Figure& f, const Joints& j) {
        Col vest(1.0, 0.78, 0.4);
        // The vest's radii, 0.08 and 0.094, are slightly larger than the shirt's 0.075 and 0.09,
        // so it wraps around the outside.
        f.capsule(j.waist + V3(0, 0.01, 0), j.chest + V3(0, 0.01, 0), 0.08, 0.094, vest, B, -0.002);
        hard_hat(f, j, Col(1.0, 0.9, 0.45));
    };
    v.push_back(k);
    // The lab: victims in torn hazmat suits.
    k = Look();
    k.path = "Levels/2biohazard/enemy.png";
    k.shirt = Col(0.95, 0.93, 0.65);
    k.sleeve = k.shirt;
    k.pants = k.shirt;
    k.shoes = Col(0.6, 0.7, 0.6);
    k.hands = Col(0.6, 0.7, 0.6);
    k.seed = 12;
    k.face = false;
    k.dress = [H, B](Figure& f, const Joints& j) {
        double R = j.head_r;
        // At 1.28 R the hood encloses the whole skull even though its centre is a little off.
        f.ball(head_point(j, 0, -0.05 * R, 0.05 * R), R * 1.28, Col(0.95, 0.93, 0.65), H, -0.002);
        V3 n = head_dir(j, 0, 1, 0.05);
        Part& visor = f.mark(j.head + n * (R * 1.2), n, R * 0.75, Col(0.55, 0.7, 0.72), H, -0.01);
        visor.outline = false;
        // A small glint sits to one side of the visor and slightly further out, at 1.25 R against
        // 1.2 R.
        f.mark(j.head + head_dir(j, 0.25, 0.95, 0.0) * (R * 1.25), n, R * 0.25, Col(0.9, 0.95, 0.95), H,
               -0.012);
        f.mark(j.chest + V3(-0.03, 0.09, 0.0), V3(0, 1, 0), 0.028, Col(0.9, 0.55, 0.3), B, -0.01);
        // The tank hangs behind the body along the spine, at negative y.
        f.capsule(j.chest + V3(0, -0.08, 0.0), j.waist + V3(0, -0.08, 0.0), 0.05, 0.05, Col(0.75, 0.78, 0.8),
                  B);
    };
    v.push_back(k);
    // Wonderland: playing-card soldiers.
    k = Look();
    k.path = "Levels/3wonderland/enemy.png";
    k.shirt = Col(0.95, 0.95, 0.95);
    k.sleeve = Col(0.95, 0.7, 0.7);
    k.pants = Col(0.95, 0.7, 0.7);
    k.shoes = Col(0.5, 0.5, 0.55);
    k.hands = Col(0.95, 0.95, 0.95);
    k.skin = Col(0.85, 0.88, 0.78);
    k.seed = 13;
    k.dress = [B, H](Figure& f, const Joints& j) {
        V3 c = (j.waist + j.chest) * 0.5 + V3(0, 0.0, -0.01);
        V3 up = (j.chest - j.waist).norm();
        // Removing the part of the forward direction that lies along the spine leaves a vector at
        // right angles to it, so the card leans with the body. For up = (0, 0.6, 0.8) it gives (0,
        // 0.64, -0.48), whose length is 0.8, hence the norm() calls below.
        V3 fw = V3(0, 1, 0) - up * up.y;
        f.box(c, V3(0.13, 0, 0), fw.norm() * 0.02, up * 0.18, Col(0.98, 0.98, 0.96), B, -0.005);
        // The two passes place pips in opposite corners, low on the negative x side and high on
        // the positive. An offset of 0.021 puts them just in front of the card's 0.02.
        for (int s = -1; s <= 1; s += 2) {
            V3 p = c + fw.norm() * 0.021 + up * (0.1 * s) + V3(0.07 * s, 0, 0);
            f.mark(p, fw, 0.02, Col(0.9, 0.35, 0.35), B, -0.03);
        }
        f.mark(c + fw.norm() * 0.021, fw, 0.045, Col(0.92, 0.4, 0.4), B, -0.03);
        double R = j.head_r;
        f.cone(head_point(j, 0, 0, 0.7 * R), head_point(j, 0, 0, 1.4 * R), R * 0.7, R * 0.45,
               Col(0.95, 0.75, 0.4), H, -0.001);
    };
    v.push_back(k);
    // The game grid: pale programs traced with light.
    k = Look();
    k.path = "Levels/5gamegrid/enemy.png";
    k.shirt = Col(0.78, 0.82, 0.88);
    k.sleeve = k.shirt;
    k.pants = k.shirt;
    k.shoes = Col(0.6, 0.95, 1.0);
    k.hands = k.shirt;
    k.skin = Col(0.8, 0.85, 0.9);
    k.seed = 14;
    k.face = false;
    k.dress = [B, H](Figure& f, const Joints& j) {
        Col glow(0.65, 1.0, 1.0);
        // Shared style for the light traces: thin, flat and without an outline, so they read as
        // glow and not as solid tubes.
        auto line = [&](V3 a, V3 b) {
            Part& p = f.capsule(a, b, 0.011, 0.011, glow, B, -0.006);
            p.flat = true;
            p.outline = false;
        };
        // The end offsets, 0.078 and 0.092, are just over the torso's radii of 0.075 and 0.09,
        // which keeps the line on the surface.
        line(j.waist + V3(0, 0.078, 0), j.chest + V3(0, 0.092, 0));
        line(j.shoulder_l + V3(0, 0.04, 0), j.shoulder_r + V3(0, 0.04, 0));
        line(j.knee_l + V3(0, 0.04, 0), j.hip_l + V3(0, 0.05, 0));
        line(j.knee_r + V3(0, 0.04, 0), j.hip_r + V3(0, 0.05, 0));
        double R = j.head_r;
        f.ball(head_point(j, 0, -0.05 * R, 0.1 * R), R * 1.15, Col(0.85, 0.88, 0.92), H, -0.002);
        V3 n = head_dir(j, 0, 1, 0.05);
        // The visor's ends lie at 1.16 R, a hair beyond the hood's radius of 1.15 R.
        Part& visor = f.stroke(j.head + head_dir(j, -0.5, 0.85, 0.1) * R * 1.16,
                               j.head + head_dir(j, 0.5, 0.85, 0.1) * R * 1.16, n, 0.025, glow, H, -0.01);
        visor.flat = true;
    };
    v.push_back(k);
    // The dojo: ninjas in pale grey with a wrapped hood.
    k = Look();
    k.path = "Levels/1dojo/enemy.png";
    k.shirt = Col(0.78, 0.78, 0.82);
    k.sleeve = k.shirt;
    k.pants = Col(0.72, 0.72, 0.76);
    k.shoes = Col(0.55, 0.55, 0.6);
    k.hands = Col(0.7, 0.7, 0.74);
    k.seed = 15;
    k.face = false;
    k.dress = [B, H](Figure& f, const Joints& j) {
        double R = j.head_r;
        f.ball(head_point(j, 0, -0.02 * R, 0.02 * R), R * 1.12, Col(0.76, 0.76, 0.8), H, -0.002);
        V3 n = head_dir(j, 0, 1, 0.12);
        // The eye slit is a strip of skin painted over the hood. Its colour repeats Look's default
        // skin as a literal, so change the two together.
        f.stroke(j.head + head_dir(j, -0.45, 0.88, 0.12) * R * 1.13,
                 j.head + head_dir(j, 0.45, 0.88, 0.12) * R * 1.13, n, 0.028, Col(0.72, 0.82, 0.62), H,
                 -0.01);
        // One eye on each side, at 1.15 R so that they sit in front of the strip at 1.13 R.
        for (int s = -1; s <= 1; s += 2) {
            V3 e = head_dir(j, 0.3 * s, 0.94, 0.12);
            f.mark(j.head + e * R * 1.15, e, 0.008, Col(0.95, 0.9, 0.55), H, -0.02);
        }
        // A short bar across the waist makes the belt.
        f.capsule(j.waist + V3(-0.07, 0, 0), j.waist + V3(0.07, 0, 0), 0.04, 0.04, Col(0.55, 0.55, 0.6), B,
                  -0.003);
        // Sword on the back.
        f.capsule(j.chest + V3(-0.1, -0.1, 0.12), j.waist + V3(0.1, -0.1, -0.08), 0.012, 0.012,
                  Col(0.5, 0.45, 0.4), B, 0.01);
    };
    v.push_back(k);
    // The snowfield: frozen mountaineers in pale parkas with fur hoods.
    k = Look();
    k.path = "Levels/6snowy/enemy.png";
    k.shirt = Col(0.72, 0.84, 0.95);
    k.sleeve = k.shirt;
    k.pants = Col(0.62, 0.66, 0.75);
    k.shoes = Col(0.7, 0.6, 0.5);
    k.hands = Col(0.6, 0.62, 0.7);
    k.skin = Col(0.8, 0.88, 0.95);
    k.seed = 16;
    k.dress = [B, H](Figure& f, const Joints& j) {
        double R = j.head_r;
        // The fur ball is pushed back by 0.35 R, so its front reaches only 0.85 R and stays behind
        // the skull's 1.05 R. The face remains visible with fur around it, which is why face keeps
        // its default here.
        f.ball(head_point(j, 0, -0.35 * R, 0.05 * R), R * 1.2, Col(0.95, 0.92, 0.85), H, 0.002);
        f.capsule(head_point(j, -0.9 * R, 0.2 * R, 0.9 * R), head_point(j, 0.9 * R, 0.2 * R, 0.9 * R),
                  R * 0.2, R * 0.2, Col(0.55, 0.6, 0.7), H, -0.003);
        // The pack is centred 0.11 behind the chest and is 0.04 deep to each side, so its front at
        // -0.07 sinks into the torso and leaves no gap.
        f.box(j.chest + V3(0, -0.11, -0.03), V3(0.075, 0, 0), V3(0, 0.04, 0), V3(0, 0, 0.1),
              Col(0.85, 0.7, 0.5), B, 0.0);
        f.capsule(j.neck + V3(-0.05, 0.02, 0), j.neck + V3(0.05, 0.02, 0), 0.035, 0.035,
                  Col(0.95, 0.92, 0.85), B, -0.001);
    };
    v.push_back(k);
    // The early generic zombie: torn shirt and trousers.
    k = Look();
    k.path = "Images/zombie.png";
    k.shirt = Col(0.8, 0.75, 0.65);
    k.sleeve = k.shirt;
    k.pants = Col(0.55, 0.55, 0.6);
    k.shoes = Col(0.45, 0.4, 0.35);
    k.hands = k.skin;
    k.seed = 17;
    // This look sets no dressing, so build_zombie stops at the wounds.
    v.push_back(k);
    return v;
}

} // namespace

void make_zombies()
{
    // The temporary vector lives until the loop ends, so each reference stays valid while its
    // sheet is drawn.
    for (const Look& k : looks()) zombie_sheet(k);
}
