#ifndef QUORVATH_MENUDRAWING_H
#define QUORVATH_MENUDRAWING_H

class Gameworld;

// What every menu screen draws with, in the 800 x 600 frame with y down.
// Quads and colours leave the rest of the GL state as it was.
namespace menu {

void Black(float alpha = 1.0f);
void Red(float alpha = 1.0f);
void White(float alpha = 1.0f);
void Yellow(float alpha = 1.0f);

// Any menu colour, by whether its entry is under the pointer or current:
// white, red, or black.
void ChoiceColour(bool underPointer, bool current);

// Texture 0 draws plain colour.
void BindTexture(int textureId);
void Unbind();

// A quad with the texture's (0, 0) at its top left and (u, v) at its
// bottom right.
void Quad(float left, float top, float right, float bottom, float z, float u = 1.0f, float v = 1.0f);

// The 512 x 512 picture in the middle of the frame.
void CentredPicture();
// The whole frame in plain colour.
void FullScreen(float z);

// A full-screen plain quad that hides the screen at t = 0 and is gone by
// 0.5 s: the screen comes up out of that colour.
void FadeIn(float red, float green, float blue, double t, float z);

// "Back", over the button every settings screen shares; white under the
// pointer, or red where the screen says so.
const bool kRedUnderPointer = true;
void BackLabel(Gameworld& game, bool redUnderPointer = false);

double Clamp01(double value);
inline double Min(double a, double b) { return a < b ? a : b; }

} // namespace menu

// The screens of the front end, one file each. DrawApplication sets the
// frame up, calls the one of the current state and swaps.
void DrawWarningScreen(Gameworld& game);
void DrawSplashScreen(Gameworld& game, int textureId);
void DrawTitleScreen(Gameworld& game);
void DrawStoryScreen(Gameworld& game);
void DrawCreditsScreen(Gameworld& game);
void DrawUnlockedScreen(Gameworld& game);
void DrawHighScoreScreen(Gameworld& game);
void DrawOptionsScreen(Gameworld& game);
void DrawControlsScreen(Gameworld& game);
void DrawCharacterStageScreen(Gameworld& game);

#endif
