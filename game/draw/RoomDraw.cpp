#include "game/Room.h"

#include "engine/ResourceTables.h"
#include "game/draw/DrawSupport.h"

namespace {

// Each wall is drawn in a frame of its own: x along the wall from its left
// end (-1) to its right end (+1) as seen from the centre, y = 0 its inner
// face, y > 0 behind it, z up. The 45-degree turns accumulate, so wall i
// stands turned by 45 i degrees and eight turns bring the matrix back.
template <typename DrawWall>
void ForEachWall(DrawWall drawWall)
{
    for (int wall = 0; wall < kNumDoors; ++wall) {
        glTranslatef(0, 2.4f, 0);
        drawWall(wall);
        glTranslatef(0, -2.4f, 0);
        glRotatef(45, 0, 0, 1);
    }
}

Vector3 Mix(Vector3 a, float weightOfA, Vector3 b) { return a * weightOfA + b * (1.0f - weightOfA); }

void Color(Vector3 color) { glColor3f(color.x, color.y, color.z); }

// While the static shows, every coordinate of one draw is shifted by the
// same random amount.
struct ShiftedCoords {
    float offset;
    void operator()(float s, float t) const { glTexCoord2f(s + offset, t + offset); }
};

// The colours of a wall's vertices: its two ends at the foot and the top,
// and blends between them.
enum WallColour {
    kFootLeft,      // N
    kFootRight,     // C
    kTopLeft,       // NT
    kTopRight,      // T
    kQuarterLeft,   // 0.75 N + 0.25 C
    kQuarterRight,  // 0.25 N + 0.75 C
    kHalfLeft,      // half way up the left end
    kHalfRight,     // half way up the right end
    kNumWallColours,
};

struct WallVertex {
    float x, y, z;
    int colour;
    float s, t;
};

// A wall 2 wide and 2 high round a door opening 1 wide and 1 high, whose
// jambs run 1 deep: five quads.
const WallVertex kWallVertices[] = {
    // Lower left.
    {-1, 0, 0, kFootLeft, 0, 0},
    {-0.5f, 0, 0, kQuarterLeft, 0.25f, 0},
    {-0.5f, 0, 1, kQuarterLeft, 0.25f, 0.5f},
    {-1, 0, 1, kHalfLeft, 0, 0.5f},
    // Lower right.
    {0.5f, 0, 0, kQuarterRight, 0.75f, 0},
    {1, 0, 0, kFootRight, 1, 0},
    {1, 0, 1, kHalfRight, 1, 0.5f},
    {0.5f, 0, 1, kHalfRight, 0.75f, 0.5f},
    // The band above the opening.
    {-1, 0, 1, kHalfLeft, 0, 0.5f},
    {1, 0, 1, kHalfRight, 1, 0.5f},
    {1, 0, 2, kTopRight, 1, 1},
    {-1, 0, 2, kTopLeft, 0, 1},
    // The left jamb takes the right end's colours, the right jamb the left
    // end's.
    {-0.5f, 0, 0, kFootRight, 0.25f, 0},
    {-0.5f, 1, 0, kFootRight, 1.25f, 0},
    {-0.5f, 1, 1, kTopRight, 1.25f, 0.5f},
    {-0.5f, 0, 1, kTopRight, 0.25f, 0.5f},
    {0.5f, 0, 0, kFootLeft, 0.75f, 0},
    {0.5f, 0, 1, kFootLeft, 0.75f, 0.5f},
    {0.5f, 1, 1, kTopLeft, 1.75f, 0.5f},
    {0.5f, 1, 0, kTopLeft, 1.75f, 0},
};

} // namespace

void Room::DrawLowerWalls()
{
    // Shafts below the door openings, 20 units deep; the static never
    // reaches them.
    BindSheet(wallTextures[currentLevel]);
    ForEachWall([](int) {
        glBegin(GL_QUADS);
        glColor3f(1, 1, 1);
        glTexCoord2f(0, 1);
        glVertex3f(-0.5f, 0, 0);
        glTexCoord2f(1, 1);
        glVertex3f(0.5f, 0, 0);
        glTexCoord2f(1, -19);
        glVertex3f(0.5f, 0, -20);
        glTexCoord2f(0, -19);
        glVertex3f(-0.5f, 0, -20);
        glEnd();
    });
}

void Room::DrawFloor()
{
    ShiftedCoords tex{static_cast<float>(StaticOffset())};
    BindSheet(staticState != 0 ? kTexStatic : floorTextures[currentLevel]);
    ForEachWall([this, tex](int wall) {
        WallShades shades = ShadesOfWall(wall);
        const Vector3 midColorVector(1, 1, 1);
        glBegin(GL_TRIANGLES);
        // The wedge from the wall to the centre, white at the centre in any
        // light.
        Color(shades.nextColorVector);
        tex(0, 0);
        glVertex3f(-1, 0, 0);
        Color(midColorVector);
        tex(0.5f, 1.5f);
        glVertex3f(0, -2.4f, 0);
        Color(shades.colorVector);
        tex(1, 0);
        glVertex3f(1, 0, 0);
        // The wedge behind the door, where zombies wait, all in the right
        // end's colour.
        tex(0, 0);
        glVertex3f(-1, 0, 0);
        tex(0.5f, 1.5f);
        glVertex3f(0, 2.4f, 0);
        tex(1, 0);
        glVertex3f(1, 0, 0);
        glEnd();
    });
}

void Room::Draw()
{
    ShiftedCoords tex{static_cast<float>(StaticOffset())};
    ForEachWall([this, tex](int wall) {
        WallShades shades = ShadesOfWall(wall);
        Vector3 palette[kNumWallColours];
        palette[kFootLeft] = shades.nextColorVector;
        palette[kFootRight] = shades.colorVector;
        palette[kTopLeft] = shades.nextTopColorVector;
        palette[kTopRight] = shades.topColorVector;
        palette[kQuarterLeft] = Mix(shades.nextColorVector, 0.75f, shades.colorVector);
        palette[kQuarterRight] = Mix(shades.nextColorVector, 0.25f, shades.colorVector);
        palette[kHalfLeft] = Mix(shades.nextColorVector, 0.5f, shades.nextTopColorVector);
        palette[kHalfRight] = Mix(shades.colorVector, 0.5f, shades.topColorVector);

        BindSheet(staticState != 0 ? kTexStatic : wallTextures[currentLevel]);
        glBegin(GL_QUADS);
        for (const WallVertex& v : kWallVertices) {
            Color(palette[v.colour]);
            tex(v.s, v.t);
            glVertex3f(v.x, v.y, v.z);
        }
        glEnd();

        // The door slides up into the wall: its lower edge rises with the
        // lower edge of its picture.
        float p = doorPosition[wall];
        BindSheet(staticState != 0 ? kTexStatic : doorTextures[currentLevel]);
        glBegin(GL_QUADS);
        Color(palette[kQuarterRight]);
        tex(1, 1);
        glVertex3f(0.5f, 0, p);
        tex(1, p);
        glVertex3f(0.5f, 0, 1);
        Color(palette[kQuarterLeft]);
        tex(0, p);
        glVertex3f(-0.5f, 0, 1);
        tex(0, 1);
        glVertex3f(-0.5f, 0, p);
        glEnd();
    });
}
