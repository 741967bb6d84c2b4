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
        const Vector3& c = shades.colorVector;
        const Vector3& n = shades.nextColorVector;
        const Vector3& t = shades.topColorVector;
        const Vector3& nt = shades.nextTopColorVector;
        Vector3 q = Mix(n, 0.75f, c);
        Vector3 r = Mix(n, 0.25f, c);
        Vector3 halfN = Mix(n, 0.5f, nt);
        Vector3 halfC = Mix(c, 0.5f, t);

        // The wall, 2 wide and 2 high, round a door opening 1 wide and 1
        // high whose jambs run 1 deep. A colour holds until the next.
        BindSheet(staticState != 0 ? kTexStatic : wallTextures[currentLevel]);
        glBegin(GL_QUADS);
        // Lower left.
        Color(n);
        tex(0, 0);
        glVertex3f(-1, 0, 0);
        Color(q);
        tex(0.25f, 0);
        glVertex3f(-0.5f, 0, 0);
        tex(0.25f, 0.5f);
        glVertex3f(-0.5f, 0, 1);
        Color(halfN);
        tex(0, 0.5f);
        glVertex3f(-1, 0, 1);
        // Lower right.
        Color(r);
        tex(0.75f, 0);
        glVertex3f(0.5f, 0, 0);
        Color(c);
        tex(1, 0);
        glVertex3f(1, 0, 0);
        Color(halfC);
        tex(1, 0.5f);
        glVertex3f(1, 0, 1);
        tex(0.75f, 0.5f);
        glVertex3f(0.5f, 0, 1);
        // The band above the opening.
        Color(halfN);
        tex(0, 0.5f);
        glVertex3f(-1, 0, 1);
        Color(halfC);
        tex(1, 0.5f);
        glVertex3f(1, 0, 1);
        Color(t);
        tex(1, 1);
        glVertex3f(1, 0, 2);
        Color(nt);
        tex(0, 1);
        glVertex3f(-1, 0, 2);
        // The left jamb takes the right end's colours and the right jamb
        // the left end's.
        Color(c);
        tex(0.25f, 0);
        glVertex3f(-0.5f, 0, 0);
        tex(1.25f, 0);
        glVertex3f(-0.5f, 1, 0);
        Color(t);
        tex(1.25f, 0.5f);
        glVertex3f(-0.5f, 1, 1);
        tex(0.25f, 0.5f);
        glVertex3f(-0.5f, 0, 1);
        Color(n);
        tex(0.75f, 0);
        glVertex3f(0.5f, 0, 0);
        tex(0.75f, 0.5f);
        glVertex3f(0.5f, 0, 1);
        Color(nt);
        tex(1.75f, 0.5f);
        glVertex3f(0.5f, 1, 1);
        tex(1.75f, 0);
        glVertex3f(0.5f, 1, 0);
        glEnd();

        // The door slides up into the wall: its lower edge rises with the
        // lower edge of its picture.
        float p = doorPosition[wall];
        BindSheet(staticState != 0 ? kTexStatic : doorTextures[currentLevel]);
        glBegin(GL_QUADS);
        Color(r);
        tex(1, 1);
        glVertex3f(0.5f, 0, p);
        tex(1, p);
        glVertex3f(0.5f, 0, 1);
        Color(q);
        tex(0, p);
        glVertex3f(-0.5f, 0, 1);
        tex(0, 1);
        glVertex3f(-0.5f, 0, p);
        glEnd();
    });
}
