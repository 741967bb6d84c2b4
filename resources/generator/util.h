// Small shared pieces: a seeded random source, tileable noise, colours and
// the cairo shapes that many pictures use.
#pragma once
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <string>

constexpr double kPi = 3.14159265358979323846;

// Fixed-seed generator so that every run draws the same pictures.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next()
    {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    }
    double uni() { return (next() >> 11) * (1.0 / 9007199254740992.0); } // [0,1)
    double range(double a, double b) { return a + (b - a) * uni(); }
    int irange(int a, int b) { return a + (int)(uni() * (b - a + 1)); } // [a,b]
    double gauss()
    {
        double u = uni() + 1e-12, v = uni();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * v);
    }
};

// Value noise on an integer lattice that wraps with the given periods, so a
// texture made from it tiles. fbm sums octaves (periods double each octave).
double noise2(double x, double y, int px, int py, uint32_t seed);
double fbm(double x, double y, int px, int py, int octaves, uint32_t seed, double gain = 0.5);

struct Col {
    double r, g, b, a;
    constexpr Col(double r_ = 0, double g_ = 0, double b_ = 0, double a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    Col operator*(double k) const { return {r * k, g * k, b * k, a}; }
    Col with_a(double na) const { return {r, g, b, na}; }
};
Col mix(const Col& a, const Col& b, double t);
Col hex(uint32_t rgb, double a = 1.0);
Col clamp01(const Col& c);
void set_col(cairo_t* cr, const Col& c);

// Shapes.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Text with a Debian font through cairo's simple text API.
void text_at(cairo_t* cr, const std::string& s, double x, double y, double size,
             const char* family = "DejaVu Sans", bool bold = true, bool italic = false);
// Text centred on x; returns its width.
double text_centered(cairo_t* cr, const std::string& s, double cx, double y, double size,
                     const char* family = "DejaVu Sans", bool bold = true, bool italic = false);
// Text squeezed or stretched into a box of the given width.
void text_fit(cairo_t* cr, const std::string& s, double x, double y, double width, double size,
              const char* family = "DejaVu Sans", bool bold = true);

// A splash of liquid: a central blob with droplets and streaks around it.
void splat(cairo_t* cr, Rng& rng, double cx, double cy, double radius, int drops, const Col& c);
// Jagged star-like polygon (scorch marks, explosions, cracks).
void jagged_star(cairo_t* cr, Rng& rng, double cx, double cy, double r_in, double r_out, int points);

struct Image;
// Fill every pixel from a function of (u, v) in [0,1): u right, v down.
// The result is opaque unless the function returns alpha.
void shade_pixels(Image& img, Col (*fn)(double u, double v, void* ctx), void* ctx);
template <class F> void shade(Image& img, F f)
{
    shade_pixels(
        img, [](double u, double v, void* c) { return (*static_cast<F*>(c))(u, v); }, &f);
}
