/*
 * Stores the camera's position, view and up vectors exactly as passed in, with no normalising or
 * checks; PositionCamera() replaces all three together and leaves m_vStrafe as it was.
 */
#include "Camera.h"

CCamera::CCamera()
    : m_vPosition(0.0f, 0.0f, 0.0f), m_vView(0.0f, 1.0f, 0.5f),
      m_vUpVector(0.0f, 0.0f, 1.0f), m_vStrafe(0.0f, 0.0f, 0.0f)
{
}

void CCamera::PositionCamera(float positionX, float positionY, float positionZ,
                             float viewX, float viewY, float viewZ,
                             float upVectorX, float upVectorY, float upVectorZ)
{
    m_vPosition = Vector3(positionX, positionY, positionZ);
    m_vView = Vector3(viewX, viewY, viewZ);
    m_vUpVector = Vector3(upVectorX, upVectorY, upVectorZ);
}
