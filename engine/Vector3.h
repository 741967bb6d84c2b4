#ifndef QUORVATH_VECTOR3_H
#define QUORVATH_VECTOR3_H

// The one value type for positions, velocities, directions, screen points
// and texture corners. All arithmetic is single precision.
class Vector3 {
public:
    Vector3() : x(0.0f), y(0.0f), z(0.0f) {}
    Vector3(float X, float Y, float Z) : x(X), y(Y), z(Z) {}

    Vector3 operator+(Vector3 vVector) const { return Vector3(x + vVector.x, y + vVector.y, z + vVector.z); }
    Vector3 operator-(Vector3 vVector) const { return Vector3(x - vVector.x, y - vVector.y, z - vVector.z); }
    Vector3 operator*(float num) const { return Vector3(x * num, y * num, z * num); }
    Vector3 operator/(float num) const { return Vector3(x / num, y / num, z / num); }

    double Dot(Vector3 vVector1) const;
    Vector3 Cross(Vector3 vVector1, Vector3 vVector2) const;
    float Magnitude() const;
    void Normalize();

    float x;
    float y;
    float z;
};

#endif
