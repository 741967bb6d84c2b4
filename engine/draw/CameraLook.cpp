/*
 * Multiplies the current matrix by the camera's eye, target and up view.
 */
#include "engine/Camera.h"

#include <GL/glu.h>

void CCamera::Look()
{
    gluLookAt(m_vPosition.x, m_vPosition.y, m_vPosition.z,
              m_vView.x, m_vView.y, m_vView.z,
              m_vUpVector.x, m_vUpVector.y, m_vUpVector.z);
}
