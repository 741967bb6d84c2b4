#include "GLRecord.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/TextureMgr.h"
#include "game/Room.h"

#include <gtest/gtest.h>
#include <link.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// The recording only means something if no real GL sits behind it.
TEST(RecordedDrawing, RunsWithoutTheRealGL)
{
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    ASSERT_GT(loaded.size(), 1u);
    for (const std::string& name : loaded)
        for (const char* gl : {"libGL.", "libGLU", "libGLX", "libOpenGL", "libEGL"})
            EXPECT_EQ(name.find(gl), std::string::npos) << name;
}

// The colours a wall's corners are named by: its left (N) and right (C)
// ends at the foot, the same at the top (NT, T), the quarter blends
// Q = 0.75 N + 0.25 C and R = 0.25 N + 0.75 C, and half way up each end
// (HN, HC).
enum Shade { N, C, NT, T, Q, R, HN, HC };

struct Corner {
    float x, y, z;
    Shade shade;
    float s, t;
};

// A wall 2 wide and 2 high in its own frame (x along it, y = 0 its face,
// y > 0 behind it), round a door opening 1 wide and 1 high with jambs 1
// deep: lower left, lower right, the band above, the left and right jambs.
const Corner kWall[] = {
    {-1, 0, 0, N, 0, 0},          {-0.5f, 0, 0, Q, 0.25f, 0},   {-0.5f, 0, 1, Q, 0.25f, 0.5f},
    {-1, 0, 1, HN, 0, 0.5f},      {0.5f, 0, 0, R, 0.75f, 0},    {1, 0, 0, C, 1, 0},
    {1, 0, 1, HC, 1, 0.5f},       {0.5f, 0, 1, HC, 0.75f, 0.5f}, {-1, 0, 1, HN, 0, 0.5f},
    {1, 0, 1, HC, 1, 0.5f},       {1, 0, 2, T, 1, 1},           {-1, 0, 2, NT, 0, 1},
    {-0.5f, 0, 0, C, 0.25f, 0},   {-0.5f, 1, 0, C, 1.25f, 0},   {-0.5f, 1, 1, T, 1.25f, 0.5f},
    {-0.5f, 0, 1, T, 0.25f, 0.5f}, {0.5f, 0, 0, N, 0.75f, 0},   {0.5f, 0, 1, N, 0.75f, 0.5f},
    {0.5f, 1, 1, NT, 1.75f, 0.5f}, {0.5f, 1, 0, NT, 1.75f, 0},
};

std::vector<Corner> WallCorners() { return std::vector<Corner>(std::begin(kWall), std::end(kWall)); }

// The door, slid up by p: from z = p to 1, showing its picture from t = 1
// up to t = p.
std::vector<Corner> Door(float p)
{
    return {{0.5f, 0, p, R, 1, 1}, {0.5f, 0, 1, R, 1, p}, {-0.5f, 0, 1, Q, 0, p}, {-0.5f, 0, p, Q, 0, 1}};
}

struct WallLight {
    Vector3 n, c, nt, t;

    Vector3 Of(Shade shade) const
    {
        switch (shade) {
        case N: return n;
        case C: return c;
        case NT: return nt;
        case T: return t;
        case Q: return n * 0.75f + c * 0.25f;
        case R: return n * 0.25f + c * 0.75f;
        case HN: return n * 0.5f + nt * 0.5f;
        case HC: return c * 0.5f + t * 0.5f;
        }
        return Vector3();
    }
};

// The direction of corner k of the octagon, as the room lays them out.
Vector3 CornerDirection(int k)
{
    return Vector3(static_cast<float>(std::cos(0.785 * k + 0.3925)), static_cast<float>(std::sin(0.785 * k + 0.3925)),
                   0.0f);
}

// Wall i stands turned by 45 i degrees from wall 0, whose face is 2.4 out
// along +y.
Vector3 InWorld(Vector3 local, int wall)
{
    double a = wall * kPi / 4.0;
    double x = local.x;
    double y = local.y + 2.4;
    return Vector3(static_cast<float>(x * std::cos(a) - y * std::sin(a)),
                   static_cast<float>(x * std::sin(a) + y * std::cos(a)), local.z);
}

int WallOf(const glrecord::Primitive& primitive)
{
    double x = 0.0;
    double y = 0.0;
    for (const glrecord::Vertex& v : primitive.vertices) {
        x += v.world.x;
        y += v.world.y;
    }
    double degrees = std::atan2(y, x) * 180.0 / kPi;
    int wall = static_cast<int>(std::lround((degrees - 90.0) / 45.0));
    return (wall % kNumDoors + kNumDoors) % kNumDoors;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class RoomDraw : public ::testing::Test {
protected:
    void SetUp() override { glrecord::Reset(); }

    Randomizer rand{5};
    TextureMgr textures;
    Room room;
};

// Every corner of the walls, jambs and doors, in each wall's frame and in
// the world, with its colour and sheet coordinates.
TEST_F(RoomDraw, WallsJambsAndDoorsTakeTheColoursOfTheirEnds)
{
    const float kDoorAt[kNumDoors] = {0.0f, 0.25f, 0.5f, 1.0f, 0.75f, 0.1f, 0.6f, 0.9f};
    const float kBeam = 0.5f; // radians
    const struct {
        const char* name;
        int lightState;
        Vector3 top, bottom;
    } cases[] = {
        // The ends of a wall share the foot colour and the top colour.
        {"pulsing", kLightsPulse, Vector3(0.2f, 0.3f, 0.4f), Vector3(0.9f, 0.8f, 0.7f)},
        // Under the siren each end glows as its corner follows the beam.
        {"siren", kLightsSiren, Vector3(std::cos(kBeam), std::sin(kBeam), 0.0f),
         Vector3(std::cos(kBeam), std::sin(kBeam), 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        glrecord::Reset();
        room.lightState = c.lightState;
        room.topLightVector = c.top;
        room.bottomLightVector = c.bottom;
        for (int door = 0; door < kNumDoors; ++door)
            room.doorPosition[door] = kDoorAt[door];

        room.Draw();

        const glrecord::Log& log = glrecord::Recorded();
        ASSERT_EQ(log.primitives.size(), 2u * kNumDoors);
        int walls[kNumDoors] = {};
        int doors[kNumDoors] = {};
        for (const glrecord::Primitive& p : log.primitives) {
            EXPECT_EQ(p.mode, static_cast<GLenum>(GL_QUADS));
            int wall = WallOf(p);
            SCOPED_TRACE(testing::Message() << "wall " << wall);
            WallLight light;
            if (c.lightState == kLightsSiren) {
                float right = static_cast<float>(c.bottom.Dot(CornerDirection(wall)));
                float left = static_cast<float>(c.bottom.Dot(CornerDirection(wall + 1)));
                light = {Vector3(left, 0, 0), Vector3(right, 0, 0), Vector3(right, 0, 0), Vector3(right, 0, 0)};
            } else {
                light = {c.bottom, c.bottom, c.top, c.top};
            }

            bool isDoor = p.texture == textures.GetTexture(kTexConstructDoor);
            std::vector<Corner> expected = isDoor ? Door(kDoorAt[wall]) : WallCorners();
            if (!isDoor) {
                EXPECT_EQ(p.texture, textures.GetTexture(kTexConstructWall));
            }
            (isDoor ? doors : walls)[wall] += 1;
            ASSERT_EQ(p.vertices.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "corner " << i);
                const glrecord::Vertex& v = p.vertices[i];
                const Corner& e = expected[i];
                ExpectNear(v.local, Vector3(e.x, e.y, e.z), 1e-6f, "place in the wall's frame");
                ExpectNear(v.world, InWorld(v.local, wall), 1e-4f, "place in the world");
                ExpectNear(Vector3(v.colour.r, v.colour.g, v.colour.b), light.Of(e.shade), 1e-5f, "colour");
                EXPECT_FLOAT_EQ(v.s, e.s);
                EXPECT_FLOAT_EQ(v.t, e.t);
            }
        }
        for (int wall = 0; wall < kNumDoors; ++wall) {
            EXPECT_EQ(walls[wall], 1) << wall;
            EXPECT_EQ(doors[wall], 1) << wall;
        }
    }
}

// While the stage changes, the floor, walls and doors show the static,
// every sheet coordinate of a draw moved by one random k / 100; the shafts
// below the doors keep the wall's own picture and stay in place.
TEST_F(RoomDraw, TheStaticCoversFloorWallsAndDoorsButNotTheShaftsBelow)
{
    room.SetLevel(kLevelDojo);
    const unsigned int kSeed = 11;
    rand.Seed(kSeed);
    const int k = rand.Rand(100);
    ASSERT_GT(k, 0); // so the shift shows

    for (int staticState : {0, 1}) {
        SCOPED_TRACE(staticState);
        room.staticState = staticState;
        const float shift = staticState * k / 100.0f;
        const GLuint staticSheet = textures.GetTexture(kTexStatic);

        glrecord::Reset();
        room.DrawLowerWalls();
        const glrecord::Log& lower = glrecord::Recorded();
        EXPECT_EQ(lower.binds, std::vector<GLuint>{textures.GetTexture(kTexDojoWall)});
        ASSERT_EQ(lower.primitives.size(), static_cast<size_t>(kNumDoors));
        const Corner kShaft[] = {{-0.5f, 0, 0, N, 0, 1}, {0.5f, 0, 0, N, 1, 1}, {0.5f, 0, -20, N, 1, -19},
                                 {-0.5f, 0, -20, N, 0, -19}};
        for (const glrecord::Primitive& p : lower.primitives) {
            EXPECT_EQ(p.mode, static_cast<GLenum>(GL_QUADS));
            ASSERT_EQ(p.vertices.size(), 4u);
            for (size_t i = 0; i < 4; ++i) {
                const glrecord::Vertex& v = p.vertices[i];
                ExpectNear(v.local, Vector3(kShaft[i].x, kShaft[i].y, kShaft[i].z), 1e-6f, "shaft corner");
                ExpectNear(Vector3(v.colour.r, v.colour.g, v.colour.b), Vector3(1, 1, 1), 0.0f, "white");
                EXPECT_FLOAT_EQ(v.s, kShaft[i].s);
                EXPECT_FLOAT_EQ(v.t, kShaft[i].t);
            }
        }

        glrecord::Reset();
        rand.Seed(kSeed);
        room.DrawFloor();
        const glrecord::Log& floor = glrecord::Recorded();
        EXPECT_EQ(floor.binds,
                  std::vector<GLuint>{staticState ? staticSheet : textures.GetTexture(kTexDojoFloor)});
        ASSERT_EQ(floor.primitives.size(), static_cast<size_t>(kNumDoors));
        const float kWedge[][2] = {{0, 0}, {0.5f, 1.5f}, {1, 0}, {0, 0}, {0.5f, 1.5f}, {1, 0}};
        for (const glrecord::Primitive& p : floor.primitives) {
            EXPECT_EQ(p.mode, static_cast<GLenum>(GL_TRIANGLES));
            ASSERT_EQ(p.vertices.size(), 6u);
            for (size_t i = 0; i < 6; ++i) {
                EXPECT_FLOAT_EQ(p.vertices[i].s, kWedge[i][0] + shift) << i;
                EXPECT_FLOAT_EQ(p.vertices[i].t, kWedge[i][1] + shift) << i;
            }
        }

        glrecord::Reset();
        rand.Seed(kSeed);
        room.Draw();
        const glrecord::Log& walls = glrecord::Recorded();
        ASSERT_EQ(walls.binds.size(), 2u * kNumDoors);
        for (size_t i = 0; i < walls.binds.size(); ++i) {
            GLuint own = textures.GetTexture(i % 2 == 0 ? kTexDojoWall : kTexDojoDoor);
            EXPECT_EQ(walls.binds[i], staticState ? staticSheet : own) << i;
        }
        ASSERT_EQ(walls.primitives.size(), 2u * kNumDoors);
        for (const glrecord::Primitive& p : walls.primitives) {
            std::vector<Corner> expected = p.vertices.size() == 4 ? Door(0.0f) : WallCorners();
            ASSERT_EQ(p.vertices.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_FLOAT_EQ(p.vertices[i].s, expected[i].s + shift) << i;
                EXPECT_FLOAT_EQ(p.vertices[i].t, expected[i].t + shift) << i;
            }
        }
    }
}

} // namespace
