#ifndef QUORVATH_GLRECORD_H
#define QUORVATH_GLRECORD_H

#include "engine/Vector3.h"

#include <GL/gl.h>

#include <vector>

// A stand-in for the GL and GLU entry points the drawing code calls. Test
// programs link it instead of the real libraries: nothing is drawn, every
// vertex and sphere is recorded with the state it was issued in, and the
// model-view matrix is kept so positions can be read in world space.
namespace glrecord {

struct Colour {
    float r, g, b, a;
};

struct Vertex {
    Vector3 local;  // as issued
    Vector3 world;  // through the model-view matrix
    Colour colour;
    float s, t;
};

// Everything between one glBegin and its glEnd.
struct Primitive {
    GLenum mode;
    GLuint texture;  // bound at glBegin
    std::vector<Vertex> vertices;
};

struct Sphere {
    double radius;
    int slices, stacks;
    Vector3 centre;  // world
    Colour colour;
    GLuint texture;
    GLenum blendSource, blendDestination;
    bool depthTest;
};

struct Log {
    std::vector<Primitive> primitives;
    std::vector<Sphere> spheres;
    std::vector<GLuint> binds;  // every glBindTexture, in order
};

// An empty log and GL's start state: an identity model-view, white, nothing
// enabled, blending (GL_ONE, GL_ZERO), texture 0.
void Reset();
const Log& Recorded();

bool Enabled(GLenum capability);
GLenum BlendSource();
GLenum BlendDestination();
// How many model-view matrices are pushed.
int PushedMatrices();

} // namespace glrecord

#endif
