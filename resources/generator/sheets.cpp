/*
 * Paints single cells of a sheet onto a cairo surface and assembles one row of gib cells. A Figure
 * is drawn by render_figure between begin_cell and end_cell, with a FigureView saying how it is
 * turned, tilted, scaled and shifted. The splash cells bypass figures and paint straight in pixel
 * coordinates under their own clip. draw_piece_row ties these together: it builds four small
 * figures from the limb colours, passes them to draw_flat_piece, then adds the two splashes with
 * seeds derived from its own.
 */
#include "humanoid.h"
#include "sheets.h"

void draw_flat_piece(cairo_t* cr, double px, double py, double pw, double ph, const Figure& fig, double scale,
                     double angle)
{
    begin_cell(cr, px, py, pw, ph, -0.5, 0.5, -0.5, 0.5);
    FigureView v;
    v.facing = angle;
    // In radians, so about 72 degrees: lengths along the floor keep sin(1.25) = 0.95 of their size
    // and heights shrink to cos(1.25) = 0.32.
    v.tilt = 1.25;
    v.scale = scale;
    render_figure(cr, fig, v, ~0u);
    end_cell(cr);
}

void draw_turned_head(cairo_t* cr, double px, double py, double pw, double ph, const Figure& fig,
                      unsigned mask, const V3& centre, double facing, double scale, double half_w,
                      double half_h)
{
    begin_cell(cr, px, py, pw, ph, -half_w, half_w, -half_h, half_h);
    FigureView v;
    v.facing = facing;
    v.tilt = 0.35;
    v.scale = scale;
    // Put the model point `centre` at the cell's middle.
    V3 fwd(std::cos(facing), std::sin(facing), 0), right(std::sin(facing), -std::cos(facing), 0);
    // Turns centre into view axes: w.x runs across the cell, w.y is depth and w.z height. With
    // facing at pi/2 the point comes out unchanged.
    V3 w = right * centre.x + fwd * centre.y + V3(0, 0, centre.z);
    // Shifts the view by minus the projected point. The tilt must be set before this, and the
    // formula has to match the projection in render_figure, or the head drifts off centre. For
    // facing pi/2, centre (0, 0, 1) and scale 2 the shift is 0 across and -1.88 in height.
    v.ox = -scale * w.x;
    v.oy = -scale * (w.z * std::cos(v.tilt) + w.y * std::sin(v.tilt));
    render_figure(cr, fig, v, mask);
    end_cell(cr);
}

void draw_blood_cell(cairo_t* cr, double px, double py, double pw, double ph, uint32_t seed)
{
    Rng rng(seed);
    cairo_save(cr);
    // Leaves a 2 pixel margin on each side, 60 by 60 in a 64 pixel cell, so stray drops can't
    // reach a neighbour. The clip lasts until cairo_restore.
    cairo_rectangle(cr, px + 2, py + 2, pw - 4, ph - 4);
    cairo_clip(cr);
    double cx = px + pw / 2, cy = py + ph / 2, r = std::min(pw, ph) * 0.3;
    splat(cr, rng, cx, cy, r, 9, kBlood * 0.8);
    splat(cr, rng, cx, cy, r * 0.75, 5, kBlood);
    // A wet highlight.
    cairo_set_source_rgba(cr, 1, 0.5, 0.5, 0.35);
    ellipse(cr, cx - r * 0.2, cy - r * 0.25, r * 0.2, r * 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw_scorch_cell(cairo_t* cr, double px, double py, double pw, double ph, uint32_t seed)
{
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, px + 2, py + 2, pw - 4, ph - 4);
    cairo_clip(cr);
    double cx = px + pw / 2, cy = py + ph / 2, r = std::min(pw, ph) * 0.3;
    splat(cr, rng, cx, cy, r, 8, Col(0.35, 0.33, 0.31, 0.9));
    splat(cr, rng, cx, cy, r * 0.6, 4, Col(0.12, 0.11, 0.1, 0.95));
    for (int i = 0; i < 12; ++i) { // glowing embers
        // The distance is uniform rather than area-weighted, so embers crowd towards the middle.
        // They stay within 0.8 of r, about 15 pixels in a 64 pixel cell.
        double a = rng.range(0, 2 * kPi), d = rng.range(0, r * 0.8);
        cairo_set_source_rgba(cr, 0.95, 0.6, 0.3, 0.8);
        ellipse(cr, cx + d * std::cos(a), cy + d * std::sin(a), 0.8, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void draw_piece_row(cairo_t* cr, int y, const LimbColours& c, uint32_t seed, double s)
{
    const int C = 64;
    { // leg
        Figure f;
        add_leg(f, V3(-0.2, 0, 0.05), V3(0.02, 0.02, 0.05), V3(0.2, 0, 0.05), V3(0.22, 0.08, 0.05), c.legs,
                c.shins, c.boots, 0.047, 0.036, 1);
        // Caps the cut end. The ball reaches x = -0.26, which at the default scale of 1.9 is
        // 0.494, just inside the half cell of 0.5.
        f.ball(V3(-0.22, 0, 0.05), 0.04, kBlood, 1, -0.02);
        draw_flat_piece(cr, 0, y, C, C, f, s, 0.4);
    }
    { // foot
        Figure f;
        f.capsule(V3(-0.05, 0, 0.05), V3(0.07, 0, 0.05), 0.04, 0.036, c.shins, 1);
        f.capsule(V3(0.06, 0, 0.05), V3(0.08, 0.1, 0.05), 0.04, 0.033, c.boots, 1, -0.01);
        f.ball(V3(-0.07, 0, 0.05), 0.033, kBlood, 1, -0.02);
        draw_flat_piece(cr, C, y, C, C, f, s * 1.3, 1.0);
    }
    { // arm
        Figure f;
        add_arm(f, V3(-0.16, 0, 0.05), V3(0.0, 0.04, 0.05), V3(0.15, 0.0, 0.05), c.sleeve, c.forearm, c.hands,
                0.033, 0.027, 1);
        f.ball(V3(-0.17, 0, 0.05), 0.03, kBlood, 1, -0.02);
        draw_flat_piece(cr, 2 * C, y, C, C, f, s * 1.1, -0.3);
    }
    { // torso chunk with ribs showing
        Figure f;
        f.capsule(V3(-0.08, 0, 0.05), V3(0.08, 0, 0.05), 0.085, 0.075, c.top, 1);
        f.ball(V3(-0.06, 0.0, 0.09), 0.06, kBlood, 1, -0.02);
        // Ribs sit at x = -0.1, -0.065 and -0.03. Their height of 0.16 puts them above the blood
        // ball, whose top is at 0.15.
        for (int r = 0; r < 3; ++r)
            f.stroke(V3(-0.1 + r * 0.035, -0.045, 0.16), V3(-0.1 + r * 0.035, 0.045, 0.16), V3(0, 0, 1),
                     0.012, Col(0.95, 0.9, 0.85), 1, -0.03);
        draw_flat_piece(cr, 3 * C, y, C, C, f, s, 0.7);
    }
    // Multiplying by 7 keeps neighbouring rows from sharing a splash: seed 1 gives 8 and 9, seed 2
    // gives 15 and 16.
    draw_blood_cell(cr, 4 * C, y, C, C, seed * 7 + 1);
    draw_scorch_cell(cr, 7 * C, y, C, C, seed * 7 + 2);
}
