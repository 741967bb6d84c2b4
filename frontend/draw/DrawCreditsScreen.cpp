/*
 * Draws the animated credits in two phases driven by titleAnimationTimer: before 0.5 there is only
 * the red ground and the moving picture, and from then on the rest joins them.
 */
#include "engine/ResourceTables.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

#include <GL/gl.h>

using namespace menu;

namespace {
const struct {
    float y;
    const char* text;
} kCredits[] = {
    {75, "Producer:"},  {100, "  Ruel Oskarr Dane"}, {150, "Design:"},
    {175, "  Milo Verhagen"}, {200, "  Adrik Pol"},   {250, "Programming:"},
    {275, "  Milo Verhagen"}, {325, "Art:"},         {350, "  Adrik Pol"},
    {400, "Sound:"},     {425, "  Benno Halvard"},   {450, "  Milo Verhagen"},
    {475, "  Morvellan Staff"},
};
} // namespace

// The picture slides in over red; at 0.5 s the glass, the names and Back
// come up under a white flash.
void DrawCreditsScreen(Gameworld& game)
{
    double t = game.titleAnimationTimer;
    Red();
    FullScreen(0.0f);
    if (t >= 0.5)
        game.DrawArena();

    float a = static_cast<float>(Min(t, 0.5));
    // Negative during the first phase, but read only after the early return, where it runs from 0
    // to 0.5.
    double c = Min(t - 0.5, 0.5);

    White();
    BindTexture(kTexAim9);
    // The left edge runs from 800 at a = 0 through 350 at 0.25 to -100 at 0.5, where the picture
    // stays, in the same place as the glass.
    Quad(800.0f - 1800.0f * a, 0.0f, 1400.0f - 1800.0f * a, 600.0f, 1.0f, 0.995f, 1.0f);

    if (t < 0.5)
        return;
    BindTexture(kTexGlass);
    White();
    Quad(-100.0f, 0.0f, 500.0f, 600.0f, 1.0f, 0.995f, 1.0f);

    Black();
    glPushMatrix();
    glTranslatef(400.0f, -20.0f, 0.0f);
    for (const auto& line : kCredits)
        game.GLTitlePrint(line.text, Vector3(40.0f, line.y, 1.6f), 18.0, -2.0);
    glPopMatrix();

    BackLabel(game);
    FadeIn(1.0f, 1.0f, 1.0f, c, 1.06f);
}
