// Shots, blasts, pick-ups, floor decals and the head-up display sheet.
#include "groups.h"
#include "image.h"
#include "util.h"

namespace {

double gauss1(double x, double s)
{
    return std::exp(-(x * x) / (2 * s * s));
}

// Adds light to a rectangle of an additive (black-based) sheet; the function
// gives the colour at local pixel coordinates. Pixels outside [x,x+w) x
// [y,y+h) shrunk by the margin stay untouched.
template <class F> void light(Image& img, int x0, int y0, int w, int h, int margin, F f)
{
    img.flush();
    unsigned char* d = img.data();
    for (int y = y0 + margin; y < y0 + h - margin; ++y)
        for (int x = x0 + margin; x < x0 + w - margin; ++x) {
            Col c = clamp01(f(x - x0 + 0.5, y - y0 + 0.5));
            unsigned char* p = d + y * img.stride() + x * 4;
            p[2] = (unsigned char)std::min(255.0, p[2] + c.r * 255);
            p[1] = (unsigned char)std::min(255.0, p[1] + c.g * 255);
            p[0] = (unsigned char)std::min(255.0, p[0] + c.b * 255);
            p[3] = 255;
        }
    img.mark_dirty();
}

void bullets()
{
    Image img(512, 512);
    img.clear(0, 0, 0, 1);
    // Laser strip: a hot core across u with pulses running along v; v wraps.
    light(img, 0, 0, 256, 512, 0, [](double x, double y) {
        double across = (x - 128) / 128;
        double pulse = 0.75 + 0.25 * std::cos(y / 512 * 2 * kPi * 4);
        double core = gauss1(across, 0.08) * pulse;
        double halo = gauss1(across, 0.3) * 0.6 * (0.85 + 0.15 * std::cos(y / 512 * 2 * kPi * 8));
        double edge = std::min(1.0, std::min(x, 256 - x) / 6.0);
        return Col((core + halo) * edge, (core * 0.9 + halo * 0.15) * edge, (core * 0.8 + halo * 0.1) * edge);
    });
    // Armageddon cap: a flare across the beam.
    light(img, 256, 256, 128, 252, 2, [](double x, double y) {
        double k = gauss1((y - 126) / 126, 0.28) * gauss1((x - 64) / 64, 0.45);
        double core = gauss1((y - 126) / 126, 0.07) * gauss1((x - 64) / 64, 0.3);
        return Col(k + core, k * 0.6 + core, k * 0.2 + core);
    });
    // Crosshair: a ring with four ticks and a centre dot.
    light(img, 384, 0, 128, 128, 2, [](double x, double y) {
        double dx = x - 64, dy = y - 64, r = std::sqrt(dx * dx + dy * dy);
        double ring = gauss1(r - 40, 2.2);
        double tick = 0;
        if (std::fabs(dx) < 3 && std::fabs(dy) > 26 && std::fabs(dy) < 58) tick = 1;
        if (std::fabs(dy) < 3 && std::fabs(dx) > 26 && std::fabs(dx) < 58) tick = 1;
        double dot = gauss1(r, 3);
        double k = std::max(ring, std::max(tick, dot));
        return Col(k, k * 0.95, k * 0.9);
    });
    // Flame: a round fireball.
    light(img, 384, 128, 128, 128, 2, [](double x, double y) {
        double dx = (x - 64) / 58, dy = (y - 64) / 58, r = std::sqrt(dx * dx + dy * dy);
        double n = fbm(x / 16, y / 16, 0, 0, 3, 41);
        double k = std::max(0.0, 1 - r * (0.9 + 0.4 * n));
        return Col(std::min(1.0, k * 2.2), k * k * 1.6, k * k * k * 0.9);
    });
    // Slug: a bright blob, u across and v along the shot.
    light(img, 384, 256, 128, 16, 1, [](double x, double y) {
        double k = gauss1((x - 64) / 64, 0.22) * gauss1((y - 8) / 8, 0.35);
        double core = gauss1((x - 64) / 64, 0.08) * gauss1((y - 8) / 8, 0.2);
        return Col(k + core, k * 0.85 + core, k * 0.3 + core);
    });
    // Rail streak: a thin line along u.
    light(img, 384, 320, 128, 64, 2, [](double x, double y) {
        double along = std::min(1.0, std::min(x, 128 - x) / 12);
        double k = gauss1(y - 32, 2.5) * along, h = gauss1(y - 32, 9) * 0.5 * along;
        return Col(k * 0.8 + h * 0.2, k * 0.9 + h * 0.5, k + h);
    });
    // Rail puff: a soft ring of blue energy.
    light(img, 384, 384, 128, 128, 2, [](double x, double y) {
        double dx = x - 64, dy = y - 64, r = std::sqrt(dx * dx + dy * dy);
        double n = fbm(x / 12, y / 12, 0, 0, 3, 43);
        double k = gauss1(r - 34, 14) * (0.6 + 0.5 * n) + gauss1(r, 14) * 0.4;
        return Col(k * 0.45, k * 0.7, k);
    });
    save_jpg(img, "Images/bullets.jpg", 95);
}

void grenade_mine()
{
    Image g(128, 128);
    shade(g, [](double u, double v) {
        double n = fbm(u * 8, v * 8, 8, 8, 4, 51);
        Col c(0.28 + 0.08 * n, 0.33 + 0.08 * n, 0.18 + 0.05 * n);
        // Pineapple segments.
        if (std::fmod(u * 8, 1.0) < 0.1 || std::fmod(v * 6, 1.0) < 0.1) c = c * 0.55;
        return c;
    });
    save_jpg(g, "Images/grenade.jpg", 92);
    Image m(128, 128);
    shade(m, [](double u, double v) {
        double n = fbm(u * 8, v * 8, 8, 8, 4, 53);
        double g = 0.72 + 0.12 * n;
        Col c(g, g, g * 1.02);
        if (std::fmod(u * 4, 1.0) < 0.05 || std::fmod(v * 4, 1.0) < 0.05) c = c * 0.6;
        double ru = std::fmod(u * 4, 1.0) - 0.5, rv = std::fmod(v * 4, 1.0) - 0.5;
        if (ru * ru + rv * rv < 0.012) c = c * 1.15; // rivets
        return c;
    });
    save_jpg(m, "Images/mine.jpg", 92);
}

void fire_smoke()
{
    Image f(256, 256);
    shade(f, [](double u, double v) {
        // Flame tongues: noise stretched along v, wrapping in u.
        double n = fbm(u * 8, v * 4, 8, 4, 5, 61);
        double t = fbm(u * 16 + n * 2, v * 3, 16, 3, 3, 62);
        // Tongues of flame with black gaps between them (black adds nothing).
        double k = std::pow(std::max(0.0, n * 1.7 - 0.78 + 0.5 * t - 0.2), 1.1) * 2.0;
        return Col(std::min(1.0, k * 2.0), k * k * 1.4, k * k * k * 0.6);
    });
    save_jpg(f, "Images/fire.jpg", 92);
    Image s(256, 256);
    shade(s, [](double u, double v) {
        double n = fbm(u * 6, v * 6, 6, 6, 5, 63);
        double k = std::max(0.0, (n - 0.3) * 1.8);
        k = k * k;
        return Col(k * 0.95, k * 0.95, k);
    });
    save_jpg(s, "Images/smoke.jpg", 92);
}

// ---------------------------------------------------------------- pick-ups
// Icons are drawn in a 64 x 64 cell (512-wide sheet), centred on (32, 32).
void icon_shape(cairo_t* cr, int type)
{
    switch (type) {
    case 1: // spread: three slugs fanning out
        for (int i = -1; i <= 1; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 32, 48);
            cairo_rotate(cr, i * 0.45);
            rounded_rect(cr, -4, -36, 8, 20, 4);
            cairo_restore(cr);
        }
        cairo_fill(cr);
        break;
    case 2: // machine gun: a gun with a stream of rounds
        cairo_rectangle(cr, 10, 22, 36, 9);
        cairo_rectangle(cr, 18, 30, 8, 14);
        cairo_rectangle(cr, 30, 30, 6, 10);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            rounded_rect(cr, 46 + i * 5, 24, 3, 5, 1.5);
        }
        cairo_fill(cr);
        break;
    case 3: // rail gun: a long barrel wrapped in coils
        cairo_rectangle(cr, 8, 29, 48, 6);
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            rounded_rect(cr, 14 + i * 9, 22, 5, 20, 2);
        }
        cairo_fill(cr);
        break;
    case 4: // mine pack: a spiked mine
        ellipse(cr, 32, 34, 14, 14);
        cairo_fill(cr);
        cairo_set_line_width(cr, 4);
        for (int i = 0; i < 8; ++i) {
            double a = i * kPi / 4;
            cairo_move_to(cr, 32 + 14 * std::cos(a), 34 + 14 * std::sin(a));
            cairo_line_to(cr, 32 + 22 * std::cos(a), 34 + 22 * std::sin(a));
        }
        cairo_stroke(cr);
        break;
    case 5: // flamethrower: a flame
        cairo_move_to(cr, 32, 6);
        cairo_curve_to(cr, 44, 20, 52, 30, 46, 44);
        cairo_curve_to(cr, 42, 56, 22, 56, 18, 44);
        cairo_curve_to(cr, 14, 32, 26, 26, 24, 14);
        cairo_curve_to(cr, 30, 20, 32, 14, 32, 6);
        cairo_fill(cr);
        break;
    case 6: // laser: a lightning beam
        cairo_move_to(cr, 38, 6);
        cairo_line_to(cr, 18, 34);
        cairo_line_to(cr, 30, 34);
        cairo_line_to(cr, 24, 58);
        cairo_line_to(cr, 46, 26);
        cairo_line_to(cr, 34, 26);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case 7: // armageddon: a skull
        ellipse(cr, 32, 27, 17, 16);
        rounded_rect(cr, 22, 36, 20, 14, 4);
        cairo_fill(cr);
        break;
    case 8: // extra life: a heart
        cairo_move_to(cr, 32, 54);
        cairo_curve_to(cr, 6, 36, 8, 12, 22, 12);
        cairo_curve_to(cr, 28, 12, 32, 18, 32, 22);
        cairo_curve_to(cr, 32, 18, 36, 12, 42, 12);
        cairo_curve_to(cr, 56, 12, 58, 36, 32, 54);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
}

void powerups()
{
    Image img(512, 512);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    const Col colours[9] = {{},
                            {0.3, 0.6, 1},
                            {1, 0.8, 0.2},
                            {0.4, 0.9, 1},
                            {0.9, 0.3, 0.3},
                            {1, 0.5, 0.1},
                            {1, 0.2, 0.3},
                            {0.8, 0.3, 1},
                            {0.3, 0.95, 0.4}};
    for (int t = 1; t <= 8; ++t) {
        for (int b = 0; b < 2; ++b) {
            double x = (t - 1) * 64, y = b * 64;
            cairo_save(cr);
            cairo_rectangle(cr, x + 2, y + 2, 60, 60);
            cairo_clip(cr);
            cairo_translate(cr, x, y);
            // Badge: dark in state A, the icon's colour in state B.
            Col badge = b == 0 ? Col(0.08, 0.08, 0.1, 0.9) : colours[t];
            Col ring = b == 0 ? colours[t] : Col(1, 1, 1);
            ellipse(cr, 32, 32, 28, 28);
            set_col(cr, badge);
            cairo_fill_preserve(cr);
            set_col(cr, ring);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, 32, 32);
            cairo_scale(cr, 0.72, 0.72);
            cairo_translate(cr, -32, -32);
            set_col(cr, b == 0 ? colours[t] : Col(1, 1, 1));
            icon_shape(cr, t);
            if (t == 7) { // skull's eyes
                set_col(cr, badge);
                ellipse(cr, 25, 27, 5, 6);
                ellipse(cr, 39, 27, 5, 6);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            cairo_restore(cr);
        }
    }
    save_png(img, "Images/powerups.png", true);
}

void decals()
{
    Image img(256, 256);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    Rng rng(71);
    // Scorch mark: soft black burn with a jagged starburst.
    cairo_save(cr);
    cairo_rectangle(cr, 2, 2, 124, 124);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 0, 64, 64, 60);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.04, 0.03, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.08, 0.06, 0.05, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.08, 0.06, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    jagged_star(cr, rng, 64, 64, 18, 56, 14);
    cairo_set_source_rgba(cr, 0.02, 0.02, 0.02, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    // Blood splat.
    cairo_save(cr);
    cairo_rectangle(cr, 130, 2, 124, 124);
    cairo_clip(cr);
    splat(cr, rng, 192, 64, 40, 12, Col(0.45, 0.02, 0.02, 0.95));
    splat(cr, rng, 192, 64, 28, 6, Col(0.6, 0.03, 0.03, 0.95));
    cairo_restore(cr);
    save_png(img, "Images/decals.png", true);
}

void hud()
{
    Image img(256, 256);
    img.clear(0, 0, 0, 0);
    cairo_t* cr = img.cr;
    // Grenade charge fill (x 0-63, y 0-63): a solid grenade shape.
    auto grenade = [&](double ox, double oy) {
        ellipse(cr, ox + 32, oy + 37, 19, 22);
        rounded_rect(cr, ox + 24, oy + 6, 16, 12, 3);
    };
    grenade(0, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 60, 0, 4);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.7, 0.7, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Grenade frame (x 64-127): the same outline and a square border.
    grenade(64, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rounded_rect(cr, 67, 3, 58, 58, 8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Carnage fill (y 128-191): a bar with diagonal hatching.
    cairo_save(cr);
    cairo_rectangle(cr, 2, 130, 252, 60);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_rectangle(cr, 2, 134, 252, 52);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    for (int x = -60; x < 260; x += 16) {
        cairo_move_to(cr, x, 186);
        cairo_line_to(cr, x + 8, 186);
        cairo_line_to(cr, x + 60, 134);
        cairo_line_to(cr, x + 52, 134);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // Carnage frame (y 192-255): a border with five notches and a label.
    rounded_rect(cr, 4, 196, 248, 56, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, 4 + i * 49.6, 240);
        cairo_line_to(cr, 4 + i * 49.6, 252);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    text_centered(cr, "CARNAGE", 128, 214, 14);
    cairo_fill(cr);
    save_png(img, "Images/hud.png", true);
}

} // namespace

void make_effects()
{
    bullets();
    grenade_mine();
    fire_smoke();
    powerups();
    decals();
    hud();
}
