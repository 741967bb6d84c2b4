// Looks for the crosshair in a screenshot (a binary PPM): its white ring of
// the given radius, centred within eight pixels of the given point.
//   check_crosshair <shot.ppm> <x> <y> <ring radius>
// Exit 0 when it is there, 1 when not.
#include "../support/Ppm.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsWhite(const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 190; }

// The share of directions in which the ring around (cx, cy) shows white,
// give or take a pixel of radius.
double RingShown(const Ppm& shot, int cx, int cy, double radius)
{
    const int kDirections = 48;
    int shown = 0;
    for (int i = 0; i < kDirections; ++i) {
        double angle = 2.0 * M_PI * i / kDirections;
        bool white = false;
        for (double r = radius - 1.5; r <= radius + 1.5 && !white; r += 0.5) {
            int x = static_cast<int>(std::lround(cx + r * std::cos(angle)));
            int y = static_cast<int>(std::lround(cy + r * std::sin(angle)));
            white = shot.Inside(x, y) && IsWhite(shot.At(x, y));
        }
        shown += white;
    }
    return static_cast<double>(shown) / kDirections;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <shot.ppm> <x> <y> <ring radius>\n", argv[0]);
        return 2;
    }
    Ppm shot;
    if (!ReadPpm(argv[1], &shot)) {
        std::fprintf(stderr, "%s: not a binary PPM\n", argv[1]);
        return 2;
    }
    int x = std::atoi(argv[2]);
    int y = std::atoi(argv[3]);
    double radius = std::atof(argv[4]);

    // The display sways with the game's camera by a few pixels.
    const int kSlack = 8;
    double best = 0.0;
    for (int dy = -kSlack; dy <= kSlack; ++dy)
        for (int dx = -kSlack; dx <= kSlack; ++dx)
            best = std::fmax(best, RingShown(shot, x + dx, y + dy, radius));
    std::printf("ring around (%d, %d): %.0f%% shown\n", x, y, best * 100.0);
    return best >= 0.75 ? 0 : 1;
}
