/*
 * Builds the raw material for drawn textures: repeatable noise, colour arithmetic, cairo outlines
 * and a per-pixel fill. The outline and text helpers only leave a path on the context, so the
 * caller chooses the colour and then fills or strokes it; splat is the exception and paints as it
 * goes. Random shapes draw from the caller's Rng, so the order of calls decides the picture.
 */
#include "util.h"

#include <algorithm>

static double hash2(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative lattice coordinates hash as predictably
    // as positive ones.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are divided by their own maximum, so both 0 and exactly 1 can come out.
    return (h & 0xffffff) / double(0xffffff);
}

static int wrap(int v, int p)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 with period
    // 8 gives -1, then 7. A period of zero or less turns wrapping off.
    return p > 0 ? ((v % p) + p) % p : v;
}

double noise2(double x, double y, int px, int py, uint32_t seed)
{
    int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
    double fx = x - x0, fy = y - y0;
    // Smoothstep weights have zero slope at 0 and 1, which hides creases along the lattice lines;
    // 0.25 becomes 0.15625.
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    double a = hash2(wrap(x0, px), wrap(y0, py), seed);
    // The neighbour is wrapped after adding one, so with period 8 the cell at 7 blends towards
    // column 0 and the edges meet.
    double b = hash2(wrap(x0 + 1, px), wrap(y0, py), seed);
    double c = hash2(wrap(x0, px), wrap(y0 + 1, py), seed);
    double d = hash2(wrap(x0 + 1, px), wrap(y0 + 1, py), seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Dividing by the summed amplitudes keeps the result in 0 to 1 for a non-negative gain: three
// octaves at gain 0.5 are divided by 1.75. At least one octave is needed, or the divisor is zero.
double fbm(double x, double y, int px, int py, int octaves, uint32_t seed, double gain)
{
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise2(x, y, px, py, seed + o * 131);
        norm += amp;
        amp *= gain;
        x *= 2;
        y *= 2;
        // Periods grow with the coordinates, so each octave repeats over the same original width.
        px *= 2;
        py *= 2;
    }
    return sum / norm;
}

Col mix(const Col& a, const Col& b, double t)
{
    // t is not limited here, so values outside 0 to 1 extrapolate; set_col and shade_pixels clamp
    // later.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Col hex(uint32_t rgb, double a)
{
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}

Col clamp01(const Col& c)
{
    auto f = [](double v) { return std::min(1.0, std::max(0.0, v)); };
    return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

void set_col(cairo_t* cr, const Col& c)
{
    Col k = clamp01(c);
    cairo_set_source_rgba(cr, k.r, k.g, k.b, k.a);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // A radius over half the shorter side would make the corners overlap; a 10 x 4 box asked for 5
    // gets 2.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo_arc would first draw a line from the current point. The
    // straight sides below rely on that same joining line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale cannot be inverted and would put the cairo context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Cairo's saved state does not include the path, so the ellipse survives while a later stroke
    // keeps an unscaled pen.
    cairo_restore(cr);
}

static void select_font(cairo_t* cr, const char* family, bool bold, bool italic, double size)
{
    cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void text_at(cairo_t* cr, const std::string& s, double x, double y, double size, const char* family,
             bool bold, bool italic)
{
    select_font(cr, family, bold, italic, size);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
}

double text_centered(cairo_t* cr, const std::string& s, double cx, double y, double size, const char* family,
                     bool bold, bool italic)
{
    select_font(cr, family, bold, italic, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centring uses the advance, not the inked area, and y is the baseline.
    cairo_move_to(cr, cx - e.x_advance / 2, y);
    cairo_text_path(cr, s.c_str());
    return e.x_advance;
}

void text_fit(cairo_t* cr, const std::string& s, double x, double y, double width, double size,
              const char* family, bool bold)
{
    select_font(cr, family, bold, false, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Only the width is scaled, so an advance of 100 in a box of 200 doubles it. The floor of 1
    // avoids dividing by zero for an empty string.
    cairo_scale(cr, width / std::max(1.0, e.x_advance), 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, s.c_str());
    cairo_restore(cr);
}

void splat(cairo_t* cr, Rng& rng, double cx, double cy, double radius, int drops, const Col& c)
{
    set_col(cr, c);
    // Core: a lumpy disc.
    int n = 18;
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {
        double a = 2 * kPi * i / n;
        double r = radius * (0.55 + 0.25 * rng.uni());
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    // Streaks flung outward, each ending in a droplet.
    for (int i = 0; i < drops; ++i) {
        double a = rng.range(0, 2 * kPi);
        // Streaks start at 0.4 of the radius, inside the core's smallest 0.55, so they join it
        // without a gap.
        double d0 = radius * 0.4, d1 = radius * rng.range(0.8, 1.35);
        double wdt = radius * rng.range(0.06, 0.16);
        double x0 = cx + d0 * std::cos(a), y0 = cy + d0 * std::sin(a);
        double x1 = cx + d1 * std::cos(a), y1 = cy + d1 * std::sin(a);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, wdt);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
        ellipse(cr, x1, y1, wdt * 0.9, wdt * 0.9);
        cairo_fill(cr);
        if (rng.uni() < 0.6) {
            double d2 = d1 + radius * rng.range(0.08, 0.25);
            ellipse(cr, cx + d2 * std::cos(a), cy + d2 * std::sin(a), wdt * 0.5, wdt * 0.5);
            cairo_fill(cr);
        }
    }
}

void jagged_star(cairo_t* cr, Rng& rng, double cx, double cy, double r_in, double r_out, int points)
{
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Neighbours can drift 0.2 radians closer, so the corners are sure to stay in angular
        // order only up to 15 points.
        double a = kPi * i / points + rng.range(-0.1, 0.1);
        double r = (i % 2 == 0) ? r_out * rng.range(0.7, 1.0) : r_in * rng.range(0.8, 1.1);
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

#include "image.h"

void shade_pixels(Image& img, Col (*fn)(double, double, void*), void* ctx)
{
    // Pixels are written behind cairo's back, which requires a flush before and mark_dirty after.
    img.flush();
    unsigned char* d = img.data();
    int s = img.stride();
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            // Sampling at pixel centres keeps u and v off 0 and 1; a width of 4 gives 0.125 to
            // 0.875.
            Col c = clamp01(fn((x + 0.5) / img.w, (y + 0.5) / img.h, ctx));
            unsigned char* p = d + y * s + x * 4;
            // Colours are premultiplied and stored blue first, cairo's ARGB32 layout on
            // little-endian machines. Full red at alpha 0.5 stores 128 in both red and alpha.
            p[3] = (unsigned char)std::lround(c.a * 255);
            p[2] = (unsigned char)std::lround(c.r * c.a * 255);
            p[1] = (unsigned char)std::lround(c.g * c.a * 255);
            p[0] = (unsigned char)std::lround(c.b * c.a * 255);
        }
    }
    img.mark_dirty();
}
