// Looks at a screenshot of the title menu (a binary PPM of the 800 x 600
// frame): the yellow background, the label under the pointer in red and
// every other label in yellow.
//   check_title_shot <shot.ppm> <label under the pointer, 0..7>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[3 * (static_cast<size_t>(y) * width + x)]; }
};

bool ReadPpm(const char* path, Image* image)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image->width >> image->height >> maxValue;
    in.get(); // the one whitespace byte before the pixels
    if (!in || magic != "P6" || maxValue != 255 || image->width < 800 || image->height < 600)
        return false;
    image->rgb.resize(3 * static_cast<size_t>(image->width) * image->height);
    in.read(reinterpret_cast<char*>(image->rgb.data()), static_cast<std::streamsize>(image->rgb.size()));
    return static_cast<bool>(in);
}

bool IsRed(const unsigned char* p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; }
bool IsYellow(const unsigned char* p) { return p[0] > 180 && p[1] > 170 && p[2] < 110; }

struct Count {
    int red = 0;
    int yellow = 0;
};

// The box a title label is drawn in: 32 high, from x 504 to about 750.
Count CountLabel(const Image& image, int label)
{
    Count count;
    int top = 220 + 45 * label;
    for (int y = top; y < top + 32; ++y) {
        for (int x = 504; x < 750; ++x) {
            const unsigned char* p = image.At(x, y);
            count.red += IsRed(p);
            count.yellow += IsYellow(p);
        }
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <shot.ppm> <label 0..7>\n", argv[0]);
        return 2;
    }
    Image image;
    if (!ReadPpm(argv[1], &image)) {
        std::fprintf(stderr, "%s: not an 800 x 600 or larger binary PPM\n", argv[1]);
        return 2;
    }
    int hovered = std::atoi(argv[2]);
    bool ok = true;

    // Right of the title band nothing is drawn but the backdrop, a black
    // silhouette still nearly transparent: the clear colour (1, 0.9, 0),
    // a little darker at most.
    long sum[3] = {0, 0, 0};
    int samples = 0;
    for (int y = 250; y < 350; ++y) {
        for (int x = 780; x < 795; ++x) {
            for (int c = 0; c < 3; ++c)
                sum[c] += image.At(x, y)[c];
            ++samples;
        }
    }
    int mean[3] = {static_cast<int>(sum[0] / samples), static_cast<int>(sum[1] / samples),
                   static_cast<int>(sum[2] / samples)};
    double greenToRed = mean[0] > 0 ? static_cast<double>(mean[1]) / mean[0] : 0.0;
    if (mean[0] < 215 || greenToRed < 0.86 || greenToRed > 0.94 || mean[2] > 25) {
        std::printf("background is (%d, %d, %d), not yellow\n", mean[0], mean[1], mean[2]);
        ok = false;
    }

    const int kEnough = 300; // a label covers well over a thousand pixels
    for (int label = 0; label < 8; ++label) {
        Count count = CountLabel(image, label);
        bool red = count.red >= kEnough && count.yellow * 20 < count.red;
        bool yellow = count.yellow >= kEnough && count.red * 20 < count.yellow;
        bool wanted = label == hovered ? red : yellow;
        std::printf("label %d: %d red, %d yellow pixels%s\n", label, count.red, count.yellow,
                    wanted ? "" : label == hovered ? "  <- should be red" : "  <- should be yellow");
        ok = ok && wanted;
    }
    return ok ? 0 : 1;
}
