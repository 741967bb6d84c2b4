#ifndef QUORVATH_DESKTOP_H
#define QUORVATH_DESKTOP_H

// What the X desktop needs beyond what the media library does for it.
// Elsewhere (another video driver) these do nothing.
namespace desktop {

// Xlib ends the process from inside an event call when the X server goes
// away; beforeExit runs first (it stops the audio thread, which would
// otherwise mix on while the libraries are torn down). A write to the lost
// server then fails instead of raising SIGPIPE.
void RunBeforeLostDisplayExit(void (*beforeExit)());

// Without a window manager nobody gives a full-screen window the screen,
// or a window back from full screen its size: after a mode set the window
// is given the geometry the mode asks for, on screen.
void FitWindowToMode(bool fullScreen);

} // namespace desktop

#endif
