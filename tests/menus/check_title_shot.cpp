// Looks at a screenshot of the title menu (a binary PPM): the yellow
// background, at the four corners too, the label under the pointer in red
// and every other label in yellow. The 800 x 600 frame sits at the top left
// unless a rectangle of the shot is given that it is stretched over.
//   check_title_shot <shot.ppm> <label under the pointer, 0..7> [left top width height]
#include "../support/Ppm.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The 800 x 600 frame inside a shot.
struct Image {
    Ppm shot;
    double left = 0.0, top = 0.0, scaleX = 1.0, scaleY = 1.0;

    // A pixel by its position in the frame.
    const unsigned char* At(int x, int y) const
    {
        return shot.At(static_cast<int>(left + (x + 0.5) * scaleX), static_cast<int>(top + (y + 0.5) * scaleY));
    }
};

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
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: %s <shot.ppm> <label 0..7> [left top width height]\n", argv[0]);
        return 2;
    }
    Image image;
    if (!ReadPpm(argv[1], &image.shot)) {
        std::fprintf(stderr, "%s: not a binary PPM\n", argv[1]);
        return 2;
    }
    double frame[4] = {0.0, 0.0, 800.0, 600.0};
    for (int i = 0; argc == 7 && i < 4; ++i)
        frame[i] = std::atof(argv[3 + i]);
    if (frame[0] < 0 || frame[1] < 0 || frame[0] + frame[2] > image.shot.width ||
        frame[1] + frame[3] > image.shot.height) {
        std::fprintf(stderr, "%s: the frame does not fit in the %d x %d shot\n", argv[1], image.shot.width,
                     image.shot.height);
        return 2;
    }
    image.left = frame[0];
    image.top = frame[1];
    image.scaleX = frame[2] / 800.0;
    image.scaleY = frame[3] / 600.0;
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

    // The frame reaches every corner: the clear colour is there, not a
    // border or a part of the picture cut off.
    const int corners[4][2] = {{2, 2}, {788, 2}, {2, 588}, {788, 588}};
    for (const auto& corner : corners) {
        int yellow = 0;
        for (int y = corner[1]; y < corner[1] + 10; ++y)
            for (int x = corner[0]; x < corner[0] + 10; ++x)
                yellow += IsYellow(image.At(x, y));
        if (yellow < 90) {
            std::printf("corner (%d, %d): %d of 100 pixels yellow\n", corner[0], corner[1], yellow);
            ok = false;
        }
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
