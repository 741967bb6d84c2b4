#ifndef QUORVATH_USERINTERFACE_H
#define QUORVATH_USERINTERFACE_H

#include "engine/LinkedList.h"
#include "engine/Vector3.h"
#include "frontend/InterfaceButton.h"

// The buttons of one menu screen. Buttons are numbered in the order they
// are added, from 0.
class UserInterface {
public:
    UserInterface() : buttonList(), numButtons(0) {}

    UserInterface(const UserInterface&) = delete;
    UserInterface& operator=(const UserInterface&) = delete;

    // The copy takes the next number, whatever ID it carried.
    void AddButton(InterfaceButton newButton)
    {
        newButton.SetID(numButtons++);
        buttonList.add(newButton);
    }

    // The button under the point, or -1. Where buttons share an edge the
    // one added first wins.
    int GetClick(Vector3 clickPos)
    {
        int hit = -1;
        buttonList.start();
        while (buttonList.next()) // newest first, so the last hit is the oldest
            if (buttonList.get()->GetClick(clickPos))
                hit = buttonList.get()->GetID();
        return hit;
    }

    int GetNumButtons() const { return numButtons; }

private:
    LinkedList<InterfaceButton> buttonList;
    int numButtons;
};

#endif
