#ifndef QUORVATH_INTERFACEBUTTON_H
#define QUORVATH_INTERFACEBUTTON_H

#include "engine/Vector3.h"

#include <SDL/SDL_video.h>

// One invisible rectangle of a menu screen, in the 800 x 600 frame with y
// down. The screens draw the labels; the buttons only answer the pointer.
class InterfaceButton {
public:
    InterfaceButton() : ID(0), bounds() {}

    void SetID(int newID) { ID = newID; }
    int GetID() const { return ID; }
    void SetRect(SDL_Rect newRect) { bounds = newRect; }

    // All four edges belong to the button: it covers w + 1 by h + 1 pixels.
    bool GetClick(Vector3 clickPosition) const
    {
        return bounds.x <= clickPosition.x && clickPosition.x <= bounds.x + bounds.w &&
               bounds.y <= clickPosition.y && clickPosition.y <= bounds.y + bounds.h;
    }

private:
    int ID;
    SDL_Rect bounds;
};

#endif
