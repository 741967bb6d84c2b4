// The arena of each stage: floor, wall and door, plus the TV static.
//
// Floors are mirror-symmetric about the vertical centre line and repeat
// vertically (the room maps them onto wedges that meet mirrored). Walls
// repeat in both directions and are stored foot-first: the file's top row
// lies at the floor, so each wall is painted upright and then flipped. The
// door opening covers the middle half of the lower half of the upright wall.
#include <functional>

#include "groups.h"
#include "image.h"
#include "util.h"

namespace {

// Mirror coordinate for floors: distance from the centre line, 0..0.5.
double mx(double u)
{
    // Points u and 1 - u get the same value: 0.25 and 0.75 both give 0.25. A pattern that takes
    // its horizontal position only from here is therefore mirrored without extra work.
    return std::fabs(u - 0.5);
}

// Flips the caller's image in place before writing it, so this has to be the last step, called
// once and after all upright drawing.
void save_wall(Image& img, const std::string& path)
{
    img.flip_vertical();
    save_jpg(img, path, 90);
}

// A frame around a door face: the door fills the whole 1 x 1 opening.
void door_frame(cairo_t* cr, int S, Col c, double w)
{
    set_col(cr, c);
    cairo_set_line_width(cr, w);
    // Cairo centres a stroke on its path, so insetting by half the width puts the outer edge
    // exactly on the image border. With S = 256 and w = 10 the path runs from 5 to 251 and the
    // frame covers 0..10 and 246..256.
    cairo_rectangle(cr, w / 2, w / 2, S - w, S - w);
    cairo_stroke(cr);
}

// Draws with the current transform, and leaves the colour set to c and the fill rule at winding
// when it returns. The first crescent lies on the vertical axis and the other two at mirrored
// angles (30 and 150 degrees), so a sign centred on x = 256 keeps a 512-wide floor symmetric.
void trefoil(cairo_t* cr, double cx, double cy, double r, Col c)
{
    // The biohazard sign: three crescents around a ring.
    set_col(cr, c);
    for (int i = 0; i < 3; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 3;
        double x = cx + r * 0.45 * std::cos(a), y = cy + r * 0.45 * std::sin(a);
        // Starting a new sub-path stops cairo from joining the end of the last circle to the start
        // of this one with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r * 0.5, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.36, 2 * kPi,
                           0);
    }
    // All six circles are in one path, so even-odd paints only points inside an odd number of
    // them. That cuts the smaller circles out of the larger ones and also clears the places where
    // neighbouring large circles overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.38, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.3, 2 * kPi, 0);
    cairo_fill(cr);
    // The fill rule stays in the context after a fill, so it is put back for whatever the caller
    // draws next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ellipse(cr, cx, cy, r * 0.14, r * 0.14);
    cairo_fill(cr);
}

// Paints a yellow band with black stripes leaning right by 45 degrees. The stripe argument is the
// horizontal width of one black stripe, and the yellow gaps have the same width.
void hazard_band(cairo_t* cr, double x, double y, double w, double h, double stripe)
{
    // The stripes stick out past the band and rely on the clip. The save and restore pair keeps
    // that clip, and the colour, from affecting later drawing.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.95, 0.75, 0.1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    // Each stripe moves right by h between its bottom and top edge, so the first must start h to
    // the left to reach the top corner. For x = 0, h = 22 and stripe = 22 it starts at -22: its
    // bottom spans -22..0 and its top 0..22.
    for (double s = x - h; s < x + w + h; s += 2 * stripe) {
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + stripe, y + h);
        cairo_line_to(cr, s + stripe + h, y);
        cairo_line_to(cr, s + h, y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- construct
void construct()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            // In the fbm and noise2 calls here, the third and fourth arguments match the scales
            // put on u and v, or are 0 where the horizontal input is mirrored. Change a scale and
            // its partner together.
            double n = fbm(mx(u) * 16, v * 16, 0, 16, 5, 401);
            double g = 0.52 + 0.22 * (n - 0.5) + 0.05 * noise2(mx(u) * 90, v * 90, 0, 90, 402);
            Col c(g * 1.02, g, g * 0.95);
            // Slab joints every quarter, and oil stains.
            double ju = std::fmod(mx(u) + 10, 0.25), jv = std::fmod(v, 0.5);
            if (ju < 0.006 || jv < 0.006) c = c * 0.55;
            double st = fbm(mx(u) * 5, v * 4, 0, 4, 3, 403);
            // The darkening starts from a factor of 1 at the threshold, so a stain has no hard
            // edge. At st = 0.72 the factor is 1 - 0.1 * 1.2 = 0.88.
            if (st > 0.62) c = c * (1 - (st - 0.62) * 1.2);
            return c;
        });
        cairo_t* cr = f.cr;
        // Painted hazard chevrons along the wall edge (top), repeated halfway
        // down; the right half mirrors the left so the wedges meet cleanly.
        for (double y0 : {6.0, 262.0}) {
            hazard_band(cr, 0, y0, 256, 22, 22);
            cairo_save(cr);
            // Together with the negative scale this maps x to 512 - x: 0 lands on 512 and 256
            // stays put. The same left-half band is then drawn reversed on the right, and its
            // stripes meet their mirror image at the centre line.
            cairo_translate(cr, 512, 0);
            cairo_scale(cr, -1, 1);
            hazard_band(cr, 0, y0, 256, 22, 22);
            cairo_restore(cr);
        }
        save_png(f, "Levels/4construct/floor.png", false);
    }
    {
        Image w(512, 512);
        shade(w, [](double u, double v) {
            // Corrugated steel sheets with rust streaks.
            double rib = 0.5 + 0.5 * std::cos(u * 2 * kPi * 32);
            double rust = fbm(u * 8, v * 8, 8, 8, 4, 411);
            Col steel(0.55 + 0.15 * rib, 0.57 + 0.15 * rib, 0.6 + 0.15 * rib);
            Col rc(0.55, 0.3, 0.15);
            // Below 0.5 the noise leaves bare steel. Above it the rust grows in gradually: 0.75
            // gives 0.25 * 1.6 = 0.4 of the way to the rust colour.
            return mix(steel, rc, std::max(0.0, rust - 0.5) * 1.6);
        });
        cairo_t* cr = w.cr;
        hazard_band(cr, 0, 0, 512, 40, 32);       // top of the wall
        hazard_band(cr, 0, 480, 512, 32, 32);     // skirting
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.22); // girders framing the opening
        // On a 512 wall the door opening is x 128..384 from y = 256 down. The uprights (112..136
        // and 376..400) and the lintel (y 236..260) straddle those edges, so steel still shows
        // around the door. Keep these numbers in step with the opening.
        cairo_rectangle(cr, 112, 256, 24, 224);
        cairo_rectangle(cr, 376, 256, 24, 224);
        cairo_rectangle(cr, 112, 236, 288, 24);
        cairo_fill(cr);
        save_wall(w, "Levels/4construct/wall.jpg");
    }
    {
        Image d(256, 256);
        shade(d, [](double u, double v) {
            // Sixteen slats, each shaded by half a sine wave: 0.5 at its edges and 0.62 in the
            // middle before the noise is added, which makes it look rounded.
            double slat = std::fmod(v * 16, 1.0);
            double g = 0.5 + 0.12 * std::sin(slat * kPi) + 0.06 * fbm(u * 8, v * 8, 8, 8, 3, 421);
            return Col(g, g * 1.01, g * 1.03);
        });
        hazard_band(d.cr, 0, 224, 256, 32, 24);
        // Comes after the hazard band so that the frame covers the band's ends and its lowest 10
        // pixels.
        door_frame(d.cr, 256, Col(0.15, 0.15, 0.17), 10);
        cairo_set_source_rgb(d.cr, 0.95, 0.95, 0.9);
        text_centered(d.cr, "KEEP OUT", 128, 120, 30);
        cairo_fill(d.cr);
        save_png(d, "Levels/4construct/door.png", false);
    }
}

// ---------------------------------------------------------------- biohazard
void biohazard()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            double x = mx(u);
            // The shift by half a tile puts the centre line in the middle of a tile instead of on
            // a joint: the first joints lie 0.0625 either side of it. Eight tiles fit the height
            // exactly, so the rows continue across the vertical repeat.
            double tu = std::fmod(x + 0.0625, 0.125), tv = std::fmod(v, 0.125);
            double base = 0.82 + 0.04 * fbm(x * 20, v * 20, 0, 20, 3, 501);
            Col c(base * 0.95, base, base);
            if (tu < 0.005 || tv < 0.005) c = Col(0.55, 0.6, 0.6);
            double stain = fbm(x * 6, v * 6, 0, 6, 4, 502);
            // Mixed in after the joints are coloured, so a stain spreads over tile and joint
            // alike. A value of 0.75 gives 0.15 * 2 = 0.3 of the green.
            if (stain > 0.6) c = mix(c, Col(0.55, 0.75, 0.3), (stain - 0.6) * 2.0);
            return c;
        });
        cairo_t* cr = f.cr;
        // Warning stripe by the wall and a drain in the centre line.
        for (double y0 : {0.0, 256.0}) {
            cairo_set_source_rgb(cr, 0.2, 0.6, 0.3);
            cairo_rectangle(cr, 0, y0 + 8, 512, 10);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.3, 0.32, 0.33);
        rounded_rect(cr, 216, 340, 80, 80, 10);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        // The slots are gathered into one path and filled together after the loop. They lie within
        // the 80-pixel plate, from x = 226 to 289.5.
        for (int i = 0; i < 6; ++i) {
            cairo_rectangle(cr, 226 + i * 11.5, 350, 6, 60);
        }
        cairo_fill(cr);
        trefoil(cr, 256, 140, 60, Col(0.85, 0.7, 0.1, 0.8));
        save_png(f, "Levels/2biohazard/floor.png", false);
    }
    {
        Image w(512, 512);
        shade(w, [](double u, double v) {
            double pu = std::fmod(u * 4, 1.0);
            double g = 0.85 + 0.05 * fbm(u * 12, v * 12, 12, 12, 3, 511);
            Col c(g * 0.96, g, g);
            // Both sides of each panel boundary are darkened, which gives one seam about 4 pixels
            // wide (0.03 of a 128-pixel panel). The seam at the image edge is completed by the
            // next repeat.
            if (pu < 0.015 || pu > 0.985) c = c * 0.7;
            return c;
        });
        cairo_t* cr = w.cr;
        cairo_set_source_rgb(cr, 0.2, 0.6, 0.3);
        cairo_rectangle(cr, 0, 130, 512, 28);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.4, 0.42, 0.44);
        cairo_rectangle(cr, 0, 470, 512, 42);
        cairo_fill(cr);
        // The signs sit 200 pixels either side of the middle and are 92 wide, covering 10..102 and
        // 410..502, so the door opening at 128..384 does not cut into them.
        for (double cx : {56.0, 456.0}) {
            cairo_set_source_rgb(cr, 0.95, 0.8, 0.1);
            cairo_move_to(cr, cx, 220);
            cairo_line_to(cr, cx + 46, 300);
            cairo_line_to(cr, cx - 46, 300);
            cairo_close_path(cr);
            cairo_fill(cr);
            // The height of 272 is close to the triangle's centroid, two thirds of the way down
            // from its tip at 220 to its base at 300.
            trefoil(cr, cx, 272, 24, Col(0.1, 0.1, 0.1));
        }
        cairo_set_source_rgb(cr, 0.2, 0.6, 0.3);
        text_centered(cr, "LAB 7", 256, 60, 46);
        cairo_fill(cr);
        save_wall(w, "Levels/2biohazard/wall.jpg");
    }
    {
        Image d(256, 256);
        d.clear(0.7, 0.74, 0.76);
        cairo_t* cr = d.cr;
        hazard_band(cr, 0, 0, 256, 26, 20);
        hazard_band(cr, 0, 230, 256, 26, 20);
        cairo_set_source_rgb(cr, 0.45, 0.48, 0.5);
        // This centre seam fills exactly the gap between the two bands, y 26..230. The disc and
        // sign must follow it, since they are painted over it.
        cairo_rectangle(cr, 125, 26, 6, 204);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.95, 0.8, 0.1);
        ellipse(cr, 128, 128, 56, 56);
        cairo_fill(cr);
        trefoil(cr, 128, 128, 44, Col(0.1, 0.1, 0.1));
        door_frame(cr, 256, Col(0.3, 0.32, 0.34), 8);
        save_png(d, "Levels/2biohazard/door.png", false);
    }
}

// ---------------------------------------------------------------- wonderland
void wonderland()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            // Five squares across, the middle one centred, four down.
            int cu = (int)std::floor(u * 5), cv = (int)std::floor(v * 4);
            bool dark = (cu + cv) % 2 == 0;
            double n = 0.05 * fbm(u * 30, v * 30, 30, 30, 2, 601);
            return dark ? Col(0.12 + n, 0.08 + n, 0.12 + n) : Col(0.95 - n, 0.88 - n, 0.9 - n);
        });
        save_png(f, "Levels/3wonderland/floor.png", false);
    }
    {
        Image w(512, 512);
        shade(w, [](double u, double v) {
            // Pink striped wallpaper.
            double s = std::fmod(u * 16, 1.0);
            Col c = s < 0.5 ? Col(0.95, 0.7, 0.8) : Col(0.98, 0.8, 0.88);
            return c * (0.95 + 0.05 * fbm(u * 10, v * 10, 10, 10, 2, 611));
        });
        cairo_t* cr = w.cr;
        // The order alternates red and black suits, and the loop picks the colour from the parity
        // of i alone. Reordering the list would put the wrong colour on a suit.
        const char* suits[] = {"\u2665", "\u2660", "\u2666", "\u2663"};
        for (int i = 0; i < 8; ++i) {
            // Centres run from 32 to 480 in steps of 64, so the spacing also holds across the
            // wall's repeat. Both heights, 100 and 170, keep the symbols above the door opening.
            double x = 32 + i * 64, y = i % 2 ? 100 : 170;
            set_col(cr, (i % 2 == 0) ? Col(0.8, 0.1, 0.2) : Col(0.15, 0.1, 0.15));
            text_centered(cr, suits[i % 4], x, y, 48, "DejaVu Sans");
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.55, 0.3, 0.2); // wainscot
        cairo_rectangle(cr, 0, 440, 512, 72);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.85, 0.7, 0.3);
        // The rail spans y 436..444 and is drawn second, so it hides the top edge of the wainscot
        // at 440.
        cairo_rectangle(cr, 0, 436, 512, 8);
        cairo_fill(cr);
        save_wall(w, "Levels/3wonderland/wall.jpg");
    }
    {
        Image d(256, 256);
        shade(d, [](double u, double v) {
            // Noise that changes slowly across (2) and quickly down (24) stretches into horizontal
            // streaks, which read as wood grain.
            double g = fbm(u * 2, v * 24, 2, 24, 4, 621);
            return Col(0.5 + 0.2 * g, 0.3 + 0.12 * g, 0.15 + 0.08 * g);
        });
        cairo_t* cr = d.cr;
        cairo_set_source_rgb(cr, 0.3, 0.15, 0.08);
        cairo_set_line_width(cr, 4);
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, i * 64, 0);
            cairo_line_to(cr, i * 64, 256);
        }
        cairo_stroke(cr);
        set_col(cr, Col(0.85, 0.1, 0.2));
        text_centered(cr, "\u2665", 200, 150, 60, "DejaVu Sans");
        cairo_fill(cr);
        set_col(cr, Col(0.95, 0.8, 0.3));
        ellipse(cr, 200, 160, 10, 10);
        cairo_fill(cr);
        door_frame(cr, 256, Col(0.85, 0.7, 0.3), 10);
        save_png(d, "Levels/3wonderland/door.png", false);
    }
}

// ---------------------------------------------------------------- game grid
Col grid_glow(double d, double width, Col c)
{
    // Bell-shaped falloff: full colour at d = 0, about 0.37 of it at d = width and about 0.02 at
    // twice the width. The result is light to be added to a base colour, not a finished colour.
    double k = std::exp(-(d * d) / (width * width));
    return c * k;
}

void gamegrid()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            double x = mx(u);
            // Distance to the nearest multiple of 0.125, which is the middle of a grid cell: 0 at
            // x = 0 and 0.0625 at x = 0.0625. The grid lines thus lie half a cell away from the
            // centre line.
            double du = std::fabs(std::fmod(x + 0.0625, 0.125) - 0.0625);
            double dv = std::fabs(std::fmod(v + 0.0625, 0.125) - 0.0625);
            // Turns the distances from the cell's middle into distances from its edges and keeps
            // the smaller, which is how far this point is from the closest line.
            double d = std::min(0.0625 - du, 0.0625 - dv);
            Col base(0.02, 0.03, 0.06);
            Col g = grid_glow(d, 0.006, Col(0.2, 0.9, 1.0));
            Col c(base.r + g.r, base.g + g.g, base.b + g.b);
            // A second, wider glow on top of the sharp line: 0.12 on the line itself, and still
            // about 0.01 in the middle of a cell (d = 0.0625).
            double halo = std::exp(-d * 40) * 0.12;
            return Col(c.r + halo * 0.2, c.g + halo, c.b + halo);
        });
        save_png(f, "Levels/5gamegrid/floor.png", false);
    }
    {
        Image w(512, 512);
        shade(w, [](double u, double v) {
            Col c(0.04, 0.05, 0.09);
            double band =
                std::exp(-std::pow((v - 0.08) / 0.01, 2)) + std::exp(-std::pow((v - 0.94) / 0.01, 2));
            // Distance to the closest of the vertical lines at u = 0, 0.25, 0.5 and 0.75, measured
            // in quarters of the width. The lines at 0.25 and 0.75 run along the sides of the door
            // opening.
            double col = std::fabs(std::fmod(u * 4 + 0.5, 1.0) - 0.5);
            double vert = std::exp(-std::pow(col / 0.01, 2)) * (v < 0.5 ? 1 : 0.4);
            double k = band + vert;
            return Col(c.r + 0.2 * k, c.g + 0.9 * k, c.b + 1.0 * k);
        });
        cairo_t* cr = w.cr;
        // Circuit traces in the upper band.
        Rng rng(701);
        cairo_set_source_rgba(cr, 0.3, 0.95, 1.0, 0.9);
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 14; ++i) {
            // The draws are taken in a fixed order from one seeded generator, so adding, removing
            // or swapping one changes every later trace.
            double x = rng.range(20, 492), y = rng.range(70, 220);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(-60, 60), y);
            // Relative to the end of the horizontal leg, so the trace turns a right angle there
            // wherever that leg ended.
            cairo_rel_line_to(cr, 0, rng.range(-40, 40));
            cairo_stroke(cr);
            ellipse(cr, x, y, 5, 5);
            cairo_fill(cr);
        }
        save_wall(w, "Levels/5gamegrid/wall.jpg");
    }
    {
        Image d(256, 256);
        d.clear(0.03, 0.04, 0.08);
        cairo_t* cr = d.cr;
        cairo_set_line_width(cr, 6);
        // Three downward-pointing chevrons, with tips at y = 105, 150 and 195. Their opacity rises
        // from 0.6 through 0.8 to 1.0 towards the bottom.
        for (int i = 0; i < 3; ++i) {
            cairo_set_source_rgba(cr, 0.3, 0.95, 1.0, 0.6 + 0.2 * i);
            double y = 70 + i * 45;
            cairo_move_to(cr, 60, y);
            cairo_line_to(cr, 128, y + 35);
            cairo_line_to(cr, 196, y);
            cairo_stroke(cr);
        }
        door_frame(cr, 256, Col(0.3, 0.95, 1.0), 8);
        save_png(d, "Levels/5gamegrid/door.png", false);
    }
}

// ---------------------------------------------------------------- dojo
void dojo()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            // Tatami: two mats across, one down, with dark cloth borders.
            double x = mx(u);
            // Mats are a quarter of the image wide and half of it high. Borders are tested on both
            // vertical sides but only at the top, because the top border of the next row closes
            // the mat above it.
            double mu = std::fmod(x, 0.25), mv = std::fmod(v, 0.5);
            // 128 full waves over 512 rows is one thread every 4 pixels, and the whole count lets
            // the weave continue across the vertical repeat.
            double weave = 0.5 + 0.5 * std::sin(v * 2 * kPi * 128);
            Col straw(0.78 + 0.05 * weave, 0.74 + 0.05 * weave, 0.5);
            straw = straw * (0.93 + 0.07 * fbm(x * 20, v * 20, 0, 20, 3, 801));
            if (mu < 0.012 || mu > 0.238 || mv < 0.01) return Col(0.12, 0.14, 0.1);
            return straw;
        });
        save_png(f, "Levels/1dojo/floor.png", false);
    }
    {
        Image w(512, 512);
        shade(w, [](double u, double v) {
            // Paper screens in a wooden lattice.
            double pu = std::fmod(u * 8, 1.0), pv = std::fmod(v * 8, 1.0);
            Col paper(0.96, 0.93, 0.85);
            paper = paper * (0.96 + 0.04 * fbm(u * 30, v * 30, 30, 30, 2, 811));
            // Bars are drawn only on the left and top of each 64-pixel cell, about 4.5 pixels
            // thick. The neighbouring cell, or the next repeat of the wall, supplies the other two
            // sides.
            if (pu < 0.07 || pv < 0.07) return Col(0.35, 0.22, 0.12);
            return paper;
        });
        cairo_t* cr = w.cr;
        cairo_set_source_rgb(cr, 0.3, 0.18, 0.1);
        cairo_rectangle(cr, 0, 0, 512, 36);
        cairo_rectangle(cr, 0, 460, 512, 52);
        cairo_fill(cr);
        save_wall(w, "Levels/1dojo/wall.jpg");
    }
    {
        Image d(256, 256);
        shade(d, [](double u, double v) {
            double g = fbm(u * 3, v * 30, 3, 30, 4, 821);
            return Col(0.45 + 0.15 * g, 0.28 + 0.1 * g, 0.15 + 0.05 * g);
        });
        cairo_t* cr = d.cr;
        cairo_set_source_rgb(cr, 0.9, 0.2, 0.15);
        ellipse(cr, 128, 118, 52, 52);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.08, 0.06);
        cairo_set_line_width(cr, 10);
        // Drawn over the disc, so the 10-pixel line splits it and the door reads as two leaves.
        cairo_move_to(cr, 128, 0);
        cairo_line_to(cr, 128, 256);
        cairo_stroke(cr);
        door_frame(cr, 256, Col(0.2, 0.12, 0.07), 12);
        save_png(d, "Levels/1dojo/door.png", false);
    }
}

// ---------------------------------------------------------------- snowy
void snowy()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            double x = mx(u);
            double n = fbm(x * 10, v * 10, 0, 10, 5, 901);
            double ice = fbm(x * 4, v * 4, 0, 4, 3, 902);
            Col snow(0.9 + 0.08 * n, 0.93 + 0.06 * n, 0.98);
            // The blend reaches pure ice colour at 0.82 and is capped there; 0.72 gives half.
            // Without the cap, higher noise would push the mix beyond the ice colour.
            if (ice > 0.62) snow = mix(snow, Col(0.6, 0.78, 0.9), std::min(1.0, (ice - 0.62) * 5));
            return snow;
        });
        cairo_t* cr = f.cr;
        Rng rng(903);
        for (int i = 0; i < 6; ++i) { // footprints, mirrored pairs
            // The ranges keep prints whole: with 9 and 16 pixels of reach they stay left of the
            // centre line, so the mirrored copy cannot overlap, and off the top and bottom edges
            // where the floor repeats.
            double x = rng.range(40, 220), y = rng.range(20, 490);
            for (double xx : {x, 512 - x}) {
                cairo_set_source_rgba(cr, 0.65, 0.72, 0.85, 0.7);
                ellipse(cr, xx, y, 9, 16);
                cairo_fill(cr);
            }
        }
        save_png(f, "Levels/6snowy/floor.png", false);
    }
    {
        Image w(512, 512);
        shade(w, [](double u, double v) {
            // Stacked ice blocks, offset every row.
            int row = (int)(v * 8);
            // Odd rows shift by half a block. The row count is even, so shifted row 7 still meets
            // unshifted row 0 when the wall repeats.
            double bu = std::fmod(u * 4 + (row % 2) * 0.5, 1.0), bv = std::fmod(v * 8, 1.0);
            double n = fbm(u * 12, v * 12, 12, 12, 4, 911);
            Col ice(0.65 + 0.2 * n, 0.8 + 0.15 * n, 0.95);
            // The two limits differ because blocks are 128 by 64 pixels: 0.03 of the width and
            // 0.06 of the height both come to about 4 pixels.
            if (bu < 0.03 || bv < 0.06) ice = ice * 0.75;
            return ice;
        });
        cairo_t* cr = w.cr;
        // Snow drifted on the top and icicles hanging from it.
        Rng rng(912);
        cairo_set_source_rgb(cr, 0.97, 0.98, 1.0);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 512, 0);
        cairo_line_to(cr, 512, 30);
        // Runs from right to left so that the wavy lower edge joins on to the straight top edge
        // without crossing it. The drift ends between y = 18 and 42.
        for (int x = 512; x >= 0; x -= 32) cairo_line_to(cr, x, 30 + 12 * std::sin(x * 0.05));
        cairo_close_path(cr);
        cairo_fill(cr);
        for (int i = 0; i < 20; ++i) {
            // Twenty icicles at 25.6 pixels fill 512 exactly, so the spacing carries on over the
            // wall's repeat.
            double x = 12 + i * 25.6, l = rng.range(20, 60);
            cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.9);
            cairo_move_to(cr, x - 5, 34);
            cairo_line_to(cr, x + 5, 34);
            cairo_line_to(cr, x, 34 + l);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        save_wall(w, "Levels/6snowy/wall.jpg");
    }
    {
        Image d(256, 256);
        shade(d, [](double u, double v) {
            // Here the noise varies quickly across and slowly down, so the grain runs vertically
            // along the five planks, whose left edges are dimmed to 0.6.
            double g = fbm(u * 24, v * 2, 24, 2, 4, 921);
            double plank = std::fmod(u * 5, 1.0) < 0.04 ? 0.6 : 1.0;
            return Col((0.45 + 0.15 * g) * plank, (0.3 + 0.1 * g) * plank, (0.2 + 0.06 * g) * plank);
        });
        cairo_t* cr = d.cr;
        cairo_set_source_rgba(cr, 0.9, 0.95, 1.0, 0.85);
        cairo_rectangle(cr, 0, 0, 256, 20);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
        cairo_set_line_width(cr, 12);
        cairo_move_to(cr, 30, 70);
        cairo_line_to(cr, 226, 70);
        cairo_move_to(cr, 30, 190);
        cairo_line_to(cr, 226, 190);
        cairo_stroke(cr);
        door_frame(cr, 256, Col(0.3, 0.2, 0.12), 10);
        save_png(d, "Levels/6snowy/door.png", false);
    }
}

// ---------------------------------------------------------------- streets
void streets()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            double x = mx(u);
            double n = fbm(x * 40, v * 40, 0, 40, 3, 1001);
            double g = 0.25 + 0.1 * n;
            Col c(g, g, g * 1.05);
            // Centre line dashes.
            if (x < 0.015 && std::fmod(v, 0.5) < 0.3) c = Col(0.9, 0.8, 0.2);
            return c;
        });
        save_png(f, "Levels/7streets/floor.png", false);
    }
    {
        Image w(512, 512);
        shade(w, [](double u, double v) {
            int row = (int)(v * 32);
            // Bricks are 32 by 16 pixels, with alternate rows shifted by half a brick; 32 rows is
            // even, so the bond also holds across the repeat.
            double bu = std::fmod(u * 16 + (row % 2) * 0.5, 1.0), bv = std::fmod(v * 32, 1.0);
            double n = fbm(u * 16, v * 32, 16, 32, 2, 1011);
            Col brick(0.55 + 0.12 * n, 0.25 + 0.06 * n, 0.18);
            // The two limits give about the same 1.9-pixel mortar in both directions, since a
            // brick is twice as wide as it is high.
            if (bu < 0.06 || bv < 0.12) brick = Col(0.6, 0.58, 0.55);
            return brick;
        });
        save_wall(w, "Levels/7streets/wall.jpg");
    }
    {
        Image d(256, 256);
        shade(d, [](double, double v) {
            double slat = std::fmod(v * 20, 1.0);
            double g = 0.45 + 0.1 * std::sin(slat * kPi);
            return Col(g * 0.9, g, g * 1.05);
        });
        cairo_set_source_rgb(d.cr, 0.9, 0.3, 0.2);
        text_centered(d.cr, "CLOSED", 128, 140, 40);
        cairo_fill(d.cr);
        door_frame(d.cr, 256, Col(0.2, 0.2, 0.2), 10);
        save_png(d, "Levels/7streets/door.png", false);
    }
}

// ---------------------------------------------------------------- defaults
void defaults()
{
    {
        Image f(512, 512);
        shade(f, [](double u, double v) {
            double x = mx(u);
            // Diamond-plate steel.
            double a = std::fmod(x * 24 + v * 24, 1.0), b = std::fmod(x * 24 - v * 24 + 100, 1.0);
            // Narrow along one diagonal (0.1 either way) and long along the other (0.35), which
            // makes each raised mark a slanted bar.
            double bump = (std::fabs(a - 0.5) < 0.1 && std::fabs(b - 0.5) < 0.35) ? 0.12 : 0.0;
            double g = 0.45 + bump + 0.06 * fbm(x * 8, v * 8, 0, 8, 3, 1101);
            return Col(g, g * 1.02, g * 1.05);
        });
        save_png(f, "Images/floor.png", false);
    }
    {
        Image w(256, 256);
        shade(w, [](double u, double v) {
            double pu = std::fmod(u * 2, 1.0), pv = std::fmod(v * 2, 1.0);
            double g = 0.5 + 0.06 * fbm(u * 8, v * 8, 8, 8, 3, 1111);
            if (pu < 0.02 || pv < 0.02) g *= 0.6;
            return Col(g, g, g * 1.06);
        });
        save_wall(w, "Images/wall.jpg");
    }
    {
        Image d(256, 256);
        d.clear(0.4, 0.42, 0.46);
        cairo_set_source_rgb(d.cr, 0.25, 0.26, 0.3);
        cairo_set_line_width(d.cr, 6);
        cairo_move_to(d.cr, 128, 0);
        cairo_line_to(d.cr, 128, 256);
        cairo_stroke(d.cr);
        door_frame(d.cr, 256, Col(0.2, 0.2, 0.22), 10);
        save_png(d, "Images/door.png", false);
    }
}

void static_image()
{
    Image s(256, 256);
    Rng rng(1201);
    // Cairo may hold pending drawing, so the surface is flushed before its memory is touched and
    // marked dirty afterwards; otherwise cairo might miss the pixels written directly.
    s.flush();
    unsigned char* d = s.data();
    for (int y = 0; y < 256; ++y) {
        // Odd rows are dimmed to 0.8 to suggest the scan lines of a tube.
        double line = (y % 2) ? 0.8 : 1.0;
        for (int x = 0; x < 256; ++x) {
            double g = rng.uni();
            // Squaring pushes the noise towards black, leaving sparse bright specks: a draw of 0.5
            // becomes 0.25.
            g = g * g * line;
            // Rows are found through the stride, because a cairo row may be padded beyond its 4
            // bytes per pixel.
            unsigned char* p = d + y * s.stride() + x * 4;
            p[0] = p[1] = p[2] = (unsigned char)(g * 255);
            p[3] = 255;
        }
    }
    s.mark_dirty();
    save_jpg(s, "Images/static.jpg", 90);
}

} // namespace

// Each function called here builds its own images and uses its own fixed seeds, so they hand
// nothing to one another and no call depends on an earlier one.
void make_stages()
{
    construct();
    biohazard();
    wonderland();
    gamegrid();
    dojo();
    snowy();
    streets();
    defaults();
    static_image();
}
