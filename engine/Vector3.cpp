/*
 * Out-of-line vector maths; Cross() uses only its two arguments and ignores the object it is
 * called on.
 */
#include "Vector3.h"

#include <cmath>

double Vector3::Dot(Vector3 vVector1) const
{
    float sum = x * vVector1.x + y * vVector1.y + z * vVector1.z;
    return sum;
}

Vector3 Vector3::Cross(Vector3 vVector1, Vector3 vVector2) const
{
    return Vector3(vVector1.y * vVector2.z - vVector1.z * vVector2.y,
                   vVector1.z * vVector2.x - vVector1.x * vVector2.z,
                   vVector1.x * vVector2.y - vVector1.y * vVector2.x);
}

float Vector3::Magnitude() const
{
    float sumOfSquares = x * x + y * y + z * z;
    return static_cast<float>(std::sqrt(static_cast<double>(sumOfSquares)));
}

void Vector3::Normalize()
{
    float magnitude = Magnitude();
    // A zero vector stays zero instead of being divided by 0; (3, 0, 4) has magnitude 5 and
    // becomes (0.6, 0, 0.8).
    if (magnitude != 0.0f)
        *this = *this / magnitude;
}
