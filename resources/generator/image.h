// Drawing surfaces and the writers for the three image formats the game loads.
#pragma once
#include <cairo.h>
#include <string>

// A square or rectangular ARGB canvas with a cairo context on it.
struct Image {
    int w, h;
    cairo_surface_t* surf;
    cairo_t* cr;
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    unsigned char* data(); // premultiplied BGRA as cairo keeps it
    int stride() const;
    void flush();
    void mark_dirty();
    // Fill the whole canvas with one colour (alpha included).
    void clear(double r, double g, double b, double a = 1.0);
    // Flip the pixel rows top to bottom (walls are stored foot-first).
    void flip_vertical();
};

// Every writer creates the folders it needs. PNGs keep alpha only when asked.
void save_png(Image& img, const std::string& path, bool alpha);
void save_jpg(Image& img, const std::string& path, int quality = 92);
void save_bmp(Image& img, const std::string& path);

// The root of the tree being written, set once by main().
void set_output_root(const std::string& root);
std::string out_path(const std::string& rel);
void make_parent_dirs(const std::string& path);
