#ifndef QUORVATH_VIDEO_H
#define QUORVATH_VIDEO_H

// Window and GL set-up shared by start-up and the full-screen switch.
const int kScreenWidth = 800;
const int kScreenHeight = 600;

// The GL attributes every mode set asks for, in their fixed order, with the
// swap interval tied to the retrace.
void SetVideoAttributes();
// Sets a window (resizable) or full-screen GL mode of that size with those
// attributes, and tells the pointer mapping the window's new size. False
// when the media library refused it.
bool SetVideoMode(int width, int height, bool fullScreen);
// The fixed-function state every frame relies on, for a fresh context.
void setup_opengl(int width, int height);

#endif
