#ifndef QUORVATH_CONTROLMANAGER_H
#define QUORVATH_CONTROLMANAGER_H

#include "GameControl.h"
#include "LinkedList.h"

#include <string>

enum ControlId {
    kControlMoveUp = 0,
    kControlMoveDown = 1,
    kControlMoveLeft = 2,
    kControlMoveRight = 3,
    kControlFireUp = 4,
    kControlFireDown = 5,
    kControlFireLeft = 6,
    kControlFireRight = 7,
    kControlFire = 8,
    kControlThrowGrenade = 9,
    kControlPause = 10,
    kControlAbortGame = 11,
};

const int kNumControls = 12;

// The twelve key bindings. Lookups walk the list from its front, which
// holds the highest id, so a key bound twice means the higher control.
class ControlManager {
public:
    ControlManager();
    ~ControlManager();

    ControlManager(const ControlManager&) = delete;
    ControlManager& operator=(const ControlManager&) = delete;

    void AddControl(int ID, const std::string& name, SDLKey key);
    void SetKey(int ID, SDLKey newKey);
    int GetNumericalKey(int ID);
    int Check(const SDL_keysym* checkKey);
    std::string GetKey(int ID);

    int GetNumControls() const { return numControls; }

    // The short label the controls screen shows for a key code.
    static std::string KeyLabel(int keyCode);

private:
    LinkedList<GameControl> controlList;
    int numControls;
};

#endif
