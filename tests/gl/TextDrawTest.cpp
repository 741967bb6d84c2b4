#include "support/GLTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A vertex as GL's feedback mode reports it: frame pixels (y down) and the
// texture coordinates it carries.
struct FedVertex {
    double x, y, s, t;
};

struct Fed {
    std::vector<FedVertex> vertices;
    double area = 0.0;  // of every polygon together, in square pixels
};

// Text is drawn in the menus' frame; the caller sets the colour.
class TextDraw : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 800, 600, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor4f(1, 1, 1, 1);
    }

    using Print = void (Gameworld::*)(const char*, Vector3, double, double);

    // What one call hands to the rasterizer.
    Fed Feed(Print print, const char* message, Vector3 at, double size, double spacing)
    {
        std::vector<GLfloat> buffer(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
        glRenderMode(GL_FEEDBACK);
        (game.get()->*print)(message, at, size, spacing);
        GLint used = glRenderMode(GL_RENDER);
        EXPECT_GE(used, 0) << "feedback buffer overflow";

        // x, y, z, the colour and four texture coordinates.
        const int kVertexFloats = 3 + 4 + 4;
        Fed fed;
        for (GLint i = 0; i < used;) {
            GLint token = static_cast<GLint>(buffer[i++]);
            EXPECT_EQ(token, GL_POLYGON_TOKEN);
            if (token != GL_POLYGON_TOKEN)
                break;
            int count = static_cast<int>(buffer[i++]);
            std::vector<FedVertex> polygon;
            for (int k = 0; k < count; ++k, i += kVertexFloats)
                polygon.push_back({buffer[i], kScreenHeight - buffer[i + 1], buffer[i + 7], buffer[i + 8]});
            for (int k = 0; k < count; ++k) {
                const FedVertex& a = polygon[k];
                const FedVertex& b = polygon[(k + 1) % count];
                fed.area += (a.x * b.y - b.x * a.y) / 2.0;
            }
            fed.vertices.insert(fed.vertices.end(), polygon.begin(), polygon.end());
        }
        fed.area = std::fabs(fed.area);
        return fed;
    }

    GLint Get(GLenum what)
    {
        GLint value = 0;
        glGetIntegerv(what, &value);
        return value;
    }
};

// One square per character, the pen moving on by size + spacing + 1; each
// square shows its character's cell of the 8 x 8 font sheet, 0.002 inside
// the cell's edges, upright in the y-down frame.
TEST_F(TextDraw, EachCharacterIsASquareOverItsCellOfTheFontSheet)
{
    struct Glyph {
        double left;
        double s, t;  // the cell's upper-left corner on the sheet
    };
    const struct {
        const char* name;
        Print print;
        const char* message;
        Vector3 at;
        double size, spacing;
        std::vector<Glyph> glyphs;
    } cases[] = {
        {"additive", &Gameworld::GLPrint, "Az 9!", Vector3(100, 50, 0), 32, -8,
         {{100, 0.0, 0.25}, {125, 0.125, 0.625}, {150, 0.875, 0.125}, {175, 0.125, 0.125}, {200, 0.25, 0.625}}},
        {"alpha blended", &Gameworld::GLTitlePrint, "q:", Vector3(300, 420, 0), 16, 4,
         {{300, 0.0, 0.5}, {321, 0.125, 0.875}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fed fed = Feed(c.print, c.message, c.at, c.size, c.spacing);

        // Every corner of every square is there, with its texture corner...
        std::vector<FedVertex> corners;
        for (const Glyph& g : c.glyphs) {
            double top = c.at.y;
            double right = g.left + c.size;
            double bottom = top + c.size;
            corners.push_back({g.left, top, g.s + 0.002, g.t + 0.002});
            corners.push_back({g.left, bottom, g.s + 0.002, g.t + 0.122});
            corners.push_back({right, bottom, g.s + 0.122, g.t + 0.122});
            corners.push_back({right, top, g.s + 0.122, g.t + 0.002});
        }
        auto same = [](const FedVertex& a, const FedVertex& b) {
            return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01 && std::fabs(a.s - b.s) < 1e-5 &&
                   std::fabs(a.t - b.t) < 1e-5;
        };
        for (const FedVertex& corner : corners) {
            bool found = std::any_of(fed.vertices.begin(), fed.vertices.end(),
                                     [&](const FedVertex& v) { return same(v, corner); });
            EXPECT_TRUE(found) << "(" << corner.x << ", " << corner.y << ") at (" << corner.s << ", " << corner.t
                               << ")";
        }
        // ... and nothing else is drawn.
        for (const FedVertex& v : fed.vertices) {
            bool expected = std::any_of(corners.begin(), corners.end(),
                                        [&](const FedVertex& corner) { return same(v, corner); });
            EXPECT_TRUE(expected) << "(" << v.x << ", " << v.y << ") at (" << v.s << ", " << v.t << ")";
        }
        EXPECT_NEAR(fed.area, c.glyphs.size() * c.size * c.size, 0.1);
    }
}

// Text goes over whatever is drawn (the depth test is off while it draws)
// and leaves the depth test on, its own blend function in force and the
// font bound, even when it draws nothing.
TEST_F(TextDraw, TextIgnoresDepthAndLeavesItsBlendFunctionBehind)
{
    const struct {
        const char* name;
        Print print;
        GLint destination;
    } cases[] = {
        {"additive", &Gameworld::GLPrint, GL_ONE},
        {"alpha blended", &Gameworld::GLTitlePrint, GL_ONE_MINUS_SRC_ALPHA},
    };
    GLfloat before[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& message : {std::string("8"), std::string()}) {
            SCOPED_TRACE(message.empty() ? "empty text" : message.c_str());
            // A depth buffer at its nearest: any fragment that is tested fails.
            glClearColor(0, 0, 0, 1);
            glClearDepth(0.0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glClearDepth(1.0);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            // Something else's blending and texture.
            glBlendFunc(GL_ZERO, GL_SRC_COLOR);
            glBindTexture(GL_TEXTURE_2D, textures->GetTexture(kTexSmoke));

            (game.get()->*c.print)(message.c_str(), Vector3(400, 300, 0), 32, 0);
            Frame frame = ReadFrame();
            Difference lit = Compare(frame, Frame{kScreenWidth, kScreenHeight,
                                                  std::vector<unsigned char>(frame.rgb.size(), 0)});
            if (message.empty()) {
                EXPECT_EQ(lit.count, 0);
            } else {
                EXPECT_GT(lit.count, 50);
                EXPECT_GE(lit.left, 400);
                EXPECT_LE(lit.right, 432);
                EXPECT_GE(lit.top, 300);
                EXPECT_LE(lit.bottom, 332);
            }

            EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
            EXPECT_EQ(Get(GL_BLEND_SRC), GL_SRC_ALPHA);
            EXPECT_EQ(Get(GL_BLEND_DST), c.destination);
            EXPECT_EQ(static_cast<GLuint>(Get(GL_TEXTURE_BINDING_2D)), textures->GetTexture(kTexFont));
            GLfloat after[16];
            glGetFloatv(GL_MODELVIEW_MATRIX, after);
            EXPECT_TRUE(std::equal(before, before + 16, after));
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
    }
}

} // namespace
