// Layout helpers shared by the body sheets (heroine, zombies, bosses): cell
// rectangles, the flat gib pieces and the blood cells of their gib rows.
#pragma once
#include "figure.h"
#include "image.h"

constexpr Col kBlood{0.62, 0.03, 0.03, 1};

// Draws a figure seen from above, centred in a cell: gib pieces lying on the
// floor. `scale` maps model units to the cell's drawing units, where the cell
// spans [-0.5, 0.5] on both axes.
void draw_flat_piece(cairo_t* cr, double px, double py, double pw, double ph, const Figure& fig, double scale,
                     double angle);

// A head (or any figure part group) seen from the front at a turn, centred.
void draw_turned_head(cairo_t* cr, double px, double py, double pw, double ph, const Figure& fig,
                      unsigned mask, const V3& centre, double facing, double scale, double half_w,
                      double half_h);

// Red blood splash that fills a cell, with alpha around it.
void draw_blood_cell(cairo_t* cr, double px, double py, double pw, double ph, uint32_t seed);
// Charred ash and soot splash (tinted by the game, so kept light grey-black).
void draw_scorch_cell(cairo_t* cr, double px, double py, double pw, double ph, uint32_t seed);

// Colours of the body parts that the gib pieces show.
struct LimbColours {
    Col top, sleeve, forearm, hands, legs, shins, boots;
};
// A row of pieces at pixel row y of a 512-wide sheet, in the game's order:
// leg, foot, arm, torso chunk, blood, two empty cells, ash. Cells are 64 px.
void draw_piece_row(cairo_t* cr, int y, const LimbColours& c, uint32_t seed, double scale = 1.9);
