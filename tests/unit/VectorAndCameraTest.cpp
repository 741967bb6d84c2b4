/*
 * Checks the vector arithmetic and the camera's starting values and positioning, comparing
 * components through ExpectVector with a tolerance for float rounding.
 */
#include "engine/Camera.h"
#include "engine/Vector3.h"

#include <gtest/gtest.h>

namespace {

void ExpectVector(Vector3 v, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

TEST(Vector3, ArithmeticLeavesOperandsAlone)
{
    Vector3 a(1, 2, 3);
    Vector3 b(4, 6, 8);
    ExpectVector(a + b, 5, 8, 11);
    ExpectVector(a - b, -3, -4, -5);
    ExpectVector(a * 2.0f, 2, 4, 6);
    ExpectVector(b / 2.0f, 2, 3, 4);
    ExpectVector(a, 1, 2, 3);
    ExpectVector(b, 4, 6, 8);
    EXPECT_DOUBLE_EQ(a.Dot(Vector3(4, 5, 6)), 32.0);
    // The vector that Cross is called on takes no part: the nines vanish, and the two arguments
    // alone give x cross y = z.
    ExpectVector(Vector3(9, 9, 9).Cross(Vector3(1, 0, 0), Vector3(0, 1, 0)), 0, 0, 1);
}

TEST(Vector3, MagnitudeAndNormalize)
{
    Vector3 v(3, 4, 0);
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    v.Normalize();
    ExpectVector(v, 0.6f, 0.8f, 0.0f);

    // A zero vector has no direction; it must stay zero, where dividing by its length would give
    // NaN.
    Vector3 zero;
    zero.Normalize();
    ExpectVector(zero, 0, 0, 0);
}

TEST(Camera, DefaultsAndPositioningKeepStrafe)
{
    CCamera camera;
    ExpectVector(camera.m_vPosition, 0, 0, 0);
    ExpectVector(camera.m_vView, 0, 1, 0.5f);
    ExpectVector(camera.m_vUpVector, 0, 0, 1);

    camera.m_vStrafe = Vector3(7, 7, 7);
    // The nine numbers are three triples: position, view point and up vector.
    camera.PositionCamera(1, 2, 3, 4, 5, 6, 7, 8, 9);
    ExpectVector(camera.Position(), 1, 2, 3);
    ExpectVector(camera.m_vView, 4, 5, 6);
    ExpectVector(camera.m_vUpVector, 7, 8, 9);
    ExpectVector(camera.m_vStrafe, 7, 7, 7);
}

} // namespace
