#ifndef QUORVATH_GAMECONTROL_H
#define QUORVATH_GAMECONTROL_H

#include <SDL/SDL_keyboard.h>

#include <string>

// One rebindable control: its id, its name and the key bound to it.
class GameControl {
public:
    GameControl() : ID(0), name(), key(static_cast<SDLKey>(0)) {}

    void SetID(int newID) { ID = newID; }
    int GetID() const { return ID; }
    void SetName(const std::string& newName) { name = newName; }
    const char* GetName() const { return name.c_str(); }
    void SetKey(SDLKey newKey) { key = newKey; }
    SDLKey GetKey() const { return key; }

    bool Check(const SDL_keysym* checkKey) const { return checkKey->sym == key; }

private:
    int ID;
    std::string name;
    SDLKey key;
};

#endif
