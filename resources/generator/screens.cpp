// The pictures of the intro, the title menu, the credits and the unlock
// announcement, and the key square of the controls screen.
#include "groups.h"
#include "heroine.h"
#include "image.h"
#include "util.h"

namespace {

// A cairo transform so that drawing in figure units (y up) lands on a canvas
// with its origin at (px, py) pixels and `ppu` pixels per unit.
void figure_space(cairo_t* cr, double px, double py, double ppu)
{
    // Translating first keeps px and py in canvas pixels; if the scale came first, they would be
    // multiplied by ppu as well. A figure point (x, y) lands at (px + ppu * x, py - ppu * y), so
    // with 256, 500 and 500 the point (0.1, 0.8) goes to (306, 100). The change stays on the
    // context, so callers wrap it in a cairo_save and cairo_restore pair.
    cairo_translate(cr, px, py);
    cairo_scale(cr, ppu, -ppu);
}

// Draws the letters twice from one outline, a dark stroke and then a red gradient fill, and hangs
// nine drips from the baseline y. The drips draw from the caller's rng, so whatever used that
// generator earlier decides where they fall.
void blood_text(cairo_t* cr, const std::string& s, double cx, double y, double size, Rng& rng)
{
    cairo_save(cr);
    text_centered(cr, s, cx, y, size, "DejaVu Serif", true);
    // Stroking empties the current path, so the outline is copied first and appended again for the
    // fill. The fill then hides the inner half of the stroke: at size 76 the line is 9.12 wide and
    // about 4.6 pixels stay visible round each letter.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_source_rgb(cr, 0.05, 0, 0);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    // The gradient spans one font size above the baseline, bright at the top and dark at the foot;
    // for y 230 and size 76 it runs from 154 to 230.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - size, 0, y);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.15, 0.1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.0, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_path_destroy(path);
    // Drips running off the letters.
    cairo_text_extents_t e;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, s.c_str(), &e);
    for (int i = 0; i < 9; ++i) {
        // x_advance is the width of the whole string, so cx minus half of it is the left edge.
        // Keeping to 5-95 % of the width holds the drips off the outer ends.
        double x = cx - e.x_advance / 2 + rng.range(0.05, 0.95) * e.x_advance;
        double l = rng.range(size * 0.1, size * 0.5), w = rng.range(2, size * 0.06);
        cairo_set_source_rgb(cr, 0.55, 0.0, 0.0);
        // Each drip starts 2 pixels above the baseline so that it joins the letters. It narrows
        // towards the bottom, where the arc from 0 to pi passes below its centre, since y grows
        // downwards here, and gives a round end.
        cairo_move_to(cr, x - w, y - 2);
        cairo_line_to(cr, x + w, y - 2);
        cairo_line_to(cr, x + w * 0.6, y + l);
        cairo_arc(cr, x, y + l, w * 0.8, 0, kPi);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void warning()
{
    Image img(512, 512);
    img.clear(0.04, 0.02, 0.02);
    cairo_t* cr = img.cr;
    cairo_set_source_rgb(cr, 0.8, 0.05, 0.05);
    cairo_set_line_width(cr, 8);
    rounded_rect(cr, 20, 20, 472, 472, 18);
    cairo_stroke(cr);
    // Warning triangle.
    cairo_move_to(cr, 256, 60);
    cairo_line_to(cr, 330, 190);
    cairo_line_to(cr, 182, 190);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.8, 0.1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    text_centered(cr, "!", 256, 180, 96);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.1, 0.1);
    text_centered(cr, "WARNING", 256, 260, 64);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.92, 0.9, 0.88);
    const char* lines[] = {"Quorvath contains cartoon violence,", "buckets of blood and flying limbs.", "",
                           "Flashing lights may affect", "players with photosensitive epilepsy."};
    // The bound must match the number of entries in lines. Baselines run from 320 to 440 in steps
    // of 30, clear of the frame, whose stroke begins at 488.
    for (int i = 0; i < 5; ++i) {
        text_centered(cr, lines[i], 256, 320 + i * 30, 21, "DejaVu Sans", false);
        cairo_fill(cr);
    }
    save_png(img, "Images/warning.png", false);
}

// Leaves a closed path of 2n points for the caller to paint. Even points lie on r_out and odd ones
// on r_in, pi / n apart, starting straight up because -pi/2 points to smaller y. For the badge
// (256, 160, 70, 28, 5) the first tip is at (256, 90) and the next point is an inner one 36
// degrees on.
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int n)
{
    for (int i = 0; i < 2 * n; ++i) {
        double a = -kPi / 2 + i * kPi / n, r = i % 2 ? r_in : r_out;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void splash_commander()
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    // A commander's badge: a star on a shield with chevrons.
    cairo_move_to(cr, 256, 40);
    cairo_line_to(cr, 400, 90);
    cairo_line_to(cr, 380, 260);
    cairo_line_to(cr, 256, 360);
    cairo_line_to(cr, 132, 260);
    cairo_line_to(cr, 112, 90);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.1, 0.12, 0.15);
    // The path is kept so the gold border can follow the same shield outline; a plain fill would
    // leave the stroke nothing to draw.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.85, 0.7, 0.2);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    star(cr, 256, 160, 70, 28, 5);
    cairo_set_source_rgb(cr, 0.95, 0.8, 0.25);
    cairo_fill(cr);
    cairo_set_line_width(cr, 14);
    // Both chevrons go into one path, 30 pixels apart, and are stroked together in the gold still
    // set from the star.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 180, 250 + i * 30);
        cairo_line_to(cr, 256, 290 + i * 30);
        cairo_line_to(cr, 332, 250 + i * 30);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text_centered(cr, "RUEL OSKARR DANE", 256, 420, 34);
    cairo_fill(cr);
    text_centered(cr, "presents", 256, 460, 26, "DejaVu Serif", false, true);
    cairo_fill(cr);
    save_png(img, "Images/commandr.png", true);
}

void splash_staff()
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    ellipse(cr, 256, 190, 150, 150);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.2, 0.1);
    text_centered(cr, "MV", 256, 240, 150, "DejaVu Serif", true);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.1);
    text_centered(cr, "a game by", 256, 400, 26, "DejaVu Serif", false, true);
    cairo_fill(cr);
    text_centered(cr, "MILO VERHAGEN", 256, 450, 42);
    cairo_fill(cr);
    save_png(img, "Images/miloverh.png", true);
}

void splash_omg()
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    // A fixed seed in a generator of its own gives the same star on every run, whatever the other
    // pictures draw.
    Rng rng(301);
    jagged_star(cr, rng, 256, 220, 150, 230, 16);
    cairo_set_source_rgb(cr, 0.9, 0.1, 0.05);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.02, 0.02);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    // Moving the origin to the middle of the burst before rotating makes the word turn about that
    // point. Rotated about the canvas corner it would swing out of place. A negative angle lifts
    // the right-hand end.
    cairo_translate(cr, 256, 240);
    cairo_rotate(cr, -0.12);
    text_centered(cr, "OMG!", 0, 30, 120);
    cairo_set_source_rgb(cr, 0.1, 0.02, 0.02);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.95, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    // Zombie hands clawing up from the bottom.
    for (int h = 0; h < 3; ++h) {
        double x = 110 + h * 146, y = 500;
        cairo_set_source_rgb(cr, 0.55, 0.65, 0.45);
        rounded_rect(cr, x - 18, y - 90, 36, 100, 12);
        cairo_fill(cr);
        for (int f = 0; f < 4; ++f) {
            // The distance from 1.5 is 1.5, 0.5, 0.5, 1.5, so the outer fingers start 12 pixels
            // down and the middle two 4. All are 50 long and end below the palm's top edge at y -
            // 90, which leaves no gap between finger and palm.
            rounded_rect(cr, x - 22 + f * 12, y - 130 + std::abs(f - 1.5) * 8, 9, 50, 4.5);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.5, 0.05, 0.05);
        ellipse(cr, x + 5, y - 60, 8, 5);
        cairo_fill(cr);
    }
    save_png(img, "Images/omg.png", true);
}

// Packs two unrelated pictures into one image, each drawn under its own clip and save/restore pair
// so that neither spills into the other. The border between them is at y 384, three quarters of
// 512, and the clips stop 2 pixels short of it on both sides.
void titles()
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    Rng rng(311);
    // Logo (upper three quarters, shown 266 x 184).
    cairo_save(cr);
    cairo_rectangle(cr, 2, 2, 508, 380);
    cairo_clip(cr);
    // The splat goes first so the letters lie on top of it. It also advances rng before blood_text
    // does, so changing its arguments may move the drips too.
    splat(cr, rng, 256, 190, 150, 14, Col(0.5, 0.0, 0.0, 0.85));
    blood_text(cr, "QUORVATH", 256, 230, 76, rng);
    cairo_set_source_rgb(cr, 0.05, 0.02, 0.02);
    text_centered(cr, "SHOOT EVERY THING", 256, 330, 30);
    cairo_fill(cr);
    cairo_restore(cr);
    // The band under the menu labels (v 0.75-1), stored turned a quarter: the
    // file's x runs up the screen, its y runs right.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 386, 512, 124);
    cairo_clip(cr);
    cairo_matrix_t m;
    // Maps screen point (x, y) to file point (512 - 1.28 * y, 384 + 0.481 * x): (0, 0) goes to
    // (512, 384) and (266, 400) to (0, 512). The two scales differ, so a stroke 4 units wide is
    // about 5 file pixels thick on the panel's top and bottom edges and 2 on its sides, and looks
    // even once the game shows the band at 266 by 400.
    cairo_matrix_init(&m, 0, 128.0 / 266, -512.0 / 400, 0, 512, 384);
    cairo_transform(cr, &m);
    // Now in screen pixels of the band: 266 wide, 400 tall.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 266, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.08, 0.0, 0.0, 0.92);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.02, 0.02, 0.92);
    rounded_rect(cr, 4, 4, 258, 392, 14);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, 0.75, 0.05, 0.05);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Eight rules at a pitch of 45 screen pixels, the first at 52 and the last at 367, inside the
    // panel that ends at 396.
    for (int i = 0; i < 8; ++i) {
        cairo_set_source_rgba(cr, 0.6, 0.05, 0.05, 0.6);
        cairo_rectangle(cr, 10, 18 + i * 45 + 34, 246, 2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    save_png(img, "Images/titles.png", true);
}

// The heroine for the title, standing with her gun up; `white` for the flash.
void title_portrait(bool white)
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    cairo_save(cr);
    // The clip leaves a transparent border 2 pixels wide round the figure.
    cairo_rectangle(cr, 2, 2, 508, 508);
    cairo_clip(cr);
    // The figure's origin sits 12 pixels above the bottom edge and one unit is 500 pixels, so a
    // height of 1.0 reaches the top of the canvas.
    figure_space(cr, 256, 500, 500);
    Pose p;
    p.ankle_l = V3(-0.09, 0.05, 0.045);
    p.ankle_r = V3(0.1, -0.06, 0.045);
    p.hand_l = V3(-0.02, 0.17, 0.76);
    p.hand_r = V3(0.02, 0.16, 0.75);
    p.head_roll = -0.08;
    draw_heroine_picture(cr, kPortraitCostume, p, facing_angle(1) + 0.3, 1.0, 0, 0, white, 0.006);
    cairo_restore(cr);
    if (white) {
        // Soften the flash with a glow around the silhouette.
        Image glow(512, 512);
        glow.clear(0, 0, 0, 0);
        cairo_set_source_surface(glow.cr, img.surf, 0, 0);
        // Stacks 25 shifted copies at 12 % each. Where only one copy reaches, the alpha is 0.12;
        // where all of them overlap an opaque part it builds up to 1 - 0.88^25, about 0.96. The
        // edge therefore fades out over 6 pixels.
        for (int dx = -6; dx <= 6; dx += 3)
            for (int dy = -6; dy <= 6; dy += 3) {
                cairo_set_source_surface(glow.cr, img.surf, dx, dy);
                cairo_paint_with_alpha(glow.cr, 0.12);
            }
        // The unshifted figure goes on last at full strength, which keeps its outline sharp inside
        // the glow.
        cairo_set_source_surface(glow.cr, img.surf, 0, 0);
        cairo_paint(glow.cr);
        save_png(glow, "Images/zelflashsplash.png", true);
    } else {
        save_png(img, "Images/zelsplash.png", true);
    }
}

void arena()
{
    // Only the alpha shows: the game draws this black and translucent.
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    auto octagon = [&](double r) {
        for (int i = 0; i < 8; ++i) {
            // Starting at pi / 8 puts the corners between the multiples of 45 degrees, so the flat
            // walls face the angles i * pi / 4 that the door loop uses.
            double a = kPi / 8 + i * kPi / 4;
            if (i == 0)
                cairo_move_to(cr, 256 + r * std::cos(a), 256 + r * std::sin(a));
            else
                cairo_line_to(cr, 256 + r * std::cos(a), 256 + r * std::sin(a));
        }
        cairo_close_path(cr);
    };
    octagon(240);
    octagon(200);
    // Both octagons run the same way round, so the default winding rule would fill the middle too.
    // Even-odd leaves only the ring between them. The winding rule is put back for the later
    // fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Doors: gaps with a frame on each wall.
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        cairo_save(cr);
        // After the move and the turn, local x points outwards from the centre and local y runs
        // along the wall, so one set of rectangles serves all eight doors.
        cairo_translate(cr, 256 + 220 * std::cos(a), 256 + 220 * std::sin(a));
        cairo_rotate(cr, a);
        // CLEAR wipes the pixels under the rectangle to alpha 0 whatever the source colour is.
        // OVER must return before the two frame bars, or they would erase as well. The bars
        // overlap the wiped area by 2 pixels at each end.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, -20, -34, 40, 68);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_rectangle(cr, -24, -40, 48, 8);
        cairo_rectangle(cr, -24, 32, 48, 8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Zombies crowding in, seen from above, and the heroine at the centre.
    Rng rng(321);
    for (int i = 0; i < 26; ++i) {
        double a = rng.range(0, 2 * kPi), r = rng.range(60, 180);
        double x = 256 + r * std::cos(a), y = 256 + r * std::sin(a);
        ellipse(cr, x, y, 11, 11);
        cairo_fill(cr);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The direction from the zombie to the centre. Both arms start wide at 1.3 radians either
        // side of it and close to 0.35 at the hands, so they reach inwards: a zombie at (356, 256)
        // has its hands near (333, 248) and (333, 264).
        double in = std::atan2(256 - y, 256 - x);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, x + 9 * std::cos(in + s * 1.3), y + 9 * std::sin(in + s * 1.3));
            cairo_line_to(cr, x + 24 * std::cos(in + s * 0.35), y + 24 * std::sin(in + s * 0.35));
        }
        cairo_stroke(cr);
    }
    ellipse(cr, 256, 256, 14, 14);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 256, 256, 30 + i * 12, 30 + i * 12);
        cairo_stroke(cr);
    }
    save_png(img, "Images/arena.png", true);
}

// One recipe for several files: the seed alone decides the shapes. Layers go from large and dark
// to small and brighter, with the runs on top.
void splatter(const std::string& path, uint32_t seed)
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, 2, 2, 508, 508);
    cairo_clip(cr);
    splat(cr, rng, 250, 270, 170, 30, Col(0.45, 0.0, 0.0, 0.95));
    splat(cr, rng, 250, 270, 120, 16, Col(0.65, 0.02, 0.02, 0.95));
    for (int i = 0; i < 10; ++i)
        splat(cr, rng, rng.range(60, 450), rng.range(60, 450), rng.range(12, 40), 5,
              Col(0.55, 0.01, 0.01, 0.9));
    // Runs dripping down.
    for (int i = 0; i < 12; ++i) {
        // The lowest start, 380, plus the longest run, 130, gives 510, exactly the bottom of the
        // clip. Widen either range and runs will be cut off flat.
        double x = rng.range(120, 400), y = rng.range(260, 380), l = rng.range(60, 130);
        cairo_set_source_rgba(cr, 0.5, 0.0, 0.0, 0.95);
        cairo_set_line_width(cr, rng.range(4, 10));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-4, 4), y + l);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    save_png(img, path, true);
}

void credits_picture()
{
    // The heroine in profile, aiming, against a red sunburst with a sight ring.
    Image img(512, 512);
    cairo_t* cr = img.cr;
    // The outer radius of 420 just passes the farthest corner, (0, 512), about 419 away. Every
    // stop is opaque and the paint covers the whole canvas, so no clear is needed first.
    cairo_pattern_t* g = cairo_pattern_create_radial(300, 220, 10, 300, 220, 420);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.85, 0.2, 0.05);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.0, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Each ray is 7.5 degrees wide and they start 15 degrees apart, so rays and gaps are equal.
    // The radius of 700 puts the arcs off the canvas. All 24 form one path, filled once with the
    // faint white set below.
    for (int i = 0; i < 24; ++i) {
        double a = i * kPi / 12;
        cairo_move_to(cr, 300, 220);
        cairo_arc(cr, 300, 220, 700, a, a + kPi / 24);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 0.8, 0.12);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.1, 0, 0, 0.6);
    cairo_set_line_width(cr, 6);
    ellipse(cr, 420, 200, 60, 60);
    cairo_stroke(cr);
    cairo_move_to(cr, 420, 120);
    cairo_line_to(cr, 420, 280);
    cairo_move_to(cr, 340, 200);
    cairo_line_to(cr, 500, 200);
    cairo_stroke(cr);
    cairo_save(cr);
    figure_space(cr, 200, 505, 460);
    Pose p;
    p.ankle_l = V3(-0.06, 0.12, 0.045);
    p.ankle_r = V3(0.06, -0.13, 0.045);
    p.hand_l = V3(-0.02, 0.3, 0.78);
    p.hand_r = V3(0.02, 0.3, 0.77);
    draw_heroine_picture(cr, kPortraitCostume, p, facing_angle(2) - 0.25, 1.0, 0, 0, false, 0.006);
    cairo_restore(cr);
    save_png(img, "Images/aim9.png", false);
}

void glass()
{
    // A pane of glass: faint sheen, a few streaks and a bullet hole with cracks.
    Image img(512, 512);
    img.clear(0.85, 0.95, 1.0, 0.12);
    cairo_t* cr = img.cr;
    // Each streak is 60 wide and shifts 160 to the left from top to bottom, with 10 pixels between
    // neighbours. Parts beyond the left edge fall off the canvas.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 40 + i * 70, 0);
        cairo_line_to(cr, 100 + i * 70, 0);
        cairo_line_to(cr, -60 + i * 70, 512);
        cairo_line_to(cr, -120 + i * 70, 512);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_fill(cr);
    }
    Rng rng(331);
    double hx = 360, hy = 150;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 14; ++i) {
        double a = rng.range(0, 2 * kPi), r = rng.range(60, 220);
        double x = hx, y = hy;
        cairo_move_to(cr, x, y);
        // Every joint is measured from the hole, at a quarter, half, three quarters and all of r,
        // so the small random bends do not add up and the crack keeps its general direction.
        for (int s = 1; s <= 4; ++s) {
            x = hx + r * s / 4 * std::cos(a + rng.range(-0.12, 0.12));
            y = hy + r * s / 4 * std::sin(a + rng.range(-0.12, 0.12));
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    for (int ring = 1; ring <= 2; ++ring) {
        cairo_new_path(cr);
        for (int i = 0; i <= 12; ++i) {
            // The radius varies by a fifth either way: 22.4 to 33.6 for the first ring and 44.8 to
            // 67.2 for the second, so their points never share a distance from the hole.
            double a = i * kPi / 6, r = ring * 28 * rng.range(0.8, 1.2);
            if (i == 0)
                cairo_move_to(cr, hx + r * std::cos(a), hy + r * std::sin(a));
            else
                cairo_line_to(cr, hx + r * std::cos(a), hy + r * std::sin(a));
        }
        cairo_stroke(cr);
    }
    // The hole is painted last to cover the point where all the cracks begin.
    ellipse(cr, hx, hy, 9, 9);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.9);
    cairo_fill(cr);
    save_png(img, "Images/glass.png", true);
}

void unlock_pictures()
{
    for (int k = 0; k < 2; ++k) {
        Image img(512, 512);
        img.clear(0, 0, 0, 0);
        cairo_t* cr = img.cr;
        cairo_save(cr);
        cairo_rectangle(cr, 2, 2, 508, 508);
        cairo_clip(cr);
        // A new Pose each time round keeps the lean of the leap out of the landing picture, which
        // sets only bob. Both branches must set facing and call figure_space, as the drawing call
        // below relies on them.
        Pose p;
        double facing;
        if (k == 0) { // leaping in, knees tucked
            p.ankle_l = V3(-0.06, 0.1, 0.32);
            p.ankle_r = V3(0.06, -0.15, 0.2);
            p.hand_l = V3(-0.03, 0.28, 0.8);
            p.hand_r = V3(0.03, 0.27, 0.8);
            p.lean = 0.25;
            facing = facing_angle(2) - 0.5;
            figure_space(cr, 240, 470, 460);
        } else { // landed, firing to the right
            p.ankle_l = V3(-0.08, 0.16, 0.045);
            p.ankle_r = V3(0.08, -0.16, 0.045);
            p.hand_l = V3(-0.02, 0.3, 0.74);
            p.hand_r = V3(0.02, 0.3, 0.73);
            p.bob = -0.04;
            facing = facing_angle(2) - 0.3;
            figure_space(cr, 220, 500, 480);
        }
        draw_heroine_picture(cr, kPortraitCostume, p, facing, 1.0, 0, 0, false, 0.006);
        cairo_restore(cr);
        save_png(img, k == 0 ? "Images/zelshot1.png" : "Images/zelshot2.png", true);
    }
    // The shot: the blast from her gun and its tracers. The picture is laid to
    // the right of her on the announcement, so the burst sits where her muzzle
    // lands on screen. No card behind the text: the words start left of the
    // picture, and black reads well on the announcement's red.
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    Rng rng(341);
    cairo_save(cr);
    cairo_rectangle(cr, 2, 2, 508, 508);
    cairo_clip(cr);
    const double bx = 100, by = 204;
    // The tracers fan out from the burst to x 512, at most 90 up or down, and are cut by the clip
    // at 510. They are drawn before the two stars so that the stars cover their common start.
    for (int i = 0; i < 16; ++i) {
        cairo_set_source_rgba(cr, 1, 0.9, 0.4, rng.range(0.4, 0.9));
        cairo_set_line_width(cr, rng.range(2, 6));
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, 512, by + rng.range(-90, 90));
        cairo_stroke(cr);
    }
    jagged_star(cr, rng, bx, by, 50, 120, 12);
    cairo_set_source_rgba(cr, 1, 0.55, 0.1, 0.95);
    cairo_fill(cr);
    // The pale star has smaller sizes than the orange one, 32 and 80 against 50 and 120, so orange
    // shows round a bright core.
    jagged_star(cr, rng, bx, by, 32, 80, 10);
    cairo_set_source_rgba(cr, 1, 0.95, 0.6, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    save_png(img, "Images/shot.png", true);
}

void keystroke()
{
    // A key cap outline: tinted by the game, with the key's name drawn over it.
    Image img(64, 64);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    rounded_rect(cr, 3, 3, 58, 58, 9);
    // All paint is pure white and only the alpha varies, so the key takes on the game's tint
    // without a colour of its own.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The inner outline sits 5 pixels below the cap's top edge but 11 above its bottom edge, which
    // makes the key look raised.
    rounded_rect(cr, 9, 8, 46, 42, 6);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_stroke(cr);
    save_png(img, "Images/keystroke.png", true);
}

} // namespace

// Each call has its own canvas, its own seeded generator where it needs one, and its own file
// names, so the order does not affect the pictures. An exception from one of them leaves the later
// ones unwritten and is reported by main.
void make_screens()
{
    warning();
    splash_commander();
    splash_staff();
    splash_omg();
    titles();
    // Both calls share the pose, angle and scale, so the flash silhouette lies exactly over the
    // normal portrait.
    title_portrait(false);
    title_portrait(true);
    arena();
    splatter("Images/splatter.png", 351);
    splatter("Images/aboutsplatter.png", 352);
    credits_picture();
    glass();
    unlock_pictures();
    keystroke();
}
