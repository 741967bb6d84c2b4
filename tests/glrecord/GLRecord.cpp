/*
 * Keeps one State in memory: GL calls change its current values or append to its log, and calls
 * that have no bearing on the records do nothing. Vertices and spheres copy the current values as
 * they are issued, so later changes leave earlier records alone. Matrix calls multiply onto the
 * top of the stack, and recorded positions pass through that top. A test resets, draws, then reads
 * the log and the closing state.
 */
#include "GLRecord.h"

#include "engine/TextureMgr.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <set>

// The GLU header only declares this type; theQuadric needs it complete.
struct GLUquadric {
    int unused;
};

namespace {

const double kPi = 3.14159265358979323846;

struct Matrix {
    GLfloat m[16];  // column order, as GL keeps it
};

Matrix Identity()
{
    Matrix i = {};
    i.m[0] = i.m[5] = i.m[10] = i.m[15] = 1.0f;
    return i;
}

// The product applies b to a point first, then a.
Matrix Multiply(const Matrix& a, const Matrix& b)
{
    // Must start at zero, since the loops add into it.
    Matrix product = {};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                product.m[column * 4 + row] += a.m[k * 4 + row] * b.m[column * 4 + k];
    return product;
}

// Scales by (sx, sy, sz), then moves by (tx, ty, tz).
Matrix ScaleAndMove(GLfloat sx, GLfloat sy, GLfloat sz, GLfloat tx, GLfloat ty, GLfloat tz)
{
    Matrix by = Identity();
    by.m[0] = sx;
    by.m[5] = sy;
    by.m[10] = sz;
    by.m[12] = tx;
    by.m[13] = ty;
    by.m[14] = tz;
    return by;
}

// Takes w as 1 and skips the bottom row, which stays 0, 0, 0, 1 in the matrices built here.
Vector3 Transform(const Matrix& a, float x, float y, float z)
{
    return Vector3(a.m[0] * x + a.m[4] * y + a.m[8] * z + a.m[12], a.m[1] * x + a.m[5] * y + a.m[9] * z + a.m[13],
                   a.m[2] * x + a.m[6] * y + a.m[10] * z + a.m[14]);
}

struct State {
    glrecord::Log log;
    std::vector<Matrix> modelView{Identity()};  // the stack, current last
    std::set<GLenum> enabled;
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ZERO;
    GLuint texture = 0;
    glrecord::Colour colour = {1, 1, 1, 1};
    float s = 0, t = 0;
    bool inside = false;  // between glBegin and glEnd
};

State& S()
{
    static State state;
    return state;
}

GLUquadric theQuadric;

// Only the model-view matrix is kept: the drawing code under test works
// in it and never touches the projection.
void Apply(const Matrix& by) { S().modelView.back() = Multiply(S().modelView.back(), by); }

} // namespace

namespace glrecord {

// Assigns over the same object, so a reference from Recorded stays valid but then shows the new,
// empty log.
void Reset() { S() = State(); }
const Log& Recorded() { return S().log; }
bool Enabled(GLenum capability) { return S().enabled.count(capability) > 0; }
GLenum BlendSource() { return S().blendSource; }
GLenum BlendDestination() { return S().blendDestination; }
// The base matrix is not counted, so balanced pushes and pops give 0.
int PushedMatrices() { return static_cast<int>(S().modelView.size()) - 1; }

} // namespace glrecord

// The texture manager's own constructor sits with the image loading and
// the real GL; this one names every texture after its id (id + 1, since 0
// is no texture), so each bind shows which sheet was meant.
TextureMgr::TextureMgr() : texture()
{
    for (int id = 0; id < kMaxTextures; ++id)
        texture[id] = static_cast<unsigned int>(id + 1);
}

void glBegin(GLenum mode)
{
    State& s = S();
    s.inside = true;
    s.log.primitives.push_back({mode, s.texture, {}});
}

void glEnd() { S().inside = false; }

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    State& s = S();
    // Outside a glBegin pair there may be no primitive for back() to return.
    if (!s.inside)
        return;
    s.log.primitives.back().vertices.push_back(
        {Vector3(x, y, z), Transform(s.modelView.back(), x, y, z), s.colour, s.s, s.t});
}

void glTexCoord2f(GLfloat s, GLfloat t)
{
    S().s = s;
    S().t = t;
}

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { S().colour = {r, g, b, a}; }
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { glColor4f(r, g, b, 1.0f); }

void glBindTexture(GLenum, GLuint texture)
{
    S().texture = texture;
    S().log.binds.push_back(texture);
}

void glBlendFunc(GLenum source, GLenum destination)
{
    S().blendSource = source;
    S().blendDestination = destination;
}

// A set, not a counter: one glDisable undoes any number of glEnable calls.
void glEnable(GLenum capability) { S().enabled.insert(capability); }
void glDisable(GLenum capability) { S().enabled.erase(capability); }
void glPushMatrix() { S().modelView.push_back(S().modelView.back()); }

void glPopMatrix()
{
    // The last matrix stays, because Apply and the recording calls read back().
    if (S().modelView.size() > 1)
        S().modelView.pop_back();
}

// The latest call reaches a vertex first: glTranslatef(1, 0, 0) then glScalef(2, 2, 2) takes x = 1
// to 2, then 3.
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { Apply(ScaleAndMove(1, 1, 1, x, y, z)); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) { Apply(ScaleAndMove(x, y, z, 0, 0, 0)); }

void glRotatef(GLfloat degrees, GLfloat x, GLfloat y, GLfloat z)
{
    float length = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction to divide out, so the matrix is left alone.
    if (length == 0.0f)
        return;
    x /= length;
    y /= length;
    z /= length;
    float a = static_cast<float>(degrees * kPi / 180.0);
    float c = std::cos(a);
    float s = std::sin(a);
    float k = 1.0f - c;
    // The terms need a unit axis. For 90 degrees about z, c is about 0 and s is 1, so m[1] = 1 and
    // m[4] = -1, turning +x to +y.
    Matrix by = Identity();
    by.m[0] = x * x * k + c;
    by.m[1] = y * x * k + z * s;
    by.m[2] = x * z * k - y * s;
    by.m[4] = x * y * k - z * s;
    by.m[5] = y * y * k + c;
    by.m[6] = y * z * k + x * s;
    by.m[8] = x * z * k + y * s;
    by.m[9] = y * z * k - x * s;
    by.m[10] = z * z * k + c;
    Apply(by);
}

// Every caller shares one static object, so there is nothing to free.
GLUquadric* gluNewQuadric() { return &theQuadric; }
void gluQuadricDrawStyle(GLUquadric*, GLenum) {}
void gluQuadricNormals(GLUquadric*, GLenum) {}
void gluQuadricTexture(GLUquadric*, GLboolean) {}

void gluSphere(GLUquadric*, GLdouble radius, GLint slices, GLint stacks)
{
    State& s = S();
    // The centre is the local origin in world space. The radius is logged as passed, so a glScalef
    // does not show in it.
    s.log.spheres.push_back({radius, slices, stacks, Transform(s.modelView.back(), 0, 0, 0), s.colour, s.texture,
                             s.blendSource, s.blendDestination, glrecord::Enabled(GL_DEPTH_TEST)});
}

// The mines' spikes; nothing here looks at them.
void gluCylinder(GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint) {}
