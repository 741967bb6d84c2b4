/*
 * Checks how the twelve controls map to keys: every test builds a fresh ControlManager, so a
 * binding changed in one does not reach the next. A helper wraps a plain key code in the SDL
 * struct that Check takes, and lookups are compared with control ids, key codes and labels. A
 * lookup that finds nothing gives -1, or the label "XXX" for an unknown control id.
 */
#include "engine/ControlManager.h"

#include <gtest/gtest.h>

namespace {

int CheckKey(ControlManager& controls, int key)
{
    SDL_keysym keysym = {};
    keysym.sym = static_cast<SDLKey>(key);
    return controls.Check(&keysym);
}

TEST(ControlManager, DefaultBindingsAndLabels)
{
    ControlManager controls;
    EXPECT_EQ(controls.GetNumControls(), 12);
    const char* labels[] = {"w", "s", "a", "d", "i", "k", "j", "l", "CMD", "SPC", "p", "ESC"};
    const int keys[] = {119, 115, 97, 100, 105, 107, 106, 108, 310, 32, 112, 27};
    // Both tables are in control id order, so id 9 must give "SPC", code 32, and be found again
    // from 32.
    for (int id = 0; id < kNumControls; ++id) {
        EXPECT_EQ(controls.GetKey(id), labels[id]) << id;
        EXPECT_EQ(controls.GetNumericalKey(id), keys[id]) << id;
        EXPECT_EQ(CheckKey(controls, keys[id]), id);
    }
    EXPECT_EQ(CheckKey(controls, SDLK_q), -1);
    EXPECT_EQ(controls.GetNumericalKey(12), -1);
    EXPECT_EQ(controls.GetKey(12), "XXX");
}

TEST(ControlManager, SharedKeyMeansTheHigherControl)
{
    ControlManager controls;
    // Fire up leaves i for w, which move up still holds. The lookup gives the higher id, and i now
    // belongs to no control.
    controls.SetKey(kControlFireUp, SDLK_w);
    EXPECT_EQ(CheckKey(controls, SDLK_w), kControlFireUp);
    EXPECT_EQ(controls.GetNumericalKey(kControlMoveUp), SDLK_w);
    EXPECT_EQ(CheckKey(controls, SDLK_i), -1);
    controls.SetKey(99, SDLK_z); // no such control: nothing changes
    EXPECT_EQ(CheckKey(controls, SDLK_z), -1);
}

TEST(ControlManager, KeyLabels)
{
    struct Case {
        int key;
        const char* label;
    };
    const Case cases[] = {
        {'!', "!"},          {']', "]"},           {'^', "??"},        {'_', "??"},
        {'`', "BQ"},         {'z', "z"},           {SDLK_KP0, "0"},    {SDLK_KP5, "5"},
        {SDLK_KP9, "9"},     {SDLK_BACKSPACE, "BKS"}, {SDLK_TAB, "TAB"}, {SDLK_CLEAR, "CLR"},
        {SDLK_NUMLOCK, "CLR"}, {SDLK_RETURN, "RTN"}, {SDLK_DELETE, "DEL"}, {SDLK_KP_PERIOD, "KP."},
        {SDLK_KP_ENTER, "ENT"}, {SDLK_KP_EQUALS, "KP="}, {SDLK_UP, "UP"}, {SDLK_LEFT, "LFT"},
        {SDLK_PAGEDOWN, "PGD"}, {SDLK_LSHIFT, "SFT"}, {SDLK_RCTRL, "CTL"}, {SDLK_LALT, "OPT"},
        {SDLK_RMETA, "CMD"},  {SDLK_F1, "??"},      {0, "??"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlManager::KeyLabel(c.key), c.label) << c.key;

    ControlManager controls;
    controls.SetKey(kControlPause, SDLK_KP5);
    EXPECT_EQ(controls.GetKey(kControlPause), "5");
}

} // namespace
