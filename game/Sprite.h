#ifndef QUORVATH_SPRITE_H
#define QUORVATH_SPRITE_H

#include "engine/Vector3.h"

// Camera-facing sprites. The drawing code reads the camera's right and up
// directions from the model-view matrix; everything after that is plain
// arithmetic, kept here so that tests can check corners and sheet cells
// without a GL context.

struct SpriteAxes {
    Vector3 right;
    Vector3 up;
};

// Right is the matrix's first row, up its second (16 values, column order).
inline SpriteAxes SpriteAxesOf(const float modelView[16])
{
    SpriteAxes axes;
    axes.right = Vector3(modelView[0], modelView[4], modelView[8]);
    axes.up = Vector3(modelView[1], modelView[5], modelView[9]);
    return axes;
}

struct SpriteCorners {
    Vector3 upperLeft;
    Vector3 upperRight;
    Vector3 lowerLeft;
    Vector3 lowerRight;
};

inline SpriteCorners BillboardCorners(Vector3 centre, const SpriteAxes& axes, float halfWidth,
                                      float halfHeight)
{
    Vector3 across = axes.right * halfWidth;
    Vector3 above = axes.up * halfHeight;
    SpriteCorners corners;
    corners.upperLeft = centre + above - across;
    corners.upperRight = centre + above + across;
    corners.lowerLeft = centre - above - across;
    corners.lowerRight = centre - above + across;
    return corners;
}

// One textured quad as it is issued: four vertices in drawing order, each
// with its sheet coordinates (u across, v down from the image's top).
struct SpriteQuad {
    Vector3 vertex[4];
    float u[4];
    float v[4];
};

// The usual order: lower left, lower right, upper right, upper left, over
// the sheet cell whose upper-left corner is (u, v).
inline SpriteQuad CellQuad(Vector3 lowerLeft, Vector3 lowerRight, Vector3 upperRight,
                           Vector3 upperLeft, float u, float v, float cellWidth, float cellHeight)
{
    SpriteQuad quad;
    quad.vertex[0] = lowerLeft;
    quad.vertex[1] = lowerRight;
    quad.vertex[2] = upperRight;
    quad.vertex[3] = upperLeft;
    quad.u[0] = u;
    quad.v[0] = v + cellHeight;
    quad.u[1] = u + cellWidth;
    quad.v[1] = v + cellHeight;
    quad.u[2] = u + cellWidth;
    quad.v[2] = v;
    quad.u[3] = u;
    quad.v[3] = v;
    return quad;
}

#endif
