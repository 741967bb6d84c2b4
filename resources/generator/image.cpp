/*
 * Holds a Cairo drawing surface with its context and writes it out as PNG, JPEG or BMP. Each saver
 * puts the output root before the relative path, creates the parent directories and flushes
 * pending drawing before the pixels are read. Pixels are stored premultiplied, so the JPEG and BMP
 * savers convert them one by one, while Cairo does that itself for PNG. Code that changes the
 * bytes directly must flush first and mark the surface dirty afterwards.
 */
#include "image.h"

#include <SDL.h>
#include <jpeglib.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

// Shared by all savers without a lock, so set it before resource groups start running side by
// side.
static std::string g_root;

void set_output_root(const std::string& root)
{
    g_root = root;
}
std::string out_path(const std::string& rel)
{
    return g_root + "/" + rel;
}

void make_parent_dirs(const std::string& path)
{
    // Starting at 1 skips a leading slash, and the file name itself is never created:
    // "out/Images/a.png" makes "out" and "out/Images". The result of mkdir is ignored because the
    // directory often exists already.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
    }
}

Image::Image(int width, int height) : w(width), h(height)
{
    surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surf);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

Image::~Image()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

unsigned char* Image::data()
{
    return cairo_image_surface_get_data(surf);
}
int Image::stride() const
{
    return cairo_image_surface_get_stride(surf);
}
void Image::flush()
{
    cairo_surface_flush(surf);
}
void Image::mark_dirty()
{
    cairo_surface_mark_dirty(surf);
}

void Image::clear(double r, double g, double b, double a)
{
    cairo_save(cr);
    // SOURCE replaces the pixels; with the default OVER, clearing to alpha 0 would change nothing.
    // The save and restore keep the caller's operator and colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Image::flip_vertical()
{
    flush();
    unsigned char* d = data();
    int s = stride();
    std::vector<unsigned char> row(s);
    // Rows swap from the outside in, and with an odd height the middle row stays put.
    for (int y = 0; y < h / 2; ++y) {
        unsigned char* a = d + y * s;
        unsigned char* b = d + (h - 1 - y) * s;
        memcpy(row.data(), a, s);
        memcpy(a, b, s);
        memcpy(b, row.data(), s);
    }
    mark_dirty();
}

// Straight (non-premultiplied) RGB bytes of one pixel.
static void unpremultiply(const unsigned char* p, unsigned char out[3])
{
    unsigned a = p[3];
    for (int c = 0; c < 3; ++c) {
        // On a little-endian machine the bytes lie as B, G, R, A, so 2 - c picks red first.
        unsigned v = p[2 - c];
        // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives (16320 + 64) / 128 = 128. Fully
        // transparent pixels become black, which also avoids dividing by zero.
        out[c] = a == 0 ? 0 : (unsigned char)((v * 255 + a / 2) / a);
    }
}

void save_png(Image& img, const std::string& rel, bool alpha)
{
    std::string path = out_path(rel);
    make_parent_dirs(path);
    img.flush();
    cairo_status_t st;
    if (alpha) {
        st = cairo_surface_write_to_png(img.surf, path.c_str());
    } else {
        // Opaque images are flattened onto black and written as plain RGB.
        cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.w, img.h);
        cairo_t* c = cairo_create(rgb);
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_paint(c);
        cairo_set_source_surface(c, img.surf, 0, 0);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_surface_flush(rgb);
        st = cairo_surface_write_to_png(rgb, path.c_str());
        cairo_surface_destroy(rgb);
    }
    // Checked only here so that the temporary RGB surface is already released when this throws.
    if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// Alpha is dropped, not blended: half-transparent white is written as 255, where save_png without
// alpha would give about 128. save_bmp treats pixels the same way.
void save_jpg(Image& img, const std::string& rel, int quality)
{
    std::string path = out_path(rel);
    make_parent_dirs(path);
    img.flush();
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = img.w;
    cinfo.image_height = img.h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; quality and sampling then
    // override them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Full-resolution chroma: the additive sheets have thin coloured lines.
    cinfo.comp_info[0].h_samp_factor = 1;
    cinfo.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(img.w * 3);
    const unsigned char* d = img.data();
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) unpremultiply(d + y * img.stride() + x * 4, &row[x * 3]);
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    // Writes out the data still buffered, so it has to come before fclose.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    fclose(f);
}

void save_bmp(Image& img, const std::string& rel)
{
    std::string path = out_path(rel);
    make_parent_dirs(path);
    img.flush();
    // A 24-bit surface in R, G, B byte order, which SDL writes as a plain BMP.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, img.w, img.h, 24, 0x0000ff, 0x00ff00, 0xff0000, 0);
    if (!s) throw std::runtime_error("cannot make BMP surface");
    SDL_LockSurface(s);
    const unsigned char* d = img.data();
    for (int y = 0; y < img.h; ++y) {
        // SDL may pad rows, so step by pitch and not by width * 3.
        unsigned char* row = (unsigned char*)s->pixels + y * s->pitch;
        for (int x = 0; x < img.w; ++x) unpremultiply(d + y * img.stride() + x * 4, row + x * 3);
    }
    SDL_UnlockSurface(s);
    int rc = SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + path);
}
