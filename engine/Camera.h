#ifndef QUORVATH_CAMERA_H
#define QUORVATH_CAMERA_H

#include "Vector3.h"

// A look-at camera. Look() lives with the drawing code since it needs GLU.
class CCamera {
public:
    CCamera();

    void PositionCamera(float positionX, float positionY, float positionZ,
                        float viewX, float viewY, float viewZ,
                        float upVectorX, float upVectorY, float upVectorZ);
    void Look();
    Vector3 Position() const { return m_vPosition; }

    Vector3 m_vPosition;
    Vector3 m_vView;
    Vector3 m_vUpVector;
    Vector3 m_vStrafe;
};

#endif
