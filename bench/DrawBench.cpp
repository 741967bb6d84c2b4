// Draws the busiest frames of seeded headless games with the game's own
// drawing code, and the same triangles again through a floor: everything
// the frame issues, already transformed, drawn in one call per run of the
// same texture, blending and depth test. It prints both times and their
// ratio; what the floor does not pay (matrix and state changes, begin and
// end per actor, the immediate-mode calls) is the overhead of the drawing
// code. Figures only; nothing is asserted. Run it on a display, as
//
//     .ci/with-xvfb build/bench/quorvath_draw_bench [seconds of play per game] [seed] [draws]
//
// The games are played by quorvath_scene_recorder (headless, as the update
// benchmark plays them), which this program runs and reads.
//
// How the floor gets its triangles: the frame is drawn once in GL's
// feedback mode, which hands back every polygon after transformation and
// clipping, in window coordinates, with its colours and texture
// coordinates. Feedback says nothing of the texture, blending or depth
// test, so this program puts its own glBindTexture, glBlendFunc, glEnable
// and glDisable in front of the library's (the game's code links against
// these), and while capturing marks each change in the feedback stream
// with a pass-through token.

#include "Scene.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Video.h"
#include "game/Gameworld.h"
#include "platform/Platform.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// What feedback leaves out: the state a polygon is drawn with.
struct DrawState {
    GLuint texture = 0;
    GLenum source = GL_ONE;
    GLenum destination = GL_ZERO;
    bool depthTest = false;

    bool operator==(const DrawState& o) const
    {
        return texture == o.texture && source == o.source && destination == o.destination &&
               depthTest == o.depthTest;
    }
};

template <typename F>
F Real(const char* name)
{
    void* entry = dlsym(RTLD_NEXT, name);
    if (!entry) {
        std::fprintf(stderr, "No %s in the GL library.\n", name);
        std::exit(1);
    }
    return reinterpret_cast<F>(entry);
}

struct StateLog {
    void (*bindTexture)(GLenum, GLuint) = Real<void (*)(GLenum, GLuint)>("glBindTexture");
    void (*blendFunc)(GLenum, GLenum) = Real<void (*)(GLenum, GLenum)>("glBlendFunc");
    void (*enable)(GLenum) = Real<void (*)(GLenum)>("glEnable");
    void (*disable)(GLenum) = Real<void (*)(GLenum)>("glDisable");

    bool capturing = false;
    DrawState current;
    std::vector<DrawState> states;

    void Changed()
    {
        if (!capturing)
            return;
        states.push_back(current);
        glPassThrough(static_cast<GLfloat>(states.size() - 1));
    }
};

StateLog& Log()
{
    static StateLog log;
    return log;
}

} // namespace

extern "C" {
void GLAPIENTRY glBindTexture(GLenum target, GLuint texture)
{
    Log().bindTexture(target, texture);
    if (target == GL_TEXTURE_2D) {
        Log().current.texture = texture;
        Log().Changed();
    }
}

void GLAPIENTRY glBlendFunc(GLenum source, GLenum destination)
{
    Log().blendFunc(source, destination);
    Log().current.source = source;
    Log().current.destination = destination;
    Log().Changed();
}

void GLAPIENTRY glEnable(GLenum capability)
{
    Log().enable(capability);
    if (capability == GL_DEPTH_TEST) {
        Log().current.depthTest = true;
        Log().Changed();
    }
}

void GLAPIENTRY glDisable(GLenum capability)
{
    Log().disable(capability);
    if (capability == GL_DEPTH_TEST) {
        Log().current.depthTest = false;
        Log().Changed();
    }
}
}

namespace {

using Clock = std::chrono::steady_clock;

// Window position times the clip w, so that the floor's orthographic
// projection divides back to the same place and interpolates the texture
// and colours with the same perspective.
struct FloorVertex {
    GLfloat position[4];
    GLfloat color[4];
    GLfloat texCoord[4];
};

struct Run {
    DrawState state;
    GLint first;
    GLsizei count;
};

class Floor {
public:
    // Draws the frame once in feedback mode and keeps what came out.
    void Capture(Gameworld& game)
    {
        std::vector<GLfloat> feedback(1 << 24);
        glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_4D_COLOR_TEXTURE, feedback.data());
        glRenderMode(GL_FEEDBACK);
        StateLog& log = Log();
        log.states.clear();
        GLint texture = 0, source = 0, destination = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        log.current = {static_cast<GLuint>(texture), static_cast<GLenum>(source),
                       static_cast<GLenum>(destination), glIsEnabled(GL_DEPTH_TEST) == GL_TRUE};
        log.capturing = true;
        log.Changed();
        game.DrawGame();
        log.capturing = false;
        GLint values = glRenderMode(GL_RENDER);
        if (values < 0) {
            std::fprintf(stderr, "The feedback buffer is too small for the frame.\n");
            std::exit(1);
        }
        Parse(feedback.data(), values, log.states);
    }

    void Draw()
    {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Window depth 0 to 1 straight through: near 0, far -1.
        glOrtho(0.0, kScreenWidth, 0.0, kScreenHeight, 0.0, -1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(4, GL_FLOAT, sizeof(FloorVertex), vertices[0].position);
        glColorPointer(4, GL_FLOAT, sizeof(FloorVertex), vertices[0].color);
        glTexCoordPointer(4, GL_FLOAT, sizeof(FloorVertex), vertices[0].texCoord);
        for (const Run& run : runs) {
            glBindTexture(GL_TEXTURE_2D, run.state.texture);
            glBlendFunc(run.state.source, run.state.destination);
            if (run.state.depthTest)
                glEnable(GL_DEPTH_TEST);
            else
                glDisable(GL_DEPTH_TEST);
            glDrawArrays(GL_TRIANGLES, run.first, run.count);
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnable(GL_DEPTH_TEST);
        platform::SwapBuffers();
    }

    size_t Triangles() const { return vertices.size() / 3; }
    size_t Runs() const { return runs.size(); }

    size_t Textures() const
    {
        std::vector<GLuint> names;
        for (const Run& run : runs)
            names.push_back(run.state.texture);
        std::sort(names.begin(), names.end());
        return std::unique(names.begin(), names.end()) - names.begin();
    }

private:
    void Parse(const GLfloat* values, GLint count, const std::vector<DrawState>& states)
    {
        vertices.clear();
        runs.clear();
        const int kVertexFloats = 12;
        DrawState state;
        for (GLint i = 0; i < count;) {
            GLint token = static_cast<GLint>(values[i++]);
            if (token == GL_PASS_THROUGH_TOKEN) {
                state = states.at(static_cast<size_t>(values[i++]));
            } else if (token == GL_POLYGON_TOKEN) {
                int corners = static_cast<int>(values[i++]);
                if (runs.empty() || !(runs.back().state == state))
                    runs.push_back({state, static_cast<GLint>(vertices.size()), 0});
                // A fan from the first corner.
                for (int k = 1; k + 1 < corners; ++k)
                    for (int corner : {0, k, k + 1})
                        vertices.push_back(Vertex(values + i + corner * kVertexFloats));
                runs.back().count = static_cast<GLsizei>(vertices.size()) - runs.back().first;
                i += corners * kVertexFloats;
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                i += 2 * kVertexFloats;
            } else {
                // Points, bitmaps and pixel rectangles: one vertex each.
                i += kVertexFloats;
            }
        }
        runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Run& r) { return r.count == 0; }),
                   runs.end());
    }

    static FloorVertex Vertex(const GLfloat* v)
    {
        FloorVertex out;
        GLfloat w = v[3];
        out.position[0] = v[0] * w;
        out.position[1] = v[1] * w;
        out.position[2] = v[2] * w;
        out.position[3] = w;
        std::copy(v + 4, v + 8, out.color);
        std::copy(v + 8, v + 12, out.texCoord);
        return out;
    }

    std::vector<FloorVertex> vertices;
    std::vector<Run> runs;
};

// One draw, from its first call to the finished swap. The swap paces
// itself to 60 Hz from the swap before; waiting a frame first keeps that
// wait out of the figure.
template <typename Draw>
double Milliseconds(Draw draw)
{
    SDL_Delay(20);
    Clock::time_point start = Clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<unsigned char> ReadFrame()
{
    glFinish();
    std::vector<unsigned char> rgb(kScreenWidth * kScreenHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

// Pixels that differ plainly (more than 24 over the three channels).
int Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    int count = 0;
    for (size_t p = 0; p + 2 < a.size(); p += 3)
        if (std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 24)
            ++count;
    return count;
}

bool ReadBlock(FILE* in, std::string* out)
{
    Uint32 size = 0;
    if (std::fread(&size, sizeof size, 1, in) != 1)
        return false;
    out->resize(size);
    return std::fread(&(*out)[0], 1, size, in) == size;
}

int GibCount(Gameworld& g)
{
    return g.zombieGiblets.getSize() + g.previousGibs.getSize() + g.playerGiblets.getSize();
}

} // namespace

int main(int argc, char** argv)
{
    std::string seconds = argc > 1 ? argv[1] : "120";
    std::string seed = argc > 2 ? argv[2] : "2024";
    int draws = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;

    std::string command = std::string(QUORVATH_SCENE_RECORDER) + " " + std::to_string(std::atof(seconds.c_str())) +
                          " " + std::to_string(std::strtoul(seed.c_str(), nullptr, 10));
    FILE* recorder = popen(command.c_str(), "r");
    if (!recorder) {
        std::fprintf(stderr, "Cannot run %s.\n", QUORVATH_SCENE_RECORDER);
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> scenes;
    std::string name, bytes;
    while (ReadBlock(recorder, &name) && ReadBlock(recorder, &bytes))
        scenes.emplace_back(name, bytes);
    if (pclose(recorder) != 0 || scenes.empty()) {
        std::fprintf(stderr, "The scene recorder failed.\n");
        return 1;
    }

    // The textures are read from the build's resource tree.
    if (chdir(QUORVATH_BUILD_DIR) != 0) {
        std::fprintf(stderr, "No build folder %s.\n", QUORVATH_BUILD_DIR);
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Video initialization failed: %s\n", SDL_GetError());
        return 1;
    }
    auto random = std::make_unique<Randomizer>(1);
    auto sounds = std::make_unique<SoundMgr>();
    auto textures = std::make_unique<TextureMgr>();
    auto game = std::make_unique<Gameworld>();
    SetVideoAttributes();
    if (!SDL_SetVideoMode(kScreenWidth, kScreenHeight, 0, SDL_OPENGL)) {
        std::fprintf(stderr, "Video mode set failed: %s\n", SDL_GetError());
        return 1;
    }
    setup_opengl(kScreenWidth, kScreenHeight);
    textures->LoadGLTextures(kNumTextures, kTextureTable);

    std::printf("One frame of play drawn by the game and by the floor, on %s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("(busiest frames of %s s games, seed %s; median of %d draws)\n", seconds.c_str(), seed.c_str(),
                draws);
    // What every frame pays whatever it shows: the clear and the swap.
    std::vector<double> empty;
    for (int i = 0; i < draws; ++i)
        empty.push_back(Milliseconds([] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            platform::SwapBuffers();
        }));
    std::printf("an empty frame, cleared and swapped: %.2f ms\n", Median(empty));
    std::printf("%-37s %7s %6s %6s %9s %5s %5s %8s %8s %6s %7s\n", "scene", "enemies", "gibs", "decals",
                "triangles", "runs", "tex", "game ms", "floor ms", "ratio", "differ");
    for (const auto& [title, scene] : scenes) {
        if (!scene::Read(scene, *game)) {
            std::fprintf(stderr, "A scene from the recorder does not read back.\n");
            return 1;
        }
        Floor floor;
        floor.Capture(*game);

        // The same random numbers for both pictures (the dying boss shakes).
        std::vector<double> gameTimes, floorTimes;
        std::vector<unsigned char> gameFrame, floorFrame;
        for (int i = 0; i <= draws; ++i) {
            random = nullptr;
            random = std::make_unique<Randomizer>(1);
            double g = Milliseconds([&] { game->DrawGame(); });
            if (i == 0)
                gameFrame = ReadFrame();
            double f = Milliseconds([&] { floor.Draw(); });
            if (i == 0)
                floorFrame = ReadFrame();
            // The first of each is a warm-up.
            if (i > 0) {
                gameTimes.push_back(g);
                floorTimes.push_back(f);
            }
        }
        double g = Median(gameTimes);
        double f = Median(floorTimes);
        std::printf("%-37s %7d %6d %6d %9zu %5zu %5zu %8.2f %8.2f %6.2f %7d\n", title.c_str(),
                    game->enemies.getSize(), GibCount(*game), game->decalList.getSize(), floor.Triangles(),
                    floor.Runs(), floor.Textures(), g, f, g / f, Differing(gameFrame, floorFrame));
    }
    std::printf("(runs: the floor's draw calls, one per run of the same texture, blending and depth test;\n"
                " differ: pixels where the floor's picture is plainly not the game's)\n");

    game.reset();
    textures.reset();
    sounds.reset();
    random.reset();
    SDL_Quit();
    return 0;
}
