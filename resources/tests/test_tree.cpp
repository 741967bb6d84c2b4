// The image half of the resource tree, checked the way the game reads it:
// every table path present, each image decodable by SDL_image in an 8-bit RGB
// or RGBA layout at power-of-two size, the sheets' cells filled where the
// game draws from them with an empty margin round each, floors and walls
// that tile, and no two files alike.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "tree_table.h"

namespace {

std::string full(const std::string& rel)
{
    return tree_root() + "/" + rel;
}

std::string read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool ends_with(const std::string& s, const std::string& e)
{
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

bool power_of_two(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface load(const std::string& rel)
{
    return Surface(IMG_Load(full(rel).c_str()));
}

struct Px {
    int r, g, b, a;
};
Px pixel(SDL_Surface* s, int x, int y)
{
    int bpp = s->format->BytesPerPixel;
    Uint32 v = 0;
    memcpy(&v, (Uint8*)s->pixels + y * s->pitch + x * bpp, bpp);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    if (bpp == 3) a = 255;
    return {r, g, b, a};
}

// Empty for a sheet: transparent (normal blending) or black (additive).
bool empty(const Px& p, Blend b)
{
    if (b == Blend::Additive) return std::max(p.r, std::max(p.g, p.b)) < 24;
    return p.a < 8;
}

class Tree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { SDL_Init(0); }
};

TEST_F(Tree, EveryTablePathExists)
{
    std::vector<std::string> all = kTexturePaths;
    all.insert(all.end(), kSoundPaths.begin(), kSoundPaths.end());
    all.insert(all.end(), kSongPaths.begin(), kSongPaths.end());
    ASSERT_EQ(kTexturePaths.size(), 73u);
    ASSERT_EQ(kSoundPaths.size(), 40u);
    for (const std::string& rel : all) {
        struct stat st;
        EXPECT_EQ(stat(full(rel).c_str(), &st), 0) << rel << " is missing";
        if (stat(full(rel).c_str(), &st) == 0) {
            EXPECT_GT(st.st_size, 100) << rel << " is nearly empty";
        }
    }
}

TEST_F(Tree, ImagesAreWhatTheTextureLoaderAccepts)
{
    for (const std::string& rel : kTexturePaths) {
        SCOPED_TRACE(rel);
        std::string bytes = read_file(full(rel));
        ASSERT_GT(bytes.size(), 32u);
        if (ends_with(rel, ".png")) {
            ASSERT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8), 0) << "not a PNG";
            ASSERT_EQ(bytes.compare(12, 4, "IHDR"), 0);
            int depth = (unsigned char)bytes[24], type = (unsigned char)bytes[25];
            EXPECT_EQ(depth, 8) << "PNG channels must be 8-bit";
            EXPECT_TRUE(type == 2 || type == 6) << "PNG colour type " << type << " (want RGB or RGBA)";
        } else if (ends_with(rel, ".jpg")) {
            EXPECT_EQ((unsigned char)bytes[0], 0xFF);
            EXPECT_EQ((unsigned char)bytes[1], 0xD8) << "not a JPEG";
        } else if (ends_with(rel, ".bmp")) {
            EXPECT_EQ(bytes.compare(0, 2, "BM"), 0) << "not a BMP";
        } else {
            ADD_FAILURE() << "unexpected image type";
        }
        Surface s = load(rel);
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_TRUE(power_of_two(s->w) && power_of_two(s->h)) << s->w << "x" << s->h;
        int bpp = s->format->BitsPerPixel;
        EXPECT_TRUE(bpp == 24 || bpp == 32) << bpp << " bits per pixel would upload no image";
        EXPECT_EQ(s->format->palette, nullptr);
        // The loader uploads the bytes as R, G, B(, A), so red must come first.
        // (A BMP is stored B, G, R by its format; ours is a grey mask.)
        if (!ends_with(rel, ".bmp") && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
            EXPECT_EQ(s->format->Rshift, 0);
        }
    }
}

// Share of pixels in a rectangle that are not empty.
double coverage(SDL_Surface* s, int x0, int y0, int x1, int y1, Blend b)
{
    int n = 0, filled = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) filled += !empty(pixel(s, x, y), b);
    return n ? (double)filled / n : 0;
}

TEST_F(Tree, SheetCellsHaveArtAndEmptyMargins)
{
    for (const Sheet& sheet : sheet_layouts()) {
        SCOPED_TRACE(sheet.path);
        Surface s = load(sheet.path);
        ASSERT_TRUE(s);
        SDL_LockSurface(s.get());
        if (sheet.blend == Blend::Normal) {
            EXPECT_EQ(s->format->BitsPerPixel, 32) << "alpha-blended sheets need alpha";
        }
        for (const Cell& c : sheet.cells) {
            int x0 = (int)std::lround(c.u0 * s->w), x1 = (int)std::lround(c.u1 * s->w);
            int y0 = (int)std::lround(c.v0 * s->h), y1 = (int)std::lround(c.v1 * s->h);
            SCOPED_TRACE("cell at pixel " + std::to_string(x0) + "," + std::to_string(y0));
            // The outermost pixel ring of the cell stays empty.
            int bad = 0;
            for (int x = x0; x < x1; ++x)
                bad += !empty(pixel(s.get(), x, y0), sheet.blend) +
                       !empty(pixel(s.get(), x, y1 - 1), sheet.blend);
            for (int y = y0; y < y1; ++y)
                bad += !empty(pixel(s.get(), x0, y), sheet.blend) +
                       !empty(pixel(s.get(), x1 - 1, y), sheet.blend);
            EXPECT_EQ(bad, 0) << "pixels on the cell's edge are not empty";
            double cov = coverage(s.get(), x0, y0, x1, y1, sheet.blend);
            if (c.filled) {
                EXPECT_GT(cov, 0.02) << "cell holds no art";
            } else {
                EXPECT_EQ(cov, 0.0) << "unused cell should be empty";
            }
        }
        SDL_UnlockSurface(s.get());
    }
}

// Mean absolute difference between two pixel runs, in 0..255.
double run_diff(SDL_Surface* s, std::function<Px(int)> a, std::function<Px(int)> b, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        Px p = a(i), q = b(i);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    (void)s;
    return sum / (3.0 * n);
}

TEST_F(Tree, FloorsMirrorAndTileWallsTile)
{
    std::vector<std::string> floors, walls;
    for (const std::string& p : kTexturePaths) {
        if (ends_with(p, "floor.png")) floors.push_back(p);
        if (ends_with(p, "wall.jpg")) walls.push_back(p);
    }
    ASSERT_EQ(floors.size(), 8u);
    ASSERT_EQ(walls.size(), 8u);
    for (const std::string& p : floors) {
        SCOPED_TRACE(p);
        Surface s = load(p);
        ASSERT_TRUE(s);
        SDL_Surface* f = s.get();
        SDL_LockSurface(f);
        EXPECT_EQ(f->format->BitsPerPixel, 24) << "floors are opaque";
        // Wedges meet mirrored: column x matches column w-1-x.
        double mirror = 0;
        for (int x = 0; x < f->w / 2; x += 7)
            mirror += run_diff(
                f, [&](int y) { return pixel(f, x, y); }, [&](int y) { return pixel(f, f->w - 1 - x, y); },
                f->h);
        EXPECT_LT(mirror / (f->w / 14.0), 3.0) << "floor is not left-right symmetric";
        // The texture repeats toward the room's centre: the step from the last row
        // to the first is no bigger than the biggest step between rows inside.
        double seam = run_diff(
            f, [&](int x) { return pixel(f, x, f->h - 1); }, [&](int x) { return pixel(f, x, 0); }, f->w);
        double inner = 0;
        for (int y = 0; y + 1 < f->h; ++y)
            inner = std::max(inner, run_diff(
                                        f, [&](int x) { return pixel(f, x, y); },
                                        [&](int x) { return pixel(f, x, y + 1); }, f->w));
        EXPECT_LE(seam, inner * 1.1 + 4) << "floor does not tile vertically";
        SDL_UnlockSurface(f);
    }
    for (const std::string& p : walls) {
        SCOPED_TRACE(p);
        Surface s = load(p);
        ASSERT_TRUE(s);
        SDL_Surface* w = s.get();
        SDL_LockSurface(w);
        // The jambs repeat the wall across: compare the wrap with the inside steps.
        double seam = run_diff(
            w, [&](int y) { return pixel(w, w->w - 1, y); }, [&](int y) { return pixel(w, 0, y); }, w->h);
        double inner = 0;
        for (int x = 0; x + 1 < w->w; ++x)
            inner = std::max(inner, run_diff(
                                        w, [&](int y) { return pixel(w, x, y); },
                                        [&](int y) { return pixel(w, x + 1, y); }, w->h));
        EXPECT_LE(seam, inner * 1.1 + 4) << "wall does not tile across";
        SDL_UnlockSurface(w);
    }
}

TEST_F(Tree, AdditiveSheetsSitOnBlackAndOpaquePicturesAreOpaque)
{
    for (const char* p : {"Images/bullets.jpg", "Images/fire.jpg", "Images/smoke.jpg"}) {
        SCOPED_TRACE(p);
        Surface s = load(p);
        ASSERT_TRUE(s);
        SDL_LockSurface(s.get());
        EXPECT_EQ(s->format->BitsPerPixel, 24);
        // A good share of the sheet adds nothing (black), as additive art should.
        double lit = coverage(s.get(), 0, 0, s->w, s->h, Blend::Additive);
        EXPECT_LT(lit, 0.9);
        EXPECT_GT(lit, 0.05);
        SDL_UnlockSurface(s.get());
    }
    // Sprites and menu pictures with cut-out shapes need transparent pixels.
    for (const char* p :
         {"Images/zelsplash.png", "Images/zelflashsplash.png", "Images/arena.png", "Images/splatter.png",
          "Images/titles.png", "Images/glass.png", "Images/keystroke.png", "Images/zelshot1.png",
          "Images/zelshot2.png", "Images/shot.png", "Images/commandr.png", "Images/miloverh.png",
          "Images/omg.png"}) {
        SCOPED_TRACE(p);
        Surface s = load(p);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->format->BitsPerPixel, 32);
        SDL_LockSurface(s.get());
        double cov = coverage(s.get(), 0, 0, s->w, s->h, Blend::Normal);
        EXPECT_GT(cov, 0.05);
        if (std::string(p) != "Images/glass.png") {
            EXPECT_LT(cov, 0.97);
        }
        SDL_UnlockSurface(s.get());
    }
}

// The laser strip wraps top to bottom and its sides meet the sheet's edge and
// the cap column: both side columns must add nothing.
TEST_F(Tree, LaserStripFadesToBlackAtItsSides)
{
    Surface s = load("Images/bullets.jpg");
    ASSERT_TRUE(s);
    SDL_LockSurface(s.get());
    int right = s->w / 2 - 1, lit_core = 0, bright_edge = 0;
    for (int y = 0; y < s->h; ++y) {
        bright_edge +=
            !empty(pixel(s.get(), 0, y), Blend::Additive) + !empty(pixel(s.get(), right, y), Blend::Additive);
        lit_core += pixel(s.get(), s->w / 4, y).r > 128;
    }
    SDL_UnlockSurface(s.get());
    EXPECT_EQ(bright_edge, 0);
    EXPECT_EQ(lit_core, s->h) << "the beam's core runs the whole height";
}

// Each pick-up blinks between two pictures of itself.
TEST_F(Tree, PickupsBlinkBetweenTwoDifferentPictures)
{
    Surface s = load("Images/powerups.png");
    ASSERT_TRUE(s);
    SDL_LockSurface(s.get());
    int cw = s->w / 8, ch = s->h / 8;
    for (int t = 0; t < 8; ++t) {
        double diff = 0;
        for (int y = 0; y < ch; ++y)
            for (int x = t * cw; x < (t + 1) * cw; ++x) {
                Px a = pixel(s.get(), x, y), b = pixel(s.get(), x, y + ch);
                diff += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
            }
        EXPECT_GT(diff / (cw * ch), 20.0) << "pick-up " << t + 1 << " barely changes when it blinks";
    }
    SDL_UnlockSurface(s.get());
}

TEST_F(Tree, TheFlashIsTheHeroinesWhiteSilhouette)
{
    Surface a = load("Images/zelsplash.png"), b = load("Images/zelflashsplash.png");
    ASSERT_TRUE(a && b);
    SDL_LockSurface(a.get());
    SDL_LockSurface(b.get());
    int both = 0, portrait = 0, non_white = 0;
    for (int y = 0; y < a->h; y += 2)
        for (int x = 0; x < a->w; x += 2) {
            Px p = pixel(a.get(), x, y), q = pixel(b.get(), x, y);
            if (p.a > 128) {
                ++portrait;
                both += q.a > 128;
            }
            if (q.a > 200 && (q.r < 240 || q.g < 240 || q.b < 240)) ++non_white;
        }
    ASSERT_GT(portrait, 1000);
    EXPECT_GT((double)both / portrait, 0.97) << "the flash must cover the portrait";
    EXPECT_EQ(non_white, 0);
}

// Zombies are drawn tinted red (exploders) and blue (teleporters): the tint
// multiplies the art, so the art must be light in both of those channels and
// not strongly coloured.
TEST_F(Tree, ZombiesAreLightEnoughForTheTints)
{
    for (const Sheet& sheet : sheet_layouts()) {
        if (sheet.path.find("enemy.png") == std::string::npos && sheet.path != "Images/zombie.png") continue;
        SCOPED_TRACE(sheet.path);
        Surface s = load(sheet.path);
        ASSERT_TRUE(s);
        SDL_LockSurface(s.get());
        double r = 0, b = 0, sat = 0, n = 0;
        for (int y = 0; y < s->h * 3 / 4; ++y) // the sprite rows
            for (int x = 0; x < s->w; ++x) {
                Px p = pixel(s.get(), x, y);
                if (p.a < 200) continue;
                int mx = std::max(p.r, std::max(p.g, p.b)), mn = std::min(p.r, std::min(p.g, p.b));
                r += p.r / 255.0;
                b += p.b / 255.0;
                sat += mx ? (double)(mx - mn) / mx : 0;
                ++n;
            }
        SDL_UnlockSurface(s.get());
        ASSERT_GT(n, 5000);
        EXPECT_GT(r / n, 0.45) << "too dark under the red tint";
        EXPECT_GT(b / n, 0.4) << "too dark under the blue tint";
        EXPECT_LT(sat / n, 0.4) << "too saturated";
    }
}

TEST_F(Tree, NoTwoFilesAreAlike)
{
    std::map<std::string, std::string> seen;
    std::vector<std::string> all = kTexturePaths;
    all.insert(all.end(), kSoundPaths.begin(), kSoundPaths.end());
    all.insert(all.end(), kSongPaths.begin(), kSongPaths.end());
    for (const std::string& rel : all) {
        std::string bytes = read_file(full(rel));
        auto it = seen.find(bytes);
        EXPECT_TRUE(it == seen.end()) << rel << " is identical to " << (it == seen.end() ? "" : it->second);
        seen[bytes] = rel;
    }
}

TEST_F(Tree, GeneratorWritesTheSameBytesEveryRun)
{
    // A folder of its own, so parallel runs of this test never share one.
    std::string templ = std::string(::testing::TempDir()) + "quorvath_tree_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    std::string dir = templ;
    // The build ran the groups side by side; this run keeps to one thread,
    // so a group that depends on another's timing shows up as a difference.
    std::string cmd = std::string("'") + QUORVATH_GENERATOR + "' --jobs 1 '" + dir + "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<std::string> all = kTexturePaths;
    all.insert(all.end(), kSoundPaths.begin(), kSoundPaths.end());
    all.insert(all.end(), kSongPaths.begin(), kSongPaths.end());
    for (const std::string& rel : all)
        EXPECT_TRUE(read_file(full(rel)) == read_file(dir + "/" + rel)) << rel << " differs between runs";
    std::system((std::string("rm -rf '") + dir + "'").c_str());
}

} // namespace
