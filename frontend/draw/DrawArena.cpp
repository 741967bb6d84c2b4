#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"
#include "engine/ResourceTables.h"

#include <GL/gl.h>

#include <cmath>

// The arena turning slowly behind the menus as a dark, breathing
// silhouette. It stays invisible until time is spent on the title.
void Gameworld::DrawArena()
{
    float zoom = static_cast<float>(1.1 + 0.08 * std::cos(arenaZoom));
    double alpha = menu::Min(arenaFadeIn, 0.4 + 0.1 * std::cos(arenaCosFade));
    if (alpha <= 0.0)
        return; // not faded in yet

    menu::BindTexture(kTexArena);
    glPushMatrix();
    glTranslatef(475.0f, 150.0f, 0.0f);
    glRotatef(static_cast<float>(arenaSpin), 0.0f, 0.0f, 1.0f);
    glScalef(zoom, zoom, zoom);
    menu::Black(static_cast<float>(alpha));
    menu::Quad(-300.0f, -300.0f, 300.0f, 300.0f, 0.0f, 1.0f, 0.99f);
    glPopMatrix();
}
