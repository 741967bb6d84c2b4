#ifndef QUORVATH_TESTS_PPM_H
#define QUORVATH_TESTS_PPM_H

// Screenshots as the checkers read them: binary PPMs, as ImageMagick's
// import writes them with -depth 8.
#include <fstream>
#include <string>
#include <vector>

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[3 * (static_cast<size_t>(y) * width + x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

inline bool ReadPpm(const char* path, Ppm* image)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image->width >> image->height >> maxValue;
    in.get(); // the one whitespace byte before the pixels
    if (!in || magic != "P6" || maxValue != 255 || image->width < 1 || image->height < 1)
        return false;
    image->rgb.resize(3 * static_cast<size_t>(image->width) * image->height);
    in.read(reinterpret_cast<char*>(image->rgb.data()), static_cast<std::streamsize>(image->rgb.size()));
    return static_cast<bool>(in);
}

#endif
