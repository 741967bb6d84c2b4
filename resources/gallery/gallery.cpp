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

static void walk(const std::string& root, const std::string& rel, std::vector<std::string>& out) {
  DIR* d = opendir((root + "/" + rel).c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    std::string r = rel.empty() ? n : rel + "/" + n;
    struct stat st;
    if (stat((root + "/" + r).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) walk(root, r, out);
    else if (n.size() > 4 && (n.substr(n.size() - 4) == ".png" || n.substr(n.size() - 4) == ".jpg" ||
                              n.substr(n.size() - 4) == ".bmp"))
      out.push_back(r);
  }
  closedir(d);
}

static cairo_surface_t* to_cairo(SDL_Surface* s) {
  cairo_surface_t* c = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s->w, s->h);
  unsigned char* d = cairo_image_surface_get_data(c);
  int stride = cairo_image_surface_get_stride(c);
  SDL_LockSurface(s);
  int bpp = s->format->BytesPerPixel;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      Uint32 px = 0;
      memcpy(&px, (Uint8*)s->pixels + y * s->pitch + x * bpp, bpp);
      Uint8 r, g, b, a;
      SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
      if (bpp == 3) a = 255;
      unsigned char* o = d + y * stride + x * 4;
      o[0] = b * a / 255; o[1] = g * a / 255; o[2] = r * a / 255; o[3] = a;
    }
  }
  SDL_UnlockSurface(s);
  cairo_surface_mark_dirty(c);
  return c;
}

// The heroine as the game puts her together: legs quad, then the torso quad
// over it, for every facing (columns) and walk frame (rows).
static void heroine_preview(cairo_t* cr, cairo_surface_t* sheet, int x, int y, int tile) {
  const double unit = 175;  // pixels per world unit
  const double halfw = 0.175;
  auto quad = [&](double sx, double sy, double sw, double sh, double dx, double dy, double dw, double dh) {
    int w = cairo_image_surface_get_width(sheet), h = cairo_image_surface_get_height(sheet);
    cairo_save(cr);
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, dw / (sw * w), dh / (sh * h));
    cairo_translate(cr, -sx * w, -sy * h);
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  for (int frame = 0; frame < 4; ++frame) {
    for (int d = 0; d < 8; ++d) {
      double cx = x + tile * (d + 0.5) / 8, base = y + 20 + 0.45 * unit + frame * 0.72 * unit;
      // Legs: screen y from -0.283 to 0.121 about the position (y up).
      double lx = (frame + 4 * (d % 2)) * 0.125, ly = (d / 2) * 0.125 + 0.25;
      quad(lx, ly, 0.125, 0.125, cx - halfw * unit, base - 0.121 * unit, 2 * halfw * unit, 0.404 * unit);
      quad(d * 0.125, 0, 0.125, 0.25, cx - halfw * unit, base - 0.406 * unit, 2 * halfw * unit, 0.601 * unit);
    }
  }
}

static bool is_heroine_sheet(const std::string& f) {
  return f.find("zel.png") != std::string::npos || f.find("saiyan.png") != std::string::npos ||
         f.find("marine.png") != std::string::npos;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s RESOURCE_ROOT OUTDIR [PATH-FILTER]\n", argv[0]);
    return 2;
  }
  std::string root = argv[1], outdir = argv[2];
  std::string filter = argc > 3 ? argv[3] : "";
  mkdir(outdir.c_str(), 0755);
  std::vector<std::string> files;
  walk(root, "", files);
  std::sort(files.begin(), files.end());
  files.erase(std::remove_if(files.begin(), files.end(),
                             [&](const std::string& f) {
                               // The filter is a list of substrings separated by '|'.
                               size_t start = 0;
                               while (true) {
                                 size_t bar = filter.find('|', start);
                                 std::string part = filter.substr(start, bar - start);
                                 if (f.find(part) != std::string::npos) return false;
                                 if (bar == std::string::npos) return true;
                                 start = bar + 1;
                               }
                             }),
              files.end());
  // Heroine sheets get a second tile with the assembled sprites.
  for (size_t i = 0; i < files.size(); ++i)
    if (is_heroine_sheet(files[i])) { files.insert(files.begin() + i + 1, "@" + files[i]); ++i; }
  const int tile = 512, label = 24, cols = 3, rows = 2, pad = 12;
  const int pw = cols * (tile + pad) + pad, ph = rows * (tile + label + pad) + pad;
  int page = 0;
  for (size_t i = 0; i < files.size(); i += cols * rows, ++page) {
    cairo_surface_t* pg = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
    cairo_t* cr = cairo_create(pg);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);
    for (size_t k = 0; k < (size_t)(cols * rows) && i + k < files.size(); ++k) {
      int x = pad + (k % cols) * (tile + pad), y = pad + (k / cols) * (tile + label + pad);
      for (int cy = 0; cy < tile; cy += 16)
        for (int cx = 0; cx < tile; cx += 16) {
          bool dark = ((cx + cy) / 16) % 2;
          cairo_set_source_rgb(cr, dark ? 0.30 : 0.42, dark ? 0.30 : 0.42, dark ? 0.34 : 0.46);
          cairo_rectangle(cr, x + cx, y + cy, 16, 16);
          cairo_fill(cr);
        }
      bool preview = files[i + k][0] == '@';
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
        double sc = std::min((double)tile / s->w, (double)tile / s->h);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, sc, sc);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), sc >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        snprintf(info, sizeof info, "%s  %dx%d %dbpp", files[i + k].c_str(), s->w, s->h,
                 s->format->BitsPerPixel);
        cairo_surface_destroy(img);
        SDL_FreeSurface(s);
      } else {
        snprintf(info, sizeof info, "%s  (failed to load)", files[i + k].c_str());
      }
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
  printf("%zu images on %d pages in %s\n", files.size(), page, outdir.c_str());
  return 0;
}
