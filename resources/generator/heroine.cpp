// The heroine's sheets: one costume per stage plus the golden-haired one.
// Every costume dresses the same model (face, build, hair), so she reads as
// the same person in all eight facings and in every outfit.
//
// Sheet (512 x 512, 8 x 8 cells of 64 px):
//   rows 0-1  torso holding the gun, column = facing
//   rows 2-5  legs, row 2 + facing/2, columns frame + 4 * (facing % 2)
//   row 6     severed head turned 45 degrees per column
//   row 7     leg, foot, arm, torso chunk, blood, (unused x2), ash
#include "groups.h"
#include "heroine.h"
#include "humanoid.h"
#include "sheets.h"

namespace {

struct Costume {
    const char* path;
    Col top, top2;       // jacket / shirt and its trim
    Col sleeve, forearm; // upper and lower arm
    Col hands;           // skin or gloves
    Col legs, shins, boots;
    Col belt;
    Col hair{0.72, 0.22, 0.10};
    bool shades = false;
    bool skirt = false; // a dress over the legs
    Col skirt_col;
    bool hakama = false; // wide trousers
    bool golden = false; // spiky glowing hair
    bool glow_lines = false;
    Col glow{0.3, 0.95, 1.0};
    bool scarf = false;
    Col scarf_col;
    bool hairband = false;
    bool vest = false;
    Col vest_col;
    bool fur = false; // fur trim at collar and cuffs
    uint32_t seed = 1;
};

const Col kSkin{1.0, 0.80, 0.67};
const Col kGun{0.22, 0.23, 0.26};

void add_hair(Figure& f, const Joints& j, const Costume& c, unsigned g)
{
    double R = j.head_r;
    if (c.golden) {
        // Spikes standing up and back, glowing gold.
        Col gold{1.0, 0.85, 0.2};
        f.ball(head_point(j, 0, -0.2 * R, 0.25 * R), R * 1.06, gold, g, 0.004);
        const double spikes[][3] = {{0, 0.2, 1},      {-0.6, 0, 0.8}, {0.6, 0, 0.8},     {-0.3, -0.6, 0.9},
                                    {0.3, -0.6, 0.9}, {0, -0.9, 0.5}, {-0.9, -0.3, 0.3}, {0.9, -0.3, 0.3}};
        for (auto& s : spikes) {
            V3 base = head_point(j, s[0] * R * 0.6, s[1] * R * 0.6, 0.45 * R);
            V3 tip = base + head_dir(j, s[0], s[1], s[2]) * (R * 1.6);
            f.capsule(base, tip, R * 0.42, R * 0.06, gold, g, 0.001).flat = false;
        }
        // Fringe spikes over the brow.
        for (int k = -1; k <= 1; ++k) {
            V3 b = head_point(j, k * 0.4 * R, 0.6 * R, 0.6 * R);
            f.capsule(b, b + head_dir(j, k * 0.3, 0.6, -0.5) * (R * 0.7), R * 0.25, R * 0.05, gold, g,
                      -0.004);
        }
        return;
    }
    // Cap of hair over the crown and back of the head.
    f.ball(head_point(j, 0, -0.3 * R, 0.22 * R), R * 1.05, c.hair, g, 0.003);
    Col streak = mix(c.hair, Col(1, 0.85, 0.7), 0.35);
    // Fringe: strands swept from the crown down over the forehead.
    for (int k = -2; k <= 2; ++k) {
        V3 a0 = head_point(j, k * 0.22 * R, 0.15 * R, 1.02 * R);
        V3 a1 = head_point(j, k * 0.3 * R + 0.12 * R, 0.85 * R, 0.38 * R);
        f.capsule(a0, a1, R * 0.24, R * 0.07, c.hair, g, -0.003 - 0.0002 * (2 - std::abs(k)));
    }
    f.stroke(head_point(j, -0.3 * R, 0.5 * R, 0.95 * R), head_point(j, 0.1 * R, 0.9 * R, 0.55 * R),
             head_dir(j, 0, 0.6, 0.8), R * 0.08, streak, g, -0.006);
    // Locks falling past the temples, framing the face.
    for (int s = -1; s <= 1; s += 2)
        f.capsule(head_point(j, s * 0.78 * R, 0.2 * R, 0.55 * R),
                  head_point(j, s * 0.92 * R, 0.05 * R, -0.75 * R), R * 0.2, R * 0.06, c.hair, g, -0.0015);
    // High ponytail: a tie at the crown and a tail swinging down the back.
    V3 tie = head_point(j, 0, -0.75 * R, 0.7 * R);
    V3 mid = head_point(j, 0, -1.55 * R, 0.35 * R);
    V3 end = head_point(j, 0.1 * R, -1.75 * R, -1.2 * R);
    f.capsule(tie, mid, R * 0.32, R * 0.36, c.hair, g, 0.002);
    f.capsule(mid, end, R * 0.36, R * 0.12, c.hair * 0.9, g, 0.002);
    f.ball(tie, R * 0.2, Col(0.2, 0.2, 0.25), g, 0.0015);
    if (c.hairband)
        f.capsule(head_point(j, -0.95 * R, 0.1 * R, 0.45 * R), head_point(j, 0.95 * R, 0.1 * R, 0.45 * R),
                  R * 0.16, R * 0.16, Col(0.1, 0.1, 0.12), g, -0.004);
}

Figure build_heroine(const Costume& c, const Pose& pose)
{
    Figure f;
    Joints j = solve_pose(pose);
    const unsigned L = kGroupLegs, T = kGroupTorso, H = kGroupHead;
    // --- legs and hips ---
    add_leg(f, j.hip_l, j.knee_l, j.ankle_l, j.toe_l, c.legs, c.shins, c.boots, 0.047, 0.036, L);
    add_leg(f, j.hip_r, j.knee_r, j.ankle_r, j.toe_r, c.legs, c.shins, c.boots, 0.047, 0.036, L);
    f.capsule(j.hip_l + V3(0, 0, 0.02), j.hip_r + V3(0, 0, 0.02), 0.06, 0.06, c.legs, L);
    f.capsule(j.pelvis + V3(0, 0, 0.03), j.waist, 0.066, 0.058, c.skirt ? c.skirt_col : c.legs, L);
    if (c.skirt) {
        f.cone(j.waist + V3(0, 0, -0.02), j.pelvis + V3(0, 0.01, -0.2), 0.07, 0.16, c.skirt_col, L);
        f.cone(j.waist + V3(0, 0.02, -0.03), j.pelvis + V3(0, 0.05, -0.17), 0.05, 0.1, Col(0.97, 0.97, 0.95),
               L, -0.01);
    }
    if (c.hakama) {
        for (const V3* k : {&j.knee_l, &j.knee_r}) {
            const V3& hip = (k == &j.knee_l) ? j.hip_l : j.hip_r;
            const V3& ank = (k == &j.knee_l) ? j.ankle_l : j.ankle_r;
            f.cone(hip + V3(0, 0, 0.03), ank + V3(0, 0, 0.05), 0.06, 0.085, c.legs, L, -0.002);
        }
    }
    // --- body ---
    f.capsule(j.waist + V3(0, 0, -0.02), j.chest, 0.06, 0.082, c.top, T);
    f.capsule(j.waist + V3(0, 0, -0.015), j.waist + V3(0, 0, -0.005), 0.064, 0.064, c.belt, T, -0.001);
    if (c.vest)
        f.capsule(j.waist + V3(0, 0.004, 0.02), j.chest + V3(0, 0.004, -0.005), 0.066, 0.085, c.vest_col, T,
                  -0.003);
    f.capsule(j.shoulder_l, j.shoulder_r, 0.05, 0.05, c.top, T, 0.001);
    if (c.glow_lines) {
        Part& p =
            f.capsule(j.waist + V3(0, 0.065, 0), j.chest + V3(0, 0.08, 0.02), 0.012, 0.012, c.glow, T, -0.01);
        p.flat = true;
        p.outline = false;
    }
    // Collar, neck, head.
    f.capsule(j.neck + V3(0, 0, -0.03), j.head, 0.03, 0.03, kSkin, H | T, 0.002);
    if (c.fur)
        f.capsule(j.shoulder_l + V3(0.03, 0, 0.02), j.shoulder_r + V3(-0.03, 0, 0.02), 0.045, 0.045,
                  Col(0.95, 0.93, 0.88), T, -0.001);
    if (c.scarf) {
        f.capsule(j.neck + V3(-0.04, 0, -0.01), j.neck + V3(0.04, 0, -0.01), 0.04, 0.04, c.scarf_col, T,
                  -0.002);
    }
    f.ball(j.head, j.head_r, kSkin, H | T);
    FaceStyle face;
    face.skin = kSkin;
    face.eye = Col(0.15, 0.45, 0.25);
    face.brow = c.golden ? Col(0.7, 0.55, 0.1) : c.hair * 0.6;
    face.mouth = Col(0.75, 0.3, 0.3);
    face.angry = true;
    add_face(f, j, face, H | T);
    if (c.shades) {
        for (int s = -1; s <= 1; s += 2) {
            V3 n = head_dir(j, 0.36 * s, 0.92, 0.12);
            f.mark(j.head + n * (j.head_r * 1.03), n, 0.022, Col(0.05, 0.05, 0.07), H | T, -0.006);
        }
        f.stroke(j.head + head_dir(j, -0.2, 0.98, 0.14) * j.head_r * 1.04,
                 j.head + head_dir(j, 0.2, 0.98, 0.14) * j.head_r * 1.04, head_dir(j, 0, 1, 0.1), 0.008,
                 Col(0.05, 0.05, 0.07), H | T, -0.006);
    }
    add_hair(f, j, c, H | T);
    // --- arms and gun ---
    add_arm(f, j.shoulder_l, j.elbow_l, j.hand_l, c.sleeve, c.forearm, c.hands, 0.033, 0.027, T);
    add_arm(f, j.shoulder_r, j.elbow_r, j.hand_r, c.sleeve, c.forearm, c.hands, 0.033, 0.027, T);
    if (c.glow_lines) {
        for (auto* e : {&j.elbow_l, &j.elbow_r}) {
            const V3& sh = (e == &j.elbow_l) ? j.shoulder_l : j.shoulder_r;
            Part& p = f.capsule(sh + V3(0, 0, 0.03), *e + V3(0, 0, 0.02), 0.009, 0.009, c.glow, T, -0.004);
            p.flat = true;
            p.outline = false;
        }
    }
    V3 grip = (j.hand_l + j.hand_r) * 0.5;
    f.box(grip + V3(0, 0.055, 0.022), V3(0.014, 0, 0), V3(0, 0.07, 0), V3(0, 0, 0.018), kGun, T, -0.004);
    f.box(grip + V3(0, 0.0, -0.005), V3(0.012, 0, 0), V3(0, 0.015, 0), V3(0, 0, 0.03), kGun * 0.8, T, -0.003);
    return f;
}

// Arms forward with both hands on the gun at chest height.
Pose aim_pose()
{
    Pose p;
    p.hand_l = V3(-0.025, 0.13, 0.655);
    p.hand_r = V3(0.025, 0.13, 0.645);
    return p;
}

// Screen extents of the two sprites, relative to the heroine's position, as
// the game lays its quads (see Player drawing): torso and legs.
constexpr double kHalfW = 0.175;
constexpr double kTorsoY0 = -0.195, kTorsoY1 = 0.406;
constexpr double kLegsY0 = -0.283, kLegsY1 = 0.121;
constexpr double kScale = 0.64;   // model units to screen units
constexpr double kFeetY = -0.268; // where model z = 0 lands

void heroine_sheet(const Costume& c)
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    const int C = 64;
    for (int d = 0; d < 8; ++d) {
        FigureView v;
        v.facing = facing_angle(d);
        v.scale = kScale;
        v.oy = kFeetY;
        // Torso, two cells tall.
        Figure torso = build_heroine(c, aim_pose());
        begin_cell(cr, d * C, 0, C, 2 * C, -kHalfW, kHalfW, kTorsoY0, kTorsoY1);
        render_figure(cr, torso, v, kGroupTorso | kGroupHead);
        end_cell(cr);
        // Four leg frames.
        for (int frame = 0; frame < 4; ++frame) {
            Figure legs = build_heroine(c, walk_legs(frame));
            int col = frame + 4 * (d % 2), row = 2 + d / 2;
            begin_cell(cr, col * C, row * C, C, C, -kHalfW, kHalfW, kLegsY0, kLegsY1);
            render_figure(cr, legs, v, kGroupLegs);
            end_cell(cr);
        }
    }
    // Gib row 6: the head turning, with a bloody neck.
    Figure body = build_heroine(c, Pose());
    Joints j = solve_pose(Pose());
    body.ball(j.neck + V3(0, 0, -0.01), 0.03, kBlood, kGroupHead, 0.01);
    for (int k = 0; k < 8; ++k)
        draw_turned_head(cr, k * C, 6 * C, C, C, body, kGroupHead, j.head + V3(0, 0, -0.02), facing_angle(k),
                         kScale * 1.35, kHalfW, kHalfW);
    // Gib row 7: pieces lying on the floor.
    draw_piece_row(cr, 7 * C, {c.top, c.sleeve, c.forearm, c.hands, c.legs, c.shins, c.boots}, c.seed);
    save_png(img, c.path, true);
}

std::vector<Costume> costumes()
{
    std::vector<Costume> v;
    Costume c;
    // The Construct: dark shades and a black leather jacket.
    c = Costume();
    c.path = "Levels/4construct/zel.png";
    c.top = Col(0.18, 0.17, 0.19);
    c.top2 = Col(0.5, 0.5, 0.5);
    c.sleeve = c.top;
    c.forearm = c.top;
    c.hands = Col(0.12, 0.12, 0.13);
    c.legs = Col(0.25, 0.3, 0.45);
    c.shins = c.legs;
    c.boots = Col(0.12, 0.1, 0.1);
    c.belt = Col(0.45, 0.3, 0.15);
    c.shades = true;
    c.seed = 1;
    v.push_back(c);
    // The lab: field agent in a blue shirt and tactical vest.
    c = Costume();
    c.path = "Levels/2biohazard/zel.png";
    c.top = Col(0.25, 0.35, 0.6);
    c.sleeve = c.top;
    c.forearm = kSkin;
    c.hands = Col(0.15, 0.15, 0.15);
    c.legs = Col(0.62, 0.57, 0.45);
    c.shins = c.legs;
    c.boots = Col(0.12, 0.11, 0.1);
    c.belt = Col(0.15, 0.15, 0.15);
    c.vest = true;
    c.vest_col = Col(0.2, 0.22, 0.2);
    c.seed = 2;
    v.push_back(c);
    // Wonderland: blue dress, white apron and a black hairband.
    c = Costume();
    c.path = "Levels/3wonderland/zel.png";
    c.top = Col(0.45, 0.65, 0.95);
    c.sleeve = Col(0.97, 0.97, 0.97);
    c.forearm = kSkin;
    c.hands = kSkin;
    c.legs = Col(0.97, 0.97, 0.97);
    c.shins = c.legs;
    c.boots = Col(0.08, 0.08, 0.1);
    c.belt = Col(0.97, 0.97, 0.97);
    c.skirt = true;
    c.skirt_col = Col(0.45, 0.65, 0.95);
    c.hairband = true;
    c.seed = 3;
    v.push_back(c);
    // The game grid: black suit traced with glowing lines.
    c = Costume();
    c.path = "Levels/5gamegrid/zel.png";
    c.top = Col(0.1, 0.12, 0.16);
    c.sleeve = c.top;
    c.forearm = c.top;
    c.hands = Col(0.1, 0.12, 0.16);
    c.legs = c.top;
    c.shins = c.top;
    c.boots = Col(0.3, 0.9, 1.0);
    c.belt = Col(0.3, 0.95, 1.0);
    c.glow_lines = true;
    c.seed = 4;
    v.push_back(c);
    // The dojo: red kimono top, dark wide trousers, black sash.
    c = Costume();
    c.path = "Levels/1dojo/zel.png";
    c.top = Col(0.8, 0.15, 0.15);
    c.sleeve = c.top;
    c.forearm = c.top;
    c.hands = kSkin;
    c.legs = Col(0.16, 0.16, 0.24);
    c.shins = c.legs;
    c.boots = Col(0.85, 0.8, 0.7);
    c.belt = Col(0.08, 0.08, 0.08);
    c.hakama = true;
    c.seed = 5;
    v.push_back(c);
    // The snowfield: red parka with fur trim, white scarf, snow trousers.
    c = Costume();
    c.path = "Levels/6snowy/zel.png";
    c.top = Col(0.78, 0.14, 0.12);
    c.sleeve = c.top;
    c.forearm = c.top;
    c.hands = Col(0.2, 0.2, 0.22);
    c.legs = Col(0.22, 0.24, 0.3);
    c.shins = c.legs;
    c.boots = Col(0.35, 0.25, 0.18);
    c.belt = Col(0.2, 0.2, 0.22);
    c.fur = true;
    c.scarf = true;
    c.scarf_col = Col(0.95, 0.95, 0.95);
    c.seed = 6;
    v.push_back(c);
    // Golden hair and a fighter's orange and blue.
    c = Costume();
    c.path = "Images/saiyan.png";
    c.top = Col(0.98, 0.55, 0.12);
    c.sleeve = c.top;
    c.forearm = kSkin;
    c.hands = kSkin;
    c.legs = Col(0.98, 0.55, 0.12);
    c.shins = c.legs;
    c.boots = Col(0.2, 0.3, 0.7);
    c.belt = Col(0.2, 0.3, 0.75);
    c.golden = true;
    c.seed = 7;
    v.push_back(c);
    // An early costume the game still loads: a marine in olive armour.
    c = Costume();
    c.path = "Images/marine.png";
    c.top = Col(0.35, 0.42, 0.25);
    c.sleeve = c.top;
    c.forearm = Col(0.3, 0.36, 0.22);
    c.hands = Col(0.2, 0.2, 0.18);
    c.legs = Col(0.3, 0.36, 0.22);
    c.shins = c.legs;
    c.boots = Col(0.15, 0.14, 0.12);
    c.belt = Col(0.2, 0.2, 0.15);
    c.vest = true;
    c.vest_col = Col(0.42, 0.48, 0.3);
    c.seed = 8;
    v.push_back(c);
    // Her own clothes, for the big menu pictures: tank top and cargo trousers.
    c = Costume();
    c.path = nullptr;
    c.top = Col(0.14, 0.14, 0.16);
    c.sleeve = kSkin;
    c.forearm = kSkin;
    c.hands = Col(0.12, 0.12, 0.12);
    c.legs = Col(0.36, 0.4, 0.28);
    c.shins = c.legs;
    c.boots = Col(0.12, 0.1, 0.09);
    c.belt = Col(0.4, 0.28, 0.15);
    c.seed = 9;
    v.push_back(c);
    return v;
}

} // namespace

void make_heroines()
{
    for (const Costume& c : costumes())
        if (c.path) heroine_sheet(c);
    // The player mask: the default costume's silhouette, white on black.
    Image mask(512, 512);
    mask.clear(0, 0, 0, 0);
    {
        Costume c = costumes()[0];
        const int C = 64;
        for (int d = 0; d < 8; ++d) {
            FigureView v;
            v.facing = facing_angle(d);
            v.scale = kScale;
            v.oy = kFeetY;
            Figure f = build_heroine(c, aim_pose());
            for (Part& p : f.parts) {
                p.col = Col(1, 1, 1);
                p.flat = true;
            }
            f.outline_col = Col(1, 1, 1);
            begin_cell(mask.cr, d * C, 0, C, 2 * C, -kHalfW, kHalfW, kTorsoY0, kTorsoY1);
            render_figure(mask.cr, f, v, kGroupTorso | kGroupHead);
            end_cell(mask.cr);
            for (int frame = 0; frame < 4; ++frame) {
                Figure l = build_heroine(c, walk_legs(frame));
                for (Part& p : l.parts) {
                    p.col = Col(1, 1, 1);
                    p.flat = true;
                }
                l.outline_col = Col(1, 1, 1);
                begin_cell(mask.cr, (frame + 4 * (d % 2)) * C, (2 + d / 2) * C, C, C, -kHalfW, kHalfW,
                           kLegsY0, kLegsY1);
                render_figure(mask.cr, l, v, kGroupLegs);
                end_cell(mask.cr);
            }
        }
    }
    Image flat(512, 512);
    flat.clear(0, 0, 0, 1);
    cairo_set_source_surface(flat.cr, mask.surf, 0, 0);
    cairo_paint(flat.cr);
    save_bmp(flat, "Images/pmask.bmp");
}

void draw_heroine_picture(cairo_t* cr, int index, const Pose& pose, double facing, double scale, double ox,
                          double oy, bool white, double outline_w)
{
    Costume c = costumes()[index];
    Figure f = build_heroine(c, pose);
    f.outline_w = outline_w;
    if (white) {
        for (Part& p : f.parts) {
            p.col = Col(1, 1, 1, p.col.a);
            p.flat = true;
        }
        f.outline_col = Col(1, 1, 1);
    }
    FigureView v;
    v.facing = facing;
    v.scale = scale;
    v.ox = ox;
    v.oy = oy;
    v.tilt = 0.2;
    render_figure(cr, f, v, ~0u);
}
