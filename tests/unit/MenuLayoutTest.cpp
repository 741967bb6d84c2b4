/*
 * Pins down where the menu buttons lie by asking each screen's button set which button a point
 * hits. The expected numbers are the enum values that the menu code compares clicks with, and -1
 * stands for a miss. Button counts are checked as well, so an extra button away from the probed
 * points still shows. The last test builds a set by hand to show how hits are numbered and how
 * overlaps are decided.
 */
#include "frontend/MenuLayout.h"
#include "game/Gameworld.h"
#include "support/Services.h"

#include <vector>

namespace {

struct Point {
    float x, y;
    int id;
};

class MenuLayout : public WithServices {
protected:
    void Expect(UserInterface& set, const std::vector<Point>& points)
    {
        for (const Point& p : points)
            EXPECT_EQ(set.GetClick(Vector3(p.x, p.y, 5.0f)), p.id) << "at (" << p.x << ", " << p.y << ")";
    }

    // The base class is constructed before this member and destroyed after it, so the Gameworld
    // lives wholly within the services' lifetime.
    Gameworld game;
};

TEST_F(MenuLayout, TitleAndBack)
{
    std::vector<Point> title;
    // Labels reach 17 pixels above and below their middle and repeat every 44, so the first covers
    // y 220 to 254 and the last, centred on 545, ends at 562.
    for (int i = 0; i < 8; ++i)
        title.push_back({632, 237.0f + 44 * i, i}); // the middle of each label
    title.insert(title.end(), {
        {504, 220, kTitleNewGame}, {760, 254, kTitleNewGame}, // corners are inside
        {504, 255, -1}, {503, 237, -1}, {761, 237, -1}, // the gap between entries
        {760, 562, kTitleQuit}, {632, 563, -1}, {300, 300, -1},
    });
    Expect(game.titleInterface, title);
    EXPECT_EQ(game.titleInterface.GetNumButtons(), 8);

    Expect(game.backButtonInterface, {{696, 543, kBackButton}, {632, 526, 0}, {760, 560, 0},
                                      {631, 543, -1}, {696, 561, -1}});
}

TEST_F(MenuLayout, Options)
{
    std::vector<Point> points = {
        {108, 140, kOptDifficulty + 0}, {248, 140, kOptDifficulty + 1}, {388, 140, kOptDifficulty + 2},
        {528, 140, kOptDifficulty + 3}, {668, 140, kOptDifficulty + 4},
        {178, 140, kOptDifficulty + 0}, {179, 140, kOptDifficulty + 1}, // a shared edge goes to the first
        {108, 200, kOptWindowed}, {248, 200, kOptFullscreen},
        {108, 260, kOptSoundOff}, {248, 260, kOptSoundOn},
        {108, 320, kOptMusicOff}, {248, 320, kOptMusicOn},
        {630, 255, kOptSoundVolume + 10}, {685, 255, kOptSoundVolume + 11},
        {630, 315, kOptMusicVolume + 10}, {685, 315, kOptMusicVolume + 11},
        {420, 250, kOptSoundVolume + 0}, {421, 250, kOptSoundVolume + 1},
        {220, 410, kOptCustomizeControls}, {270, 450, kOptCharacterStage},
        {110, 375, kOptCrosshairSmall}, {250, 375, kOptCrosshairLarge},
        {720, 255, -1}, {30, 140, -1}, {700, 410, -1}, {500, 580, -1},
    };
    // Steps 0 to 9 are 20 pixels apart. Steps 10 and 11 are wider and off that spacing, so they
    // are listed by hand above.
    for (int k = 0; k < 10; ++k) {
        points.push_back({410.0f + 20 * k, 255, kOptSoundVolume + k});
        points.push_back({410.0f + 20 * k, 315, kOptMusicVolume + k});
    }
    Expect(game.optionsInterface, points);
    // 5 difficulties, 4 rows' worth of two-way switches less one, making 8, 2 links and 24 volume
    // steps give 39.
    EXPECT_EQ(game.optionsInterface.GetNumButtons(), 39);
}

TEST_F(MenuLayout, HighScoresControlsAndSelection)
{
    std::vector<Point> hs = {{190, 460, kHsClearNormal}, {190, 480, kHsClearSurvival}, {190, 500, kHsClearAll},
                             {100, 545, -1}, {411, 545, -1}};
    for (int i = 0; i < 5; ++i)
        hs.push_back({65.0f + 80 * i, 545, kHsTab + i});
    Expect(game.hsButtonInterface, hs);
    EXPECT_EQ(game.hsButtonInterface.GetNumButtons(), 8);

    // The point at y 145 is on the edge shared by the two schemes and goes to the first.
    std::vector<Point> controls = {
        {195, 135, kCtrlSchemeKeyboardMouse}, {195, 155, kCtrlSchemeKeyboardOnly}, {195, 145, kCtrlSchemeKeyboardMouse},
        {180, 264, kCtrlKey + kControlMoveUp}, {180, 332, kCtrlKey + kControlMoveDown},
        {112, 332, kCtrlKey + kControlMoveLeft}, {248, 332, kCtrlKey + kControlMoveRight},
        {580, 264, kCtrlKey + kControlFireUp}, {580, 332, kCtrlKey + kControlFireDown},
        {512, 332, kCtrlKey + kControlFireLeft}, {648, 332, kCtrlKey + kControlFireRight},
        {112, 264, -1}, {400, 332, -1},
    };
    for (int k = 0; k < 4; ++k)
        controls.push_back({112.0f + 136 * k, 452, kCtrlKey + kControlFire + k});
    Expect(game.controlButtonInterface, controls);
    EXPECT_EQ(game.controlButtonInterface.GetNumButtons(), 14);

    std::vector<Point> select = {{370, 130, -1}, {-10, 130, kSelCharacter + 0}, {100, 290, -1}};
    for (int k = 0; k < 8; ++k)
        select.push_back({100, 135.0f + 20 * k, kSelCharacter + k});
    for (int k = 0; k < 6; ++k)
        select.push_back({500, 135.0f + 20 * k, kSelStage + k});
    Expect(game.stageSelectInterface, select);
    EXPECT_EQ(game.stageSelectInterface.GetNumButtons(), 14);
}

TEST(UserInterface, NumbersButtonsInTheOrderAdded)
{
    UserInterface set;
    EXPECT_EQ(set.GetClick(Vector3(0, 0, 0)), -1);
    InterfaceButton button;
    // The ID set here does not survive: AddButton numbers buttons from 0, so hits report 0 and 1
    // rather than 7. It also keeps a copy, since changing the rectangle afterwards does not move
    // the first button.
    button.SetID(7);
    button.SetRect({0, 0, 10, 10});
    set.AddButton(button);
    button.SetRect({5, 5, 10, 10});
    set.AddButton(button);
    EXPECT_EQ(set.GetClick(Vector3(2, 2, 0)), 0);
    EXPECT_EQ(set.GetClick(Vector3(7, 7, 0)), 0); // both hold it: the first added wins
    // The last two numbers of a rectangle are its size, so the second button spans 5 to 15 and
    // holds this point.
    EXPECT_EQ(set.GetClick(Vector3(12, 12, 0)), 1);
    // Fractions count: cut to 10, this point would have hit the first button.
    EXPECT_EQ(set.GetClick(Vector3(10.5f, 10.5f, 0)), 1);
    EXPECT_EQ(set.GetClick(Vector3(15.5f, 15, 0)), -1);
}

} // namespace
