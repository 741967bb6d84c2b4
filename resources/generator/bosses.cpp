// Boss sheets: the doctor riding a hover pod, dressed for each stage.
//
// Sheet (512 x 512): body facings 0-3 in 128 px cells on row y 0, facings 4-7
// on y 128; tall turning heads (64 x 128) on y 256; pieces and blood on y 384;
// the exhaust jet (x 0-127) and the pod glow (x 128-255) on y 448.
#include <functional>

#include "groups.h"
#include "humanoid.h"
#include "sheets.h"

namespace {

// Everything that sets one boss apart. looks fills these in, build_boss turns one into a figure,
// and boss_sheet also takes the colours for the loose pieces, the jet and the glow from it. The
// fields with defaults need setting just where a boss differs.
struct BossLook {
    const char* path;
    Col skin{0.85, 0.78, 0.7};
    Col coat, sleeve, pod, pod_trim, hands;
    Col glow; // pod underglow
    Col flame_core{1.0, 0.95, 0.7}, flame_edge{1.0, 0.45, 0.1};
    // Passed to draw_piece_row; each boss has its own value.
    uint32_t seed;
    // Adds the boss's own parts once the common body is complete. It may stay empty, and
    // build_boss checks for that.
    std::function<void(Figure&, const Joints&)> dress;
};

// A point on the pod's outer surface at angle phi (0 = straight ahead) and
// height z, pushed out by `out`; with its outward normal.
V3 pod_point(double phi, double z, double out = 0.004)
{
    // The radius follows the bowl in build_boss, 0.13 at z 0.2 and 0.25 at z 0.5, so a change to
    // that cone must be repeated here. At z 0.38 it is 0.13 + 0.12 * 0.6 + 0.004 = 0.206.
    double r = 0.13 + 0.12 * (z - 0.2) / 0.3 + out;
    return V3(r * std::sin(phi), r * std::cos(phi), z);
}
V3 pod_normal(double phi)
{
    // The bowl widens by 0.12 over a height of 0.3, so its outer side faces slightly downwards;
    // -0.35 is close to that slope of 0.4.
    return V3(std::sin(phi), std::cos(phi), -0.35).norm();
}

// Torso standing in the pod, both hands on its rim controls.
Figure build_boss(const BossLook& k)
{
    Figure f;
    f.outline_w = 0.01;
    Pose p;
    p.hand_l = V3(-0.17, 0.12, 0.52);
    p.hand_r = V3(0.17, 0.12, 0.52);
    p.lean = 0.05;
    Joints j = solve_pose(p);
    // Head parts carry both bits and body parts the torso bit alone, so the head cells can ask for
    // kGroupHead and leave out the body and pod.
    const unsigned B = kGroupTorso, H = kGroupHead | kGroupTorso;
    // Resizes and moves the solved head. This has to come before the head, face and dress are
    // added, since they take their positions from these joints.
    j.head_r = 0.1;
    j.head = j.neck + j.head_up * 0.095;
    // Pod: a bowl narrowing to the jet nozzle.
    f.cone(V3(0, 0, 0.5), V3(0, 0, 0.2), 0.25, 0.13, k.pod, B, 0.02);
    // The rim is a straight band 0.02 wider than the bowl's mouth, so it stands out all round.
    f.cone(V3(0, 0, 0.53), V3(0, 0, 0.47), 0.27, 0.27, k.pod_trim, B, 0.021);
    f.cone(V3(0, 0, 0.2), V3(0, 0, 0.12), 0.11, 0.08, k.pod_trim * 0.7, B, 0.022);
    // Front panel lights.
    for (int i = -1; i <= 1; ++i)
        f.mark(pod_point(i * 0.45, 0.38), pod_normal(i * 0.45), 0.018,
               i == 0 ? Col(1, 0.3, 0.2) : Col(0.4, 1, 0.4), B, -0.2)
            .flat = true;
    // Body rising out of the pod.
    f.capsule(V3(0, 0, 0.5), j.chest, 0.1, 0.11, k.coat, B, -0.01);
    f.capsule(j.shoulder_l, j.shoulder_r, 0.065, 0.065, k.coat, B, -0.009);
    add_arm(f, j.shoulder_l, j.elbow_l, j.hand_l, k.sleeve, k.sleeve, k.hands, 0.042, 0.035, B);
    add_arm(f, j.shoulder_r, j.elbow_r, j.hand_r, k.sleeve, k.sleeve, k.hands, 0.042, 0.035, B);
    f.capsule(j.neck + V3(0, 0, -0.03), j.head, 0.04, 0.04, k.skin, H, 0.002);
    f.ball(j.head, j.head_r, k.skin, H);
    FaceStyle fs;
    fs.skin = k.skin;
    fs.angry = true;
    fs.eye = Col(0.8, 0.1, 0.1);
    fs.eye_r = 0.016;
    fs.brow = Col(0.2, 0.15, 0.15);
    add_face(f, j, fs, H);
    // Runs last, when the joints are final and the plain body is already in the figure.
    if (k.dress) k.dress(f, j);
    return f;
}

// Shared by the eight body facings, so the boss keeps its size and height as it turns; the heads
// enlarge the same scale by 1.45.
constexpr double kScale = 0.6, kOriginY = -0.38;

void flame_cell(cairo_t* cr, const BossLook& k)
{
    // Jet with its root at the top edge and its tip at the bottom.
    cairo_save(cr);
    // Leaves 2 px free on each side of the 128 x 64 cell, so filtering doesn't pick up a
    // neighbour.
    cairo_rectangle(cr, 2, 450, 124, 60);
    cairo_clip(cr);
    for (int layer = 0; layer < 3; ++layer) {
        // From outer to inner layer the half width goes 34, 24, 14 and the length 56, 42, 28, so
        // each later flame lies inside the one before. The longest ends at y 506, short of the
        // clip at 510.
        double w = 34 - layer * 10, len = 56 - layer * 14;
        Col c =
            layer == 0 ? k.flame_edge : (layer == 1 ? mix(k.flame_edge, k.flame_core, 0.5) : k.flame_core);
        // The gradient is as long as its own layer, so each one fades to nothing exactly at its
        // tip.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 450, 0, 450 + len);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
        cairo_move_to(cr, 64 - w, 450);
        // The left edge bows down to the tip and the next curve mirrors it about x 64.
        cairo_curve_to(cr, 64 - w, 470, 64 - w * 0.3, 450 + len * 0.8, 64, 450 + len);
        cairo_curve_to(cr, 64 + w * 0.3, 450 + len * 0.8, 64 + w, 470, 64 + w, 450);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

void glow_cell(cairo_t* cr, const BossLook& k)
{
    cairo_save(cr);
    cairo_rectangle(cr, 130, 450, 124, 60);
    cairo_clip(cr);
    cairo_translate(cr, 192, 480);
    // The unit circle becomes an ellipse 120 x 52 px about (192, 480), reaching x 132-252 and y
    // 454-506, all inside the clip.
    cairo_scale(cr, 60, 26);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // The centre is the glow colour mixed with white; it passes to the pure colour at 0.4 of the
    // radius and is transparent at the rim, so no edge shows.
    Col hot = mix(k.glow, Col(1, 1, 1), 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, hot.r, hot.g, hot.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, k.glow.r, k.glow.g, k.glow.b, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, k.glow.r, k.glow.g, k.glow.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Builds the figure once and draws it from eight sides, then adds the heads, pieces, jet and glow
// and writes the file. The cell positions must agree with the sheet layout given at the top.
void boss_sheet(const BossLook& k)
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    Figure f = build_boss(k);
    for (int d = 0; d < 8; ++d) {
        FigureView v;
        v.facing = facing_angle(d);
        v.scale = kScale;
        v.oy = kOriginY;
        // Facing 5 goes to column 1, row 1, at pixel (128, 128). The window is almost as high as
        // it is wide, which keeps proportions in a square cell.
        begin_cell(cr, (d % 4) * 128, (d / 4) * 128, 128, 128, -0.35, 0.35, -0.348, 0.348);
        render_figure(cr, f, v, ~0u);
        end_cell(cr);
    }
    // Tall heads: the head with its hat, centred in 64 x 128 cells.
    Figure head = f;
    // An untouched pose serves just to find a neck position for framing the heads; the parts in
    // head keep the places build_boss gave them.
    Pose p;
    Joints j = solve_pose(p);
    // The head's own centre is 0.095 from the neck. Aiming at 0.17 leaves room in the tall cell
    // for hats and horns.
    V3 hc = j.neck + V3(0, 0, 0.17);
    // A bloody stump that shows where the head came off. It goes into the copy alone, after the
    // body cells were drawn, so the living boss never shows it.
    head.ball(j.neck + V3(0, 0, -0.01), 0.045, kBlood, kGroupHead, 0.01);
    for (int h = 0; h < 8; ++h)
        draw_turned_head(cr, h * 64, 256, 64, 128, head, kGroupHead, hc, facing_angle(h), kScale * 1.45,
                         0.175, 0.35);
    // One colour per piece from left to right; sleeve and pod appear twice.
    draw_piece_row(cr, 384, {k.coat, k.sleeve, k.sleeve, k.hands, k.pod, k.pod, k.pod_trim}, k.seed, 1.7);
    flame_cell(cr, k);
    glow_cell(cr, k);
    save_png(img, k.path, true);
}

// One look per boss sheet. The same k is reset before each entry, so a skin, flame colour or dress
// set for one boss doesn't carry over to the next. The dress functions run after this function has
// returned, so they capture their group masks by value.
std::vector<BossLook> looks()
{
    const unsigned H = kGroupHead | kGroupTorso, B = kGroupTorso;
    std::vector<BossLook> v;
    BossLook k;
    // The Construct: the site boss, hard hat and hazard-striped rig.
    k = BossLook();
    k.path = "Levels/4construct/boss.png";
    k.coat = Col(1.0, 0.55, 0.1);
    k.sleeve = Col(0.35, 0.4, 0.55);
    k.hands = Col(0.3, 0.25, 0.2);
    k.pod = Col(0.95, 0.78, 0.1);
    k.pod_trim = Col(0.2, 0.2, 0.2);
    k.glow = Col(1.0, 0.7, 0.2);
    k.seed = 21;
    k.dress = [H, B](Figure& f, const Joints& j) {
        // Sizes and offsets are multiples of the head radius, so the outfit follows if the head is
        // resized. Here R is 0.1.
        double R = j.head_r;
        // The hard hat is two stacked cones, the crown up to 0.85 R and a flatter cap up to 1.1 R.
        // The third, at 1.3 R wider than both, is the brim.
        f.cone(head_point(j, 0, -0.05 * R, 0.38 * R), head_point(j, 0, -0.05 * R, 0.85 * R), R * 1.02,
               R * 0.78, Col(1, 0.88, 0.2), H, -0.001);
        f.cone(head_point(j, 0, -0.05 * R, 0.85 * R), head_point(j, 0, -0.05 * R, 1.1 * R), R * 0.78, R * 0.3,
               Col(1, 0.88, 0.2), H, -0.0012);
        f.cone(head_point(j, 0, 0.12 * R, 0.32 * R), head_point(j, 0, 0.12 * R, 0.4 * R), R * 1.3, R * 1.25,
               Col(0.95, 0.8, 0.15), H, 0.0);
        // Hazard stripes slanting round the pod.
        for (int i = 0; i < 10; ++i) {
            // Ten steps of 36 degrees close the circle. Each stripe turns 0.35 radians as it drops
            // from z 0.44 to 0.3, which leaves about 0.28 radians before the next one; its normal
            // is taken near the middle.
            double phi = -kPi + i * kPi / 5;
            f.stroke(pod_point(phi, 0.44), pod_point(phi + 0.35, 0.3), pod_normal(phi + 0.17), 0.035,
                     Col(0.1, 0.1, 0.1), B, -0.25);
        }
    };
    v.push_back(k);
    // The lab: the doctor himself, lab coat, goggles and a glass brain dome.
    k = BossLook();
    k.path = "Levels/2biohazard/boss.png";
    k.coat = Col(0.95, 0.95, 0.97);
    k.sleeve = k.coat;
    k.hands = Col(0.3, 0.6, 0.35);
    k.pod = Col(0.35, 0.6, 0.4);
    k.pod_trim = Col(0.75, 0.78, 0.8);
    k.glow = Col(0.4, 1.0, 0.4);
    k.seed = 22;
    k.skin = Col(0.82, 0.85, 0.72);
    k.dress = [H](Figure& f, const Joints& j) {
        double R = j.head_r;
        // The brain reaches about 0.86 R from the dome's centre, so the 1.02 R dome encloses it
        // completely.
        f.ball(head_point(j, 0, -0.1 * R, 0.55 * R), R * 0.75, Col(0.95, 0.6, 0.65), H, -0.002); // brain
        Part& dome =
            f.ball(head_point(j, 0, -0.05 * R, 0.45 * R), R * 1.02, Col(0.7, 0.95, 1.0, 0.35), H, -0.01);
        // The dome is see-through at alpha 0.35; without an outline it reads as glass.
        dome.outline = false;
        for (int s = -1; s <= 1; s += 2) {
            // One goggle on each side of the nose. The smaller green lens sits at 1.05 R, just in
            // front of its yellow rim at 1.03 R.
            V3 n = head_dir(j, 0.36 * s, 0.92, 0.12);
            f.mark(j.head + n * (R * 1.03), n, 0.028, Col(0.95, 0.85, 0.2), H, -0.02);
            f.mark(j.head + n * (R * 1.05), n, 0.016, Col(0.2, 0.6, 0.3), H, -0.021);
        }
    };
    v.push_back(k);
    // Wonderland: a furious queen in red with a golden crown.
    k = BossLook();
    k.path = "Levels/3wonderland/boss.png";
    k.coat = Col(0.85, 0.1, 0.15);
    k.sleeve = Col(0.95, 0.95, 0.9);
    k.hands = Col(0.98, 0.95, 0.9);
    k.pod = Col(0.9, 0.15, 0.2);
    k.pod_trim = Col(0.98, 0.85, 0.3);
    k.glow = Col(1.0, 0.4, 0.7);
    k.seed = 23;
    k.skin = Col(0.98, 0.88, 0.85);
    k.dress = [H, B](Figure& f, const Joints& j) {
        double R = j.head_r;
        // The crown widens upwards from 0.75 R to 0.85 R.
        f.cone(head_point(j, 0, 0, 0.7 * R), head_point(j, 0, 0, 1.3 * R), R * 0.75, R * 0.85,
               Col(1, 0.82, 0.2), H, -0.001);
        // Five golden balls stand 72 degrees apart in a ring above the crown's upper edge.
        for (int i = 0; i < 5; ++i) {
            double a = 2 * kPi * i / 5;
            f.ball(head_point(j, 0.8 * R * std::cos(a), 0.8 * R * std::sin(a), 1.45 * R), R * 0.14,
                   Col(1, 0.9, 0.3), H, -0.002);
        }
        // Set back by 0.3 R, the hair reaches 0.75 R in front and 1.35 R behind, so the face at 1
        // R stays clear.
        f.ball(head_point(j, 0, -0.3 * R, 0.0), R * 1.05, Col(0.15, 0.1, 0.1), H, 0.003); // dark hair
        f.mark(pod_point(0, 0.32), pod_normal(0), 0.06, Col(1, 0.9, 0.95), B, -0.25);     // badge on the pod
    };
    v.push_back(k);
    // The game grid: a master program in black traced with orange light.
    k = BossLook();
    k.path = "Levels/5gamegrid/boss.png";
    k.coat = Col(0.12, 0.12, 0.15);
    k.sleeve = k.coat;
    k.hands = Col(0.12, 0.12, 0.15);
    k.pod = Col(0.15, 0.15, 0.18);
    k.pod_trim = Col(1.0, 0.55, 0.1);
    k.glow = Col(1.0, 0.5, 0.1);
    k.flame_core = Col(1, 0.9, 0.6);
    k.flame_edge = Col(1, 0.4, 0.05);
    k.skin = Col(0.2, 0.2, 0.25);
    k.seed = 24;
    k.dress = [H, B](Figure& f, const Joints& j) {
        double R = j.head_r;
        // A dark shell slightly larger than the head encloses it; the orange visor line ends at
        // 1.06 R, just outside that shell.
        f.ball(j.head, R * 1.05, Col(0.15, 0.15, 0.2), H, -0.003);
        V3 n = head_dir(j, 0, 1, 0.05);
        f.stroke(j.head + head_dir(j, -0.6, 0.8, 0.1) * R * 1.06,
                 j.head + head_dir(j, 0.6, 0.8, 0.1) * R * 1.06, n, 0.03, Col(1, 0.6, 0.1), H, -0.01)
            .flat = true;
        // A thin light line up the front of the body, moved forward by about the torso's radius so
        // that it lies at the surface.
        Part& l = f.capsule(j.waist + V3(0, 0.1, 0.05), j.chest + V3(0, 0.11, 0.02), 0.012, 0.012,
                            Col(1, 0.6, 0.1), B, -0.02);
        l.flat = true;
        l.outline = false;
        // A flat disc 0.02 thick, carried behind the back.
        Part& disc = f.cone(j.chest + V3(0, -0.12, 0.0), j.chest + V3(0, -0.14, 0.0), 0.08, 0.08,
                            Col(1, 0.6, 0.15), B, 0.0);
        disc.flat = true;
    };
    v.push_back(k);
    // The dojo: a warlord in red armour and a horned helmet.
    k = BossLook();
    k.path = "Levels/1dojo/boss.png";
    k.coat = Col(0.7, 0.1, 0.08);
    k.sleeve = Col(0.15, 0.12, 0.12);
    k.hands = Col(0.15, 0.12, 0.12);
    k.pod = Col(0.45, 0.28, 0.15);
    k.pod_trim = Col(0.85, 0.7, 0.25);
    k.glow = Col(1.0, 0.3, 0.2);
    k.seed = 25;
    k.skin = Col(0.85, 0.35, 0.3);
    k.dress = [H](Figure& f, const Joints& j) {
        double R = j.head_r;
        // The helmet is as large as the head but raised by 0.35 R and moved back by 0.1 R, so it
        // covers the top and leaves the lower face open.
        f.ball(head_point(j, 0, -0.1 * R, 0.35 * R), R * 1.0, Col(0.15, 0.12, 0.12), H, 0.0);
        // The neck guard flares from 1.1 R to 1.4 R as it drops below the head's centre.
        f.cone(head_point(j, 0, -0.1 * R, 0.0), head_point(j, 0, -0.2 * R, -0.6 * R), R * 1.1, R * 1.4,
               Col(0.6, 0.1, 0.08), H, 0.004);
        // Mirrored horns: each thins from 0.16 R to 0.05 R and ends at twice the head's radius
        // above its centre.
        for (int s = -1; s <= 1; s += 2)
            f.capsule(head_point(j, 0.35 * s * R, 0.6 * R, 0.8 * R),
                      head_point(j, 1.1 * s * R, 0.7 * R, 2.0 * R), R * 0.16, R * 0.05, Col(0.95, 0.8, 0.3),
                      H, -0.005);
    };
    v.push_back(k);
    // The snowfield: a towering ice yeti.
    k = BossLook();
    k.path = "Levels/6snowy/boss.png";
    k.coat = Col(0.93, 0.95, 0.98);
    k.sleeve = k.coat;
    k.hands = Col(0.55, 0.7, 0.9);
    k.pod = Col(0.55, 0.75, 0.95);
    k.pod_trim = Col(0.9, 0.97, 1.0);
    k.glow = Col(0.5, 0.85, 1.0);
    k.flame_core = Col(0.9, 0.98, 1.0);
    k.flame_edge = Col(0.4, 0.7, 1.0);
    k.skin = Col(0.45, 0.6, 0.85);
    k.seed = 26;
    k.dress = [H](Figure& f, const Joints& j) {
        double R = j.head_r;
        // The fur hood is larger than the head but set back, reaching 0.8 R in front, so the blue
        // face shows.
        f.ball(head_point(j, 0, -0.3 * R, 0.2 * R), R * 1.1, Col(0.95, 0.96, 0.99), H, 0.004);
        for (int s = -1; s <= 1; s += 2)
            f.capsule(head_point(j, 0.8 * s * R, 0.1 * R, 0.7 * R), head_point(j, 1.2 * s * R, 0.0, 1.5 * R),
                      R * 0.2, R * 0.05, Col(0.8, 0.92, 1.0), H, -0.002);
    };
    v.push_back(k);
    // The doctor as he first appeared, in a plain grey pod.
    k = BossLook();
    k.path = "Images/drvask.png";
    k.coat = Col(0.9, 0.9, 0.88);
    k.sleeve = k.coat;
    k.hands = Col(0.8, 0.75, 0.7);
    k.pod = Col(0.5, 0.52, 0.55);
    k.pod_trim = Col(0.3, 0.3, 0.32);
    k.glow = Col(0.6, 0.8, 1.0);
    k.seed = 27;
    // No dress is set here, so this boss is the common body with its colours alone.
    v.push_back(k);
    return v;
}

} // namespace

void make_bosses()
{
    // The list lives until the loop ends, so the reference stays valid while each sheet is drawn.
    for (const BossLook& k : looks()) boss_sheet(k);
}
