#include "game/Gameworld.h"

#include "platform/Platform.h"

#include <GL/gl.h>

// Placeholder until the menu screens land: every state is a cleared frame.
void Gameworld::DrawApplication()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    platform::SwapBuffers();
}
