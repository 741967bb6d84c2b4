// A tiny painter's-algorithm renderer for cartoon figures built from 3D parts
// (capsules, balls, cones, boxes and surface marks). One model, turned to any
// facing and drawn with cairo, gives all eight views of a character with the
// same proportions, colours and face.
#pragma once
#include <cairo.h>

#include <vector>

#include "util.h"

struct V3 {
    double x = 0, y = 0, z = 0;
    V3() = default;
    constexpr V3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const V3& o) const { return x * o.x + y * o.y + z * o.z; }
    V3 cross(const V3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double len() const { return std::sqrt(dot(*this)); }
    V3 norm() const
    {
        double l = len();
        return l > 0 ? *this * (1 / l) : *this;
    }
};

// Model coordinates: x = the figure's right, y = forward, z = up.
// Helpers for posing limbs: a point at distance len from p, swung by angle
// (radians) forward from straight down, in the plane that holds the up axis
// and the forward axis, optionally splayed sideways.
V3 limb(const V3& p, double len, double forward_angle, double side_angle = 0);

enum class PartKind { Capsule, Ball, Cone, Box, Mark, Stroke };

struct Part {
    PartKind kind;
    V3 a, b; // ends (capsule, cone, stroke) or centre (ball, box, mark)
    double ra = 0, rb = 0;
    V3 ax, ay, az; // box half-axes; mark normal in ax
    Col col;
    unsigned group = 1;
    double bias = 0; // added to the depth: negative draws later (nearer)
    bool outline = true;
    bool flat = false; // emissive, no shading
};

struct Figure {
    std::vector<Part> parts;
    Col outline_col{0.10, 0.07, 0.07, 1};
    double outline_w = 0.012; // in drawing units
    double shadow = 0.62;     // how dark the shaded side of a part gets

    Part& capsule(V3 a, V3 b, double ra, double rb, Col c, unsigned group, double bias = 0);
    Part& ball(V3 c, double r, Col col, unsigned group, double bias = 0);
    Part& cone(V3 a, V3 b, double ra, double rb, Col c, unsigned group, double bias = 0);
    Part& box(V3 c, V3 hx, V3 hy, V3 hz, Col col, unsigned group, double bias = 0);
    // A flat disc mark on a surface with outward normal n (eyes, buttons).
    Part& mark(V3 p, V3 n, double r, Col col, unsigned group, double bias = -0.002);
    // A drawn line on a surface facing n (mouths, stripes).
    Part& stroke(V3 a, V3 b, V3 n, double width, Col col, unsigned group, double bias = -0.002);
    void append(const Figure& o);
};

struct FigureView {
    double facing = 0;     // radians: the figure's forward direction in the world plane
    double tilt = 0.35;    // how far the viewer looks down, radians
    double scale = 1.0;    // model units to drawing units
    double ox = 0, oy = 0; // drawing position of the model origin (y up)
};

// Eight-way facing index d (0 toward the viewer, 2 to the right, 4 away,
// 6 to the left) as a world angle.
double facing_angle(int d);

// Draws the parts whose group matches the mask. The caller's cairo matrix
// maps drawing units (y up) to pixels.
void render_figure(cairo_t* cr, const Figure& fig, const FigureView& view, unsigned mask);

// Maps drawing units (x right, y up) onto a pixel rectangle of a sheet: the
// unit box [x0,x1] x [y0,y1] fills the cell [px,px+pw] x [py,py+ph], and
// clips to the cell shrunk by the margin so the cell's edge stays empty.
void begin_cell(cairo_t* cr, double px, double py, double pw, double ph, double x0, double x1, double y0,
                double y1, double margin_px = 2);
void end_cell(cairo_t* cr);
