/*
 * Turns a list of 3D parts into a flat cairo drawing. The builder methods append to Figure::parts
 * in call order; render_figure then picks parts by group, gives each a single depth, sorts them
 * furthest first and has draw_part project and paint them through one Projector. The projection is
 * parallel, so a part keeps its size at any depth. Nothing is hidden per pixel: later paint simply
 * covers earlier paint, so sort depth, bias and order of adding decide what shows. Drawing code
 * here takes y as up, which begin_cell sets up for a pixel sheet and end_cell undoes.
 */
#include "figure.h"

#include <algorithm>

// With both angles 0 the direction is (0, 0, -1), straight down; fa = pi/2 gives (0, 1, 0),
// straight forward. Splay shrinks the other two components by cos(sa), so the direction keeps
// length 1 and the limb keeps its length.
V3 limb(const V3& p, double len, double fa, double sa)
{
    // Down is -z; swing forward toward +y, splay toward +x.
    V3 d(std::sin(sa), std::sin(fa) * std::cos(sa), -std::cos(fa) * std::cos(sa));
    return p + d.norm() * len;
}

// Every part shares its colour, its drawing group and its depth bias.
static Part make_part(PartKind kind, Col col, unsigned group, double bias)
{
    Part p;
    p.kind = kind;
    p.col = col;
    p.group = group;
    p.bias = bias;
    return p;
}

// The returned reference points into the parts vector, so it holds only until the next part is
// added, which may move the storage. Set extra fields such as flat or outline on it straight away.
// The same goes for the other builders.
Part& Figure::capsule(V3 a, V3 b, double ra, double rb, Col c, unsigned group, double bias)
{
    Part p = make_part(PartKind::Capsule, c, group, bias);
    p.a = a;
    p.b = b;
    p.ra = ra;
    p.rb = rb;
    parts.push_back(p);
    return parts.back();
}
Part& Figure::ball(V3 c, double r, Col col, unsigned group, double bias)
{
    Part p = make_part(PartKind::Ball, col, group, bias);
    p.a = c;
    p.ra = r;
    parts.push_back(p);
    return parts.back();
}
Part& Figure::cone(V3 a, V3 b, double ra, double rb, Col c, unsigned group, double bias)
{
    Part p = make_part(PartKind::Cone, c, group, bias);
    p.a = a;
    p.b = b;
    p.ra = ra;
    p.rb = rb;
    parts.push_back(p);
    return parts.back();
}
// hx, hy and hz are half-axes from the centre, so the box is twice as long each way. Keep them
// perpendicular and non-zero: draw_part uses each one's direction as a face normal.
Part& Figure::box(V3 c, V3 hx, V3 hy, V3 hz, Col col, unsigned group, double bias)
{
    Part p = make_part(PartKind::Box, col, group, bias);
    p.a = c;
    p.ax = hx;
    p.ay = hy;
    p.az = hz;
    parts.push_back(p);
    return parts.back();
}
Part& Figure::mark(V3 pt, V3 n, double r, Col col, unsigned group, double bias)
{
    Part p = make_part(PartKind::Mark, col, group, bias);
    p.a = pt;
    // Unit length matters: draw_part reads the normal's depth as a cosine, for both the visibility
    // test and the squash.
    p.ax = n.norm();
    p.ra = r;
    p.outline = false;
    parts.push_back(p);
    return parts.back();
}
Part& Figure::stroke(V3 a, V3 b, V3 n, double width, Col col, unsigned group, double bias)
{
    Part p = make_part(PartKind::Stroke, col, group, bias);
    p.a = a;
    p.b = b;
    p.ax = n.norm();
    // For a stroke, ra holds the full line width, not a half-width.
    p.ra = width;
    p.outline = false;
    parts.push_back(p);
    return parts.back();
}
void Figure::append(const Figure& o)
{
    // Only parts are copied; this figure keeps its own outline and shadow settings. o must be a
    // different figure, since a vector may not insert a range of itself.
    parts.insert(parts.end(), o.parts.begin(), o.parts.end());
}

double facing_angle(int d)
{
    // World y points away from the viewer, so d = 0 gives 270 degrees and forward (0, -1); d = 2
    // gives 360 degrees, forward (1, 0), to the right.
    return (270.0 + 45.0 * d) * kPi / 180.0;
}

namespace {

struct P2 {
    double x, y;
};

// Holds one view: a turn about the vertical axis, then a tilt of the viewer. Screen x, screen y
// and depth are perpendicular unit axes, so a unit direction stays unit length across the three.
struct Projector {
    V3 fwd, right;
    double ct, st, scale, ox, oy;
    explicit Projector(const FigureView& v)
    {
        fwd = V3(std::cos(v.facing), std::sin(v.facing), 0);
        right = V3(std::sin(v.facing), -std::cos(v.facing), 0);
        ct = std::cos(v.tilt);
        st = std::sin(v.tilt);
        scale = v.scale;
        ox = v.ox;
        oy = v.oy;
    }
    V3 world(const V3& m) const { return right * m.x + fwd * m.y + V3(0, 0, m.z); }
    // World has no translation, the offset being added in screen(), so directions can share it.
    V3 wdir(const V3& m) const { return world(m); }
    // Scale and offset are applied here and nowhere else in the projection. A model radius used
    // around a projected point must therefore be multiplied by scale separately.
    P2 screen(const V3& m) const
    {
        V3 w = world(m);
        return {ox + scale * w.x, oy + scale * (w.z * ct + w.y * st)};
    }
    // Larger means further from the viewer. The value stays in model units, which is why bias is
    // in model units too.
    double depth(const V3& m) const
    {
        V3 w = world(m);
        return w.y * ct - w.z * st;
    }
    // Screen direction and depth of a model direction.
    void dir(const V3& m, double& sx, double& sy, double& d) const
    {
        V3 w = wdir(m);
        sx = w.x;
        sy = w.z * ct + w.y * st;
        d = w.y * ct - w.z * st;
    }
};

// Positive when o, a, b turn left with y up, negative for a right turn, zero when they lie on one
// line.
double cross2(const P2& o, const P2& a, const P2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain: after sorting by x, the first pass builds the lower edge left to right and the
// second the upper edge back. Popping on <= 0 also drops duplicates and points along an edge.
std::vector<P2> hull(std::vector<P2> pts)
{
    std::sort(pts.begin(), pts.end(),
              [](const P2& a, const P2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<P2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(h[k - 2], h[k - 1], pts[i]) <= 0) k--;
        h[k++] = pts[i];
    }
    // t keeps the rightmost point, shared by both chains, from being popped.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(h[k - 2], h[k - 1], pts[i - 1]) <= 0) k--;
        h[k++] = pts[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped.
    h.resize(k - 1);
    return h;
}

void poly_path(cairo_t* cr, const std::vector<P2>& p)
{
    cairo_new_path(cr);
    for (size_t i = 0; i < p.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, p[i].x, p[i].y);
        else
            cairo_line_to(cr, p[i].x, p[i].y);
    }
    cairo_close_path(cr);
}

void circle_pts(std::vector<P2>& out, P2 c, double r)
{
    for (int i = 0; i < 20; ++i) {
        double a = 2 * kPi * i / 20;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

// Points of a disc of radius r around the model axis at centre m.
void disc_pts(std::vector<P2>& out, const Projector& pr, V3 m, V3 axis, double r, double scale)
{
    (void)scale;
    V3 a = axis.norm();
    // The helper vector must not be parallel to the axis, or the cross product is zero and the
    // disc collapses to a point. A nearly vertical axis therefore switches to x.
    V3 t = std::fabs(a.z) < 0.9 ? V3(0, 0, 1) : V3(1, 0, 0);
    V3 u = a.cross(t).norm(), v = a.cross(u).norm();
    for (int i = 0; i < 24; ++i) {
        double ang = 2 * kPi * i / 24;
        out.push_back(pr.screen(m + u * (r * std::cos(ang)) + v * (r * std::sin(ang))));
    }
}

// Shading across a shape: lit from the upper left.
void shade_linear(cairo_t* cr, const Col& c, P2 centre, double half, bool flat, double shadow)
{
    if (flat) {
        set_col(cr, c);
        return;
    }
    double lx = -0.55, ly = 0.83;
    cairo_pattern_t* g = cairo_pattern_create_linear(centre.x + lx * half, centre.y + ly * half,
                                                     centre.x - lx * half, centre.y - ly * half);
    Col hi = clamp01(mix(c, Col(1, 1, 1, c.a), 0.25));
    Col lo = clamp01(c * shadow);
    // Each stop uses c.a itself, so lightening and darkening leave the opacity alone.
    cairo_pattern_add_color_stop_rgba(g, 0.0, hi.r, hi.g, hi.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1.0, lo.r, lo.g, lo.b, c.a);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so dropping ours here is fine.
    cairo_pattern_destroy(g);
}

void fill_with_outline(cairo_t* cr, const std::vector<P2>& pts, const Part& p, const Figure& f, P2 centre,
                       double half)
{
    if (p.outline && f.outline_w > 0) {
        poly_path(cr, pts);
        set_col(cr, f.outline_col.with_a(f.outline_col.a * p.col.a));
        // The stroke is centred on the edge, so twice the width leaves outline_w outside; the
        // shape painted next covers the inner half. The width is in drawing units and does not
        // follow the view's scale.
        cairo_set_line_width(cr, 2 * f.outline_w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    poly_path(cr, pts);
    shade_linear(cr, p.col, centre, half, p.flat, f.shadow);
    cairo_fill(cr);
}

void draw_part(cairo_t* cr, const Part& p, const Projector& pr, const Figure& f)
{
    switch (p.kind) {
    case PartKind::Capsule: {
        P2 a = pr.screen(p.a), b = pr.screen(p.b);
        std::vector<P2> pts;
        circle_pts(pts, a, p.ra * pr.scale);
        circle_pts(pts, b, p.rb * pr.scale);
        P2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // In a parallel projection a sphere is a circle of the same radius, so the hull of the two
        // end circles is the capsule's silhouette.
        fill_with_outline(cr, hull(pts), p, f, c, std::max(p.ra, p.rb) * pr.scale);
        break;
    }
    case PartKind::Cone: {
        std::vector<P2> pts;
        disc_pts(pts, pr, p.a, p.b - p.a, p.ra, pr.scale);
        disc_pts(pts, pr, p.b, p.b - p.a, p.rb, pr.scale);
        P2 a = pr.screen(p.a), b = pr.screen(p.b);
        P2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
        fill_with_outline(cr, hull(pts), p, f, c, std::max(p.ra, p.rb) * pr.scale);
        break;
    }
    case PartKind::Ball: {
        P2 c = pr.screen(p.a);
        double r = p.ra * pr.scale;
        if (p.outline && f.outline_w > 0) {
            ellipse(cr, c.x, c.y, r + f.outline_w, r + f.outline_w);
            set_col(cr, f.outline_col.with_a(f.outline_col.a * p.col.a));
            cairo_fill(cr);
        }
        ellipse(cr, c.x, c.y, r, r);
        if (p.flat) {
            set_col(cr, p.col);
        } else {
            cairo_pattern_t* g =
                cairo_pattern_create_radial(c.x - 0.35 * r, c.y + 0.4 * r, 0.1 * r, c.x, c.y, r);
            Col hi = clamp01(mix(p.col, Col(1, 1, 1), 0.3)), lo = clamp01(p.col * (f.shadow - 0.02));
            cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, p.col.a);
            cairo_pattern_add_color_stop_rgba(g, 0.55, p.col.r, p.col.g, p.col.b, p.col.a);
            cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, p.col.a);
            cairo_set_source(cr, g);
            cairo_pattern_destroy(g);
        }
        cairo_fill(cr);
        break;
    }
    case PartKind::Box: {
        V3 ax[3] = {p.ax, p.ay, p.az};
        std::vector<P2> corners;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i choose the sign along each half-axis: i = 5 is +ax, -ay, +az.
            V3 m = p.a + ax[0] * ((i & 1) ? 1 : -1) + ax[1] * ((i & 2) ? 1 : -1) + ax[2] * ((i & 4) ? 1 : -1);
            corners.push_back(pr.screen(m));
        }
        if (p.outline && f.outline_w > 0) {
            poly_path(cr, hull(corners));
            set_col(cr, f.outline_col.with_a(f.outline_col.a * p.col.a));
            cairo_set_line_width(cr, 2 * f.outline_w);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
        // The light is fixed in world space, from the left, the viewer's side and above, so
        // shading changes as the figure turns. A level top face gets about 0.6 + 0.5 * 0.70 =
        // 0.95; faces turned from the light get 0.6. Figure::shadow plays no part for boxes.
        V3 light = V3(-0.45, -0.55, 0.7).norm();
        for (int k = 0; k < 3; ++k) {
            for (int s = -1; s <= 1; s += 2) {
                V3 n = ax[k].norm() * s;
                double sx, sy, d;
                pr.dir(n, sx, sy, d);
                // Skips faces turned away or edge-on. The visible faces of a box never overlap on
                // screen, so they need no sorting.
                if (d >= -1e-6) continue;
                V3 wn = pr.wdir(n);
                double lit = p.flat ? 1.0 : 0.6 + 0.5 * std::max(0.0, wn.dot(light));
                V3 c = p.a + ax[k] * s;
                V3 u = ax[(k + 1) % 3], v = ax[(k + 2) % 3];
                std::vector<P2> face = {pr.screen(c - u - v), pr.screen(c + u - v), pr.screen(c + u + v),
                                        pr.screen(c - u + v)};
                poly_path(cr, face);
                set_col(cr, (p.col * lit).with_a(p.col.a));
                cairo_fill(cr);
            }
        }
        break;
    }
    case PartKind::Mark: {
        double sx, sy, d;
        pr.dir(p.ax, sx, sy, d);
        // d is minus the cosine of the angle between the normal and the viewer, so marks vanish
        // beyond about 81 degrees, before they become slivers.
        if (d > -0.15) break;
        P2 c = pr.screen(p.a);
        double r = p.ra * pr.scale;
        double l = std::sqrt(sx * sx + sy * sy);
        double ang = l > 1e-6 ? std::atan2(sy, sx) : 0;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, ang);
        // A tilted disc looks narrower along its projected normal, which the rotation has put on
        // local x. Seen from the front at tilt 0.35, d is -0.94, so the mark is 0.94 r high and r
        // wide in radius.
        cairo_scale(cr, std::max(0.05, std::fabs(d)) * r, r);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The path survives the restore, so the fill keeps the ellipse while the matrix returns to
        // normal.
        cairo_restore(cr);
        set_col(cr, p.col);
        cairo_fill(cr);
        break;
    }
    case PartKind::Stroke: {
        double sx, sy, d;
        pr.dir(p.ax, sx, sy, d);
        if (d > -0.1) break;
        P2 a = pr.screen(p.a), b = pr.screen(p.b);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_set_line_width(cr, p.ra * pr.scale);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set_col(cr, p.col);
        cairo_stroke(cr);
        break;
    }
    }
}

// One point stands for the whole part in the sort, so long or overlapping parts may need a bias to
// layer as wanted.
V3 centre_of(const Part& p)
{
    switch (p.kind) {
    case PartKind::Capsule:
    case PartKind::Cone:
    case PartKind::Stroke:
        return (p.a + p.b) * 0.5;
    default:
        return p.a;
    }
}

} // namespace

void render_figure(cairo_t* cr, const Figure& fig, const FigureView& view, unsigned mask)
{
    Projector pr(view);
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < fig.parts.size(); ++i) {
        // Any shared bit is enough; a part with group 0 is never drawn.
        if (!(fig.parts[i].group & mask)) continue;
        // Two parts at depth 0.10, one with bias -0.002, sort as 0.10 and 0.098, so the biased one
        // is painted later, on top.
        order.push_back({pr.depth(centre_of(fig.parts[i])) + fig.parts[i].bias, i});
    }
    // Furthest first; stable on ties so later parts of a model draw on top.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& o : order) draw_part(cr, fig.parts[o.second], pr, fig);
}

void begin_cell(cairo_t* cr, double px, double py, double pw, double ph, double x0, double x1, double y0,
                double y1, double margin_px)
{
    cairo_save(cr);
    // The clip is set before the matrix changes, so the cell and margin are in the caller's units.
    cairo_rectangle(cr, px + margin_px, py + margin_px, pw - 2 * margin_px, ph - 2 * margin_px);
    cairo_clip(cr);
    // Drawing y runs up, pixel y runs down.
    cairo_translate(cr, px, py + ph);
    // With px = 64, pw = 64 and x from -1 to 1, the scale is 32: x = -1 lands on 64 and x = 1 on
    // 128. The ranges must not be empty, and unequal x and y scales stretch circles.
    cairo_scale(cr, pw / (x1 - x0), -ph / (y1 - y0));
    cairo_translate(cr, -x0, -y0);
}

// Drops both the clip and the matrix, so each begin_cell needs exactly one matching call.
void end_cell(cairo_t* cr)
{
    cairo_restore(cr);
}
