#include "game/Gameworld.h"

#include "platform/Platform.h"

#include <GL/gl.h>

// Placeholder until scene drawing lands.
void Gameworld::DrawGame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    platform::SwapBuffers();
}
