/*
 * Binds each control id to one key and answers lookups both ways: Check() turns a key event into
 * an id, GetKey() turns an id into a short label for display. Each lookup is a linear walk using
 * the list's single built-in cursor, so one must not be started inside another. A rebind through
 * SetKey() is seen by the next lookup, as nothing is cached.
 */
#include "ControlManager.h"

ControlManager::ControlManager() : controlList(), numControls(0)
{
    AddControl(kControlMoveUp, "Move Up", SDLK_w);
    AddControl(kControlMoveDown, "Move Down", SDLK_s);
    AddControl(kControlMoveLeft, "Move Left", SDLK_a);
    AddControl(kControlMoveRight, "Move Right", SDLK_d);
    AddControl(kControlFireUp, "Fire Up", SDLK_i);
    AddControl(kControlFireDown, "Fire Down", SDLK_k);
    AddControl(kControlFireLeft, "Fire Left", SDLK_j);
    AddControl(kControlFireRight, "Fire Right", SDLK_l);
    AddControl(kControlFire, "Fire", SDLK_LMETA);
    AddControl(kControlThrowGrenade, "Throw Grenade", SDLK_SPACE);
    AddControl(kControlPause, "Pause/Unpause", SDLK_p);
    AddControl(kControlAbortGame, "Abort Game", SDLK_ESCAPE);
}

ControlManager::~ControlManager()
{
    // remove() steps the cursor back to the sentinel, so each next() meets the new front element
    // until none is left.
    controlList.start();
    while (controlList.next())
        controlList.remove();
}

void ControlManager::AddControl(int ID, const std::string& name, SDLKey key)
{
    GameControl control;
    control.SetID(ID);
    control.SetName(name);
    control.SetKey(key);
    controlList.add(control);
    ++numControls;
}

// Leaves other controls alone even if one already has newKey: with both 3 and 8 on the same key,
// Check() returns 8, as it sits nearer the front.
void ControlManager::SetKey(int ID, SDLKey newKey)
{
    controlList.start();
    while (controlList.next())
        if (controlList.get()->GetID() == ID)
            controlList.get()->SetKey(newKey);
}

int ControlManager::GetNumericalKey(int ID)
{
    controlList.start();
    while (controlList.next())
        if (controlList.get()->GetID() == ID)
            return controlList.get()->GetKey();
    return -1;
}

// Returns -1 when no control uses the key. Only sym is compared, so held modifiers make no
// difference.
int ControlManager::Check(const SDL_keysym* checkKey)
{
    controlList.start();
    while (controlList.next())
        if (controlList.get()->Check(checkKey))
            return controlList.get()->GetID();
    return -1;
}

std::string ControlManager::GetKey(int ID)
{
    int keyCode = GetNumericalKey(ID);
    if (keyCode == -1)
        return "XXX";
    return KeyLabel(keyCode);
}

std::string ControlManager::KeyLabel(int k)
{
    if ((k >= 33 && k <= 93) || (k >= 97 && k <= 122))
        return std::string(1, static_cast<char>(k));
    if (k >= SDLK_KP0 && k <= SDLK_KP9)
        return std::string(1, static_cast<char>('0' + (k - SDLK_KP0)));

    struct NamedKey {
        int code;
        const char* label;
    };
    static const NamedKey kNamedKeys[] = {
        {SDLK_BACKSPACE, "BKS"}, {SDLK_TAB, "TAB"},       {SDLK_CLEAR, "CLR"},
        {SDLK_NUMLOCK, "CLR"},   {SDLK_RETURN, "RTN"},    {SDLK_ESCAPE, "ESC"},
        {SDLK_SPACE, "SPC"},     {SDLK_BACKQUOTE, "BQ"},  {SDLK_DELETE, "DEL"},
        {SDLK_KP_PERIOD, "KP."}, {SDLK_KP_DIVIDE, "KP/"}, {SDLK_KP_MULTIPLY, "KP*"},
        {SDLK_KP_MINUS, "KP-"},  {SDLK_KP_PLUS, "KP+"},   {SDLK_KP_ENTER, "ENT"},
        {SDLK_KP_EQUALS, "KP="}, {SDLK_UP, "UP"},         {SDLK_DOWN, "DWN"},
        {SDLK_RIGHT, "RGT"},     {SDLK_LEFT, "LFT"},      {SDLK_INSERT, "INS"},
        {SDLK_HOME, "HOM"},      {SDLK_END, "END"},       {SDLK_PAGEUP, "PGU"},
        {SDLK_PAGEDOWN, "PGD"},  {SDLK_RSHIFT, "SFT"},    {SDLK_LSHIFT, "SFT"},
        {SDLK_RCTRL, "CTL"},     {SDLK_LCTRL, "CTL"},     {SDLK_RALT, "OPT"},
        {SDLK_LALT, "OPT"},      {SDLK_RMETA, "CMD"},     {SDLK_LMETA, "CMD"},
    };
    for (const NamedKey& named : kNamedKeys)
        if (named.code == k)
            return named.label;
    return "??";
}
