// Contact sheets of the resource tree: every image, decoded the way the game
// decodes it (SDL_image), drawn over a checkerboard so transparency shows,
// with its path underneath. Pages go to OUTDIR/page-NN.png.
//
//   resource_gallery RESOURCE_ROOT OUTDIR [PATH-FILTER]
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Collects image paths relative to root by descending into each subfolder; rel is empty for the
// root itself. A folder that can't be opened adds nothing, and readdir gives no fixed order, so
// the caller sorts.
static void walk(const std::string& root, const std::string& rel, std::vector<std::string>& out)
{
    DIR* d = opendir((root + "/" + rel).c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        // Following these two entries would recurse into the same folder or climb out of the tree.
        if (n == "." || n == "..") continue;
        std::string r = rel.empty() ? n : rel + "/" + n;
        struct stat st;
        // stat follows symbolic links, so a linked image counts as a file and a dangling link is
        // skipped.
        if (stat((root + "/" + r).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            walk(root, r, out);
        else if (n.size() > 4 && (n.substr(n.size() - 4) == ".png" || n.substr(n.size() - 4) == ".jpg" ||
                                  n.substr(n.size() - 4) == ".bmp"))
            out.push_back(r);
    }
    closedir(d);
}

// Copies a decoded surface into a new cairo image of the same size. The caller owns the result and
// still has to free s.
static cairo_surface_t* to_cairo(SDL_Surface* s)
{
    cairo_surface_t* c = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s->w, s->h);
    unsigned char* d = cairo_image_surface_get_data(c);
    // Cairo may pad its rows, so the offset of a row comes from the stride and not from width
    // times 4.
    int stride = cairo_image_surface_get_stride(c);
    SDL_LockSurface(s);
    int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = 0;
            // Copies just the bytes of one pixel into the low end of px, which suits a
            // little-endian machine; px is cleared first so the unused bytes are zero.
            memcpy(&px, (Uint8*)s->pixels + y * s->pitch + x * bpp, bpp);
            Uint8 r, g, b, a;
            SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
            // A 3-byte pixel has no room for alpha, so it counts as opaque.
            if (bpp == 3) a = 255;
            unsigned char* o = d + y * stride + x * 4;
            // Cairo's ARGB32 wants colour already multiplied by alpha, stored as B, G, R, A in
            // little-endian memory. Blue 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            o[0] = b * a / 255;
            o[1] = g * a / 255;
            o[2] = r * a / 255;
            o[3] = a;
        }
    }
    SDL_UnlockSurface(s);
    // Cairo has to be told that the pixels were written behind its back, or it may go on using
    // cached contents.
    cairo_surface_mark_dirty(c);
    return c;
}

// The heroine as the game puts her together: legs quad, then the torso quad
// over it, for every facing (columns) and walk frame (rows).
static void heroine_preview(cairo_t* cr, cairo_surface_t* sheet, int x, int y, int tile)
{
    // A quad is 2 * 0.175 * 175 = 61.25 px wide, which fits the 64 px column that a 512 px tile
    // gives each of 8 facings.
    const double unit = 175; // pixels per world unit
    const double halfw = 0.175;
    auto quad = [&](double sx, double sy, double sw, double sh, double dx, double dy, double dw, double dh) {
        int w = cairo_image_surface_get_width(sheet), h = cairo_image_surface_get_height(sheet);
        cairo_save(cr);
        cairo_rectangle(cr, dx, dy, dw, dh);
        cairo_clip(cr);
        cairo_translate(cr, dx, dy);
        // The last transform applies first: the cell's corner moves to the origin, then the cell
        // is scaled to the target size. A 64 px cell drawn 61.25 px wide gets a scale of about
        // 0.957. The clip above hides the neighbouring cells.
        cairo_scale(cr, dw / (sw * w), dh / (sh * h));
        cairo_translate(cr, -sx * w, -sy * h);
        // The source is fixed to the transform in force at this call, so it is set after the
        // scaling; the filter belongs to the new source and follows it.
        cairo_set_source_surface(cr, sheet, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    for (int frame = 0; frame < 4; ++frame) {
        for (int d = 0; d < 8; ++d) {
            // Rows are 0.72 * 175 = 126 px apart, and base is the height of the figure's position
            // on the page, where y grows downwards.
            double cx = x + tile * (d + 0.5) / 8, base = y + 20 + 0.45 * unit + frame * 0.72 * unit;
            // Legs: screen y from -0.283 to 0.121 about the position (y up).
            double lx = (frame + 4 * (d % 2)) * 0.125, ly = (d / 2) * 0.125 + 0.25;
            // Leg cells lie two facings to a row, four frames each, below the top quarter of the
            // sheet. Facing 5, frame 2 gives lx = (2 + 4) * 0.125 = 0.75 and ly = 2 * 0.125 + 0.25
            // = 0.5.
            quad(lx, ly, 0.125, 0.125, cx - halfw * unit, base - 0.121 * unit, 2 * halfw * unit,
                 0.404 * unit);
            // The torso depends on the facing alone, so the same cell repeats down the column. It
            // spans 0.406 above the position to 0.195 below it and so overlaps the legs, which
            // start at 0.121 above.
            quad(d * 0.125, 0, 0.125, 0.25, cx - halfw * unit, base - 0.406 * unit, 2 * halfw * unit,
                 0.601 * unit);
        }
    }
}

// The title menu as the game lays it out once its entrance is over, drawn at
// 0.64 scale: backdrop, splatter, labels on the band, logo and heroine.
static void title_mock(cairo_t* cr, const std::string& root, int x, int y)
{
    auto img = [&](const char* rel) -> cairo_surface_t* {
        SDL_Surface* s = IMG_Load((root + "/" + rel).c_str());
        // A missing picture becomes null; quad and the arena block skip it, so the rest of the
        // mock is still drawn.
        if (!s) return nullptr;
        cairo_surface_t* c = to_cairo(s);
        SDL_FreeSurface(s);
        return c;
    };
    // Draws texture region (u0,v0)-(u1,v1) onto the screen rectangle, optionally
    // turned a quarter (u running up the screen) as the band is.
    auto quad = [&](cairo_surface_t* t, double u0, double v0, double u1, double v1, double sx, double sy,
                    double sw, double sh, bool turned, double alpha) {
        if (!t) return;
        int w = cairo_image_surface_get_width(t), h = cairo_image_surface_get_height(t);
        cairo_save(cr);
        cairo_rectangle(cr, sx, sy, sw, sh);
        cairo_clip(cr);
        cairo_matrix_t m;
        if (!turned) {
            // Maps texture pixel (u0 * w, v0 * h) to (sx, sy) and stretches the region over sw by
            // sh; the clip cuts off what lies outside it.
            cairo_matrix_init(&m, sw / ((u1 - u0) * w), 0, 0, sh / ((v1 - v0) * h),
                              sx - u0 * w * sw / ((u1 - u0) * w), sy - v0 * h * sh / ((v1 - v0) * h));
        } else {
            // screen x from v, screen y from u (u = 0 at the bottom).
            double ax = sw / ((v1 - v0) * h), ay = -sh / ((u1 - u0) * w);
            // For the band, u runs 0 to 1 and v 0.75 to 1 over the rectangle 494, 200, 266 x 400:
            // u = 0 lands at y 600 and u = 1 at y 200, while v = 0.75 lands at x 494 and v = 1 at
            // x 760.
            cairo_matrix_init(&m, 0, ay, ax, 0, sx - v0 * h * ax, sy + sh - u0 * w * ay);
        }
        cairo_transform(cr, &m);
        cairo_set_source_surface(cr, t, 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    };
    cairo_save(cr);
    // At 0.64 the 800 x 600 screen is 512 x 384, as wide as the tile; moving down (512 - 384) / 2
    // = 64 centres it.
    cairo_translate(cr, x, y + 64);
    cairo_scale(cr, 0.64, 0.64);
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 0.9, 0);
    cairo_paint(cr);
    cairo_surface_t* arena = img("Images/arena.png");
    if (arena) { // drawn black at about 0.4 alpha, turned and zoomed
        cairo_save(cr);
        // Read from the bottom up: the picture is stretched from 512 to 600 units, centred on the
        // origin, zoomed, turned by 0.4 radians and moved to (475, 150).
        cairo_translate(cr, 475, 150);
        cairo_rotate(cr, 0.4);
        cairo_scale(cr, 1.1, 1.1);
        cairo_translate(cr, -300, -300);
        cairo_scale(cr, 600.0 / 512, 600.0 / 512);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
        // The mask takes just the alpha of the picture; the colour is the black set above.
        cairo_mask_surface(cr, arena, 0, 0);
        cairo_restore(cr);
        cairo_surface_destroy(arena);
    }
    cairo_surface_t* titles = img("Images/titles.png");
    cairo_surface_t* splatter = img("Images/splatter.png");
    cairo_surface_t* zel = img("Images/zelsplash.png");
    quad(titles, 0, 0.75, 1, 1, 494, 200, 266, 400, true, 1);
    quad(titles, 0, 0, 1, 0.75, 494, 8, 266, 184, false, 1);
    quad(splatter, 0, 0, 0.995, 1, -5, 0, 600, 600, false, 1);
    const char* labels[] = {"NEW GAME", "SURVIVAL", "PRACTICE", "STORY",
                            "HISCORES", "OPTIONS",  "CREDITS",  "QUIT"};
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 30);
    for (int i = 0; i < 8; ++i) {
        // The first label is red and the others yellow.
        cairo_set_source_rgb(cr, i == 0 ? 1 : 1, i == 0 ? 0 : 0.9, 0);
        // cairo places text by its baseline, hence the extra 28. The baselines run from 248 to 220
        // + 45 * 7 + 28 = 563, inside the 600 high screen.
        cairo_move_to(cr, 504, 220 + 45 * i + 28);
        cairo_show_text(cr, labels[i]);
    }
    // Drawn after the labels, so its opaque parts cover them wherever they overlap.
    quad(zel, 0, 0, 1, 0.99, -5, 0, 596, 600, false, 1);
    for (cairo_surface_t* t : {titles, splatter, zel})
        if (t) cairo_surface_destroy(t);
    cairo_restore(cr);
}

// Text set with the bitmap font the way the game prints it: one square per
// character from its cell, sampled bilinearly without mipmaps, as GL does.
static void font_sample(cairo_t* cr, cairo_surface_t* font, const char* text, double x, double y, double size,
                        double spacing, double r, double g, double b)
{
    int fw = cairo_image_surface_get_width(font);
    for (int i = 0; text[i]; ++i) {
        // Cell 15 is the fallback for a space and other unmapped characters; no branch below
        // yields it. Digits take cells 0-9, letters 16-41, and the two punctuation ranges 42-56
        // and 57-63. Both cases of a letter share a cell: 'A' is 65 - 49 = 16 and 'a' is 97 - 81 =
        // 16.
        int c = (unsigned char)text[i], cell = 15;
        if (c >= '0' && c <= '9')
            cell = c - 48;
        else if (c >= 'A' && c <= 'Z')
            cell = c - 49;
        else if (c >= 'a' && c <= 'z')
            cell = c - 81;
        else if (c >= '!' && c <= '/')
            cell = c + 9;
        else if (c >= ':' && c <= '@')
            cell = c - 1;
        // The cells form an 8 x 8 grid. 'C' is cell 18, so column 2, row 2 and s = t = 0.252. The
        // 0.002 inset, with the 0.12 width used below, keeps bilinear sampling off the
        // neighbouring cells.
        double s = (cell % 8) * 0.125 + 0.002, t = (cell / 8) * 0.125 + 0.002;
        // The advance is size + spacing + 1, so size 60 with spacing -2 puts characters 59 px
        // apart.
        double px = x + (size + spacing + 1.0) * i;
        cairo_save(cr);
        cairo_rectangle(cr, px, y, size, size);
        cairo_clip(cr);
        cairo_translate(cr, px, y);
        // The sheet's width serves both axes, so the font image is taken to be square.
        cairo_scale(cr, size / (0.12 * fw), size / (0.12 * fw));
        cairo_translate(cr, -s * fw, -t * fw);
        cairo_pattern_t* pat = cairo_pattern_create_for_surface(font);
        cairo_pattern_set_filter(pat, CAIRO_FILTER_BILINEAR);
        cairo_set_source_rgb(cr, r, g, b);
        // The glyph's alpha shapes the given colour; the colours in the font image play no part.
        cairo_mask(cr, pat);
        cairo_pattern_destroy(pat);
        cairo_restore(cr);
    }
}

// Prints sample lines at several sizes on a dark panel that hides the checkerboard. Without the
// font image it draws nothing and the checkerboard stays bare.
static void font_preview(cairo_t* cr, const std::string& root, int x, int y)
{
    SDL_Surface* s = IMG_Load((root + "/Images/font.png").c_str());
    if (!s) return;
    cairo_surface_t* font = to_cairo(s);
    SDL_FreeSurface(s);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_rectangle(cr, x, y, 512, 512);
    cairo_fill(cr);
    font_sample(cr, font, "QUORVATH", x + 6, y + 10, 60, -2, 1, 0.9, 0);
    font_sample(cr, font, "shoot every", x + 6, y + 80, 44, 0, 1, 0.1, 0.1);
    font_sample(cr, font, "SCORE 0123456789", x + 6, y + 140, 30, -3, 0, 1, 0);
    font_sample(cr, font, "Hit ESC to quit - Sound: 11 !?.,:;<=>@#$%&*()+/'\"", x + 6, y + 185, 16, -1, 1, 1,
                1);
    font_sample(cr, font, "  PAUSED  wave 1-1  GAME OVER", x + 6, y + 215, 16, -1, 0, 1, 0);
    font_sample(cr, font, "You have unlocked: Zel-o-tron", x + 6, y + 245, 20, -5, 1, 1, 1);
    font_sample(cr, font, "ZEL", x + 6, y + 300, 140, 0, 1, 0, 0);
    cairo_surface_destroy(font);
}

// Matches anywhere in the path, so the folder doesn't matter and a longer name that ends in one of
// these counts too.
static bool is_heroine_sheet(const std::string& f)
{
    return f.find("zel.png") != std::string::npos || f.find("saiyan.png") != std::string::npos ||
           f.find("marine.png") != std::string::npos;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s RESOURCE_ROOT OUTDIR [PATH-FILTER]\n", argv[0]);
        return 2;
    }
    std::string root = argv[1], outdir = argv[2];
    std::string filter = argc > 3 ? argv[3] : "";
    // The result is ignored because the folder may already exist; parent folders are not created.
    mkdir(outdir.c_str(), 0755);
    std::vector<std::string> files;
    walk(root, "", files);
    // Gives the pages the same order on each run, whatever order the folders were read in.
    std::sort(files.begin(), files.end());
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const std::string& f) {
                                   // The filter is a list of substrings separated by '|'.
                                   size_t start = 0;
                                   while (true) {
                                       size_t bar = filter.find('|', start);
                                       // For "zel|font" the first round takes "zel" and the
                                       // second, where no bar is left, the rest of the text. An
                                       // empty filter gives one empty part, which is found in any
                                       // path, so nothing is removed; a trailing bar has the same
                                       // effect.
                                       std::string part = filter.substr(start, bar - start);
                                       if (f.find(part) != std::string::npos) return false;
                                       if (bar == std::string::npos) return true;
                                       start = bar + 1;
                                   }
                               }),
                files.end());
    // Heroine sheets get a second tile with the assembled sprites.
    for (size_t i = 0; i < files.size(); ++i)
        if (is_heroine_sheet(files[i])) {
            // The '@' marks the extra tile and the entry sits right behind its sheet. The marked
            // name also passes is_heroine_sheet, so without the extra step of i the loop would
            // insert copies without end.
            files.insert(files.begin() + i + 1, "@" + files[i]);
            ++i;
        }
    // Mocks of the title menu and of printed text go first.
    if (filter.empty() || filter.find("font") != std::string::npos) files.insert(files.begin(), "#font");
    // Inserted last, so the title mock comes before the font sample. Neither '#' name can clash
    // with a path from walk, since both lack an image extension.
    if (filter.empty() || filter.find("title") != std::string::npos) files.insert(files.begin(), "#title");
    const int tile = 512, label = 24, cols = 3, rows = 2, pad = 12;
    // A page is 3 * 524 + 12 = 1584 px wide and 2 * 548 + 12 = 1108 px high.
    const int pw = cols * (tile + pad) + pad, ph = rows * (tile + label + pad) + pad;
    int page = 0;
    // Each round takes six entries: 13 entries give pages of 6, 6 and 1, and page ends as the
    // number of pages written.
    for (size_t i = 0; i < files.size(); i += cols * rows, ++page) {
        cairo_surface_t* pg = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
        cairo_t* cr = cairo_create(pg);
        cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
        cairo_paint(cr);
        for (size_t k = 0; k < (size_t)(cols * rows) && i + k < files.size(); ++k) {
            // Slots fill row by row: k = 4 is column 1, row 1, at x 12 + 524 = 536 and y 12 + 548
            // = 560.
            int x = pad + (k % cols) * (tile + pad), y = pad + (k / cols) * (tile + label + pad);
            for (int cy = 0; cy < tile; cy += 16)
                for (int cx = 0; cx < tile; cx += 16) {
                    bool dark = ((cx + cy) / 16) % 2;
                    cairo_set_source_rgb(cr, dark ? 0.30 : 0.42, dark ? 0.30 : 0.42, dark ? 0.34 : 0.46);
                    cairo_rectangle(cr, x + cx, y + cy, 16, 16);
                    cairo_fill(cr);
                }
            if (files[i + k] == "#font") {
                font_preview(cr, root, x, y);
                cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
                cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(cr, 14);
                cairo_move_to(cr, x, y + tile + 17);
                cairo_show_text(cr, "font.png printed as the game prints it (16 to 140 px)");
                continue;
            }
            if (files[i + k] == "#title") {
                title_mock(cr, root, x, y);
                cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
                cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(cr, 14);
                cairo_move_to(cr, x, y + tile + 17);
                cairo_show_text(cr, "title menu as laid out by the game (mock, 0.64 scale)");
                continue;
            }
            bool preview = files[i + k][0] == '@';
            // The marker is removed before the path is built, since no file on disk carries it.
            std::string rel = preview ? files[i + k].substr(1) : files[i + k];
            std::string path = root + "/" + rel;
            SDL_Surface* s = IMG_Load(path.c_str());
            char info[256];
            if (s && preview) {
                cairo_surface_t* img = to_cairo(s);
                heroine_preview(cr, img, x, y, tile);
                snprintf(info, sizeof info, "%s  assembled: facings 0-7, walk frames 0-3", rel.c_str());
                cairo_surface_destroy(img);
                SDL_FreeSurface(s);
            } else if (s) {
                cairo_surface_t* img = to_cairo(s);
                // The smaller ratio fits the whole picture into the tile without distortion,
                // enlarging as well as shrinking: 64 x 64 gets 8, 1024 x 512 gets 0.5.
                double sc = std::min((double)tile / s->w, (double)tile / s->h);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, sc, sc);
                cairo_set_source_surface(cr, img, 0, 0);
                // Enlarged pictures keep hard pixel edges so single pixels can be judged; shrunk
                // ones are smoothed.
                cairo_pattern_set_filter(cairo_get_source(cr),
                                         sc >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
                cairo_paint(cr);
                cairo_restore(cr);
                // Width, height and depth are read here because the surface is freed just below.
                // An overlong path is cut to fit the buffer.
                snprintf(info, sizeof info, "%s  %dx%d %dbpp", files[i + k].c_str(), s->w, s->h,
                         s->format->BitsPerPixel);
                cairo_surface_destroy(img);
                SDL_FreeSurface(s);
            } else {
                snprintf(info, sizeof info, "%s  (failed to load)", files[i + k].c_str());
            }
            // Drawing the tile changed the current colour, so it is set again for the caption.
            cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 14);
            cairo_move_to(cr, x, y + tile + 17);
            cairo_show_text(cr, info);
        }
        cairo_destroy(cr);
        char name[64];
        snprintf(name, sizeof name, "/page-%02d.png", page);
        cairo_surface_write_to_png(pg, (outdir + name).c_str());
        cairo_surface_destroy(pg);
    }
    // The count is of tiles, so it includes the assembled heroine tiles and the two mocks.
    printf("%zu images on %d pages in %s\n", files.size(), page, outdir.c_str());
    return 0;
}
