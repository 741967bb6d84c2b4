// The bitmap font: an 8 x 8 grid of glyph cells, white on transparent, so the
// game can tint it and draw it additively or with alpha blending.
#include <string>

#include "groups.h"
#include "image.h"
#include "util.h"

namespace {

constexpr int kSize = 512;
constexpr int kCell = kSize / 8;

// The character drawn in each cell; 0 leaves the cell empty.
char glyph_for_cell(int cell)
{
    if (cell <= 9) return char('0' + cell);
    if (cell >= 16 && cell <= 41) return char('A' + cell - 16);
    if (cell >= 42 && cell <= 56) return char('!' + cell - 42);
    if (cell >= 57 && cell <= 63) return char(':' + cell - 57);
    return 0;
}

void draw_glyph(cairo_t* cr, char ch, int cx, int cy)
{
    std::string s(1, ch);
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Capitals about 48 px tall on a baseline 10 px above the cell's foot.
    const double size = 66;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double max_w = kCell - 8;
    double stretch = 1.3;
    if (e.width * stretch > max_w) stretch = max_w / e.width;
    const double baseline = cy + kCell - 10;
    double ink_cx = e.x_bearing + e.width / 2;
    cairo_translate(cr, cx + kCell / 2.0, baseline);
    cairo_scale(cr, stretch, 1.0);
    cairo_move_to(cr, -ink_cx, 0);
    cairo_text_path(cr, s.c_str());
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill_preserve(cr);
    // A hair of extra weight keeps strokes from vanishing when drawn small.
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Cell 10 is the head-up display's life icon: a small bust of the heroine.
void draw_life_icon(cairo_t* cr, int cx, int cy)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    ellipse(cr, 32, 22, 13, 14); // head
    cairo_fill(cr);
    cairo_move_to(cr, 19, 20); // ponytail sweeping right
    cairo_curve_to(cr, 30, 2, 50, 6, 54, 30);
    cairo_curve_to(cr, 50, 24, 46, 18, 40, 16);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 8, 60); // shoulders
    cairo_curve_to(cr, 10, 42, 20, 38, 32, 38);
    cairo_curve_to(cr, 44, 38, 54, 42, 56, 60);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void make_font()
{
    Image img(kSize, kSize);
    img.clear(0, 0, 0, 0);
    for (int cell = 0; cell < 64; ++cell) {
        int cx = (cell % 8) * kCell, cy = (cell / 8) * kCell;
        cairo_save(img.cr);
        cairo_rectangle(img.cr, cx + 2, cy + 2, kCell - 4, kCell - 4);
        cairo_clip(img.cr);
        if (cell == 10)
            draw_life_icon(img.cr, cx, cy);
        else if (char ch = glyph_for_cell(cell))
            draw_glyph(img.cr, ch, cx, cy);
        cairo_restore(img.cr);
    }
    save_png(img, "Images/font.png", true);
}
