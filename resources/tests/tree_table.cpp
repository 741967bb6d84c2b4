/*
 * Holds three ordered lists of asset paths and builds, on request, a description of image sheets
 * as rectangles that must or must not contain art. The layouts spell their paths out again as
 * literals instead of indexing the texture table, so a renamed sheet has to change in both places.
 * The two cell helpers append to the caller's vector and never clear it, which lets one sheet be
 * put together from several blocks. Every cell edge is a multiple of 1/32, which a double holds
 * exactly, so neighbouring cells share identical edge values.
 */
#include "tree_table.h"

// The position in the list is the id: "Images/floor.png" is 0 and "Images/door.png" is 1. The
// levels come in no numeric order, so sorting or tidying the list, or inserting in the middle,
// would shift the ids of the entries behind. The extern declaration in the header gives this const
// table external linkage.
const std::vector<std::string> kTexturePaths = {
    "Images/floor.png",
    "Images/door.png",
    "Images/wall.jpg",
    "Images/bullets.jpg",
    "Images/hud.png",
    "Images/font.png",
    "Images/grenade.jpg",
    "Images/fire.jpg",
    "Images/smoke.jpg",
    "Images/splatter.png",
    "Images/marine.png",
    "Levels/2biohazard/door.png",
    "Images/titles.png",
    "Images/mine.jpg",
    "Images/powerups.png",
    "Images/decals.png",
    "Images/pmask.bmp",
    "Images/zombie.png",
    "Images/drvask.png",
    "Images/commandr.png",
    "Images/static.jpg",
    "Levels/2biohazard/floor.png",
    "Levels/2biohazard/wall.jpg",
    "Levels/2biohazard/enemy.png",
    "Levels/2biohazard/zel.png",
    "Levels/1dojo/door.png",
    "Levels/1dojo/floor.png",
    "Levels/1dojo/wall.jpg",
    "Levels/6snowy/door.png",
    "Levels/6snowy/floor.png",
    "Levels/6snowy/wall.jpg",
    "Levels/6snowy/enemy.png",
    "Levels/6snowy/zel.png",
    "Levels/4construct/door.png",
    "Levels/4construct/floor.png",
    "Levels/4construct/wall.jpg",
    "Levels/4construct/enemy.png",
    "Levels/4construct/zel.png",
    "Levels/7streets/door.png",
    "Levels/7streets/floor.png",
    "Levels/7streets/wall.jpg",
    "Levels/5gamegrid/door.png",
    "Levels/5gamegrid/floor.png",
    "Levels/5gamegrid/wall.jpg",
    "Levels/1dojo/zel.png",
    "Levels/1dojo/enemy.png",
    "Levels/3wonderland/door.png",
    "Levels/3wonderland/floor.png",
    "Levels/3wonderland/wall.jpg",
    "Levels/3wonderland/zel.png",
    "Levels/3wonderland/enemy.png",
    "Levels/5gamegrid/zel.png",
    "Levels/5gamegrid/enemy.png",
    "Images/zelsplash.png",
    "Images/zelflashsplash.png",
    "Images/arena.png",
    "Images/miloverh.png",
    "Levels/1dojo/boss.png",
    "Levels/2biohazard/boss.png",
    "Levels/3wonderland/boss.png",
    "Levels/4construct/boss.png",
    "Levels/5gamegrid/boss.png",
    "Levels/6snowy/boss.png",
    "Images/aboutsplatter.png",
    "Images/saiyan.png",
    "Images/zelshot1.png",
    "Images/zelshot2.png",
    "Images/shot.png",
    "Images/keystroke.png",
    "Images/omg.png",
    "Images/warning.png",
    "Images/aim9.png",
    "Images/glass.png",
};

// Ids count from 0 here too. The boss sounds fill 24 to 29 and the enemy attacks 30 to 35, both in
// level order, so an attack sits 6 places after the boss of its level.
const std::vector<std::string> kSoundPaths = {
    "Sounds/laser.wav",
    "Sounds/machinegun.wav",
    "Sounds/doorup.wav",
    "Sounds/gameover.wav",
    "Sounds/teleport.wav",
    "Sounds/railgun.wav",
    "Sounds/smallboom.wav",
    "Sounds/death.wav",
    "Sounds/whoosh.wav",
    "Sounds/explode.wav",
    "Sounds/zombieattack.wav",
    "Sounds/fire.wav",
    "Sounds/steam.wav",
    "Sounds/kill.wav",
    "Sounds/laymine.wav",
    "Sounds/357mag.wav",
    "Sounds/splat.wav",
    "Sounds/splat2.wav",
    "Sounds/siren.wav",
    "Sounds/beep.wav",
    "Sounds/freeman.wav",
    "Sounds/heartbeat.wav",
    "Sounds/sword.wav",
    "Sounds/static.wav",
    "Levels/1dojo/boss.wav",
    "Levels/2biohazard/boss.wav",
    "Levels/3wonderland/boss.wav",
    "Levels/4construct/boss.wav",
    "Levels/5gamegrid/boss.wav",
    "Levels/6snowy/boss.wav",
    "Levels/1dojo/enemyattack.wav",
    "Levels/2biohazard/enemyattack.wav",
    "Levels/3wonderland/enemyattack.wav",
    "Levels/4construct/enemyattack.wav",
    "Levels/5gamegrid/enemyattack.wav",
    "Levels/6snowy/enemyattack.wav",
    "Sounds/newwave.wav",
    "Sounds/armaboom.wav",
    "Sounds/shortlaser.wav",
    "Sounds/grenadefull.wav",
};

const std::vector<std::string> kSongPaths = {"Music/requiem.ogg", "Music/bastards.ogg"};

std::string tree_root()
{
    // The build has to define this macro as something a std::string can be made from, otherwise
    // the file does not compile.
    return QUORVATH_TREE_ROOT;
}

namespace {

// Appends row by row, left to right. With the legs call (0, 0.25, 0.125, 0.125, 8, 4), r = 1 and c
// = 2 give {0.25, 0.375, 0.375, 0.5}, the eleventh cell added. Zero columns or rows append
// nothing.
void grid(std::vector<Cell>& out, double u0, double v0, double cw, double ch, int cols, int rows,
          bool filled = true)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out.push_back({u0 + c * cw, v0 + r * ch, u0 + (c + 1) * cw, v0 + (r + 1) * ch, filled});
}

// Gib row of the body sheets: heads (8 columns of width 0.125 and height h)
// at vh, then the piece row at vp: leg, foot, arm, torso, blood, two unused
// cells, ash.
void gib_rows(std::vector<Cell>& out, double vh, double hh, double vp)
{
    grid(out, 0, vh, 0.125, hh, 8, 1);
    // Pieces are 0.125 high whatever hh is, and the callers pass vp = vh + hh so that the two rows
    // touch. Columns 5 and 6, u from 0.625 to 0.875, are the ones that must stay empty.
    for (int c = 0; c < 8; ++c) out.push_back({c * 0.125, vp, (c + 1) * 0.125, vp + 0.125, c != 5 && c != 6});
}

} // namespace

std::vector<Sheet> sheet_layouts()
{
    std::vector<Sheet> v;
    { // font: digits, letters and punctuation; cell 10 is the life icon
        Sheet s{"Images/font.png", Blend::Normal, {}};
        for (int g = 0; g < 64; ++g) {
            // Cells 11 to 15 must be blank. Cell 10 falls in column 2 of row 1, so it spans u 0.25
            // to 0.375 and v 0.125 to 0.25; g / 8 has to stay an integer division for the row to
            // come out whole.
            bool filled = g <= 10 || g >= 16;
            s.cells.push_back(
                {(g % 8) * 0.125, (g / 8) * 0.125, (g % 8 + 1) * 0.125, (g / 8 + 1) * 0.125, filled});
        }
        v.push_back(s);
    }
    for (const char* p : {"Levels/4construct/zel.png", "Levels/2biohazard/zel.png",
                          "Levels/3wonderland/zel.png", "Levels/5gamegrid/zel.png", "Levels/1dojo/zel.png",
                          "Levels/6snowy/zel.png", "Images/saiyan.png", "Images/marine.png"}) {
        Sheet s{p, Blend::Normal, {}};
        grid(s.cells, 0, 0, 0.125, 0.25, 8, 1);     // torso
        // Four rows of 0.125 take v from 0.25 to 0.75, exactly where the heads begin, so these
        // sheets are covered from top to bottom without gap or overlap.
        grid(s.cells, 0, 0.25, 0.125, 0.125, 8, 4); // legs
        gib_rows(s.cells, 0.75, 0.125, 0.875);
        v.push_back(s);
    }
    for (const char* p : {"Levels/4construct/enemy.png", "Levels/2biohazard/enemy.png",
                          "Levels/3wonderland/enemy.png", "Levels/5gamegrid/enemy.png",
                          "Levels/1dojo/enemy.png", "Levels/6snowy/enemy.png", "Images/zombie.png"}) {
        Sheet s{p, Blend::Normal, {}};
        // Three rows of 0.25 end at v = 0.75, which leaves the same bottom quarter for heads and
        // pieces as on the sheets above.
        grid(s.cells, 0, 0, 0.125, 0.25, 8, 3);
        gib_rows(s.cells, 0.75, 0.125, 0.875);
        v.push_back(s);
    }
    for (const char* p : {"Levels/4construct/boss.png", "Levels/2biohazard/boss.png",
                          "Levels/3wonderland/boss.png", "Levels/5gamegrid/boss.png", "Levels/1dojo/boss.png",
                          "Levels/6snowy/boss.png", "Images/drvask.png"}) {
        Sheet s{p, Blend::Normal, {}};
        // The facings end at v = 0.5, the heads at 0.75 and the pieces at 0.875; the three cells
        // pushed last fill the remaining strip, whose right half must be empty.
        grid(s.cells, 0, 0, 0.25, 0.25, 4, 2);          // body facings
        gib_rows(s.cells, 0.5, 0.25, 0.75);             // tall heads, pieces
        s.cells.push_back({0, 0.875, 0.25, 1, true});   // exhaust
        s.cells.push_back({0.25, 0.875, 0.5, 1, true}); // glow
        s.cells.push_back({0.5, 0.875, 1, 1, false});
        v.push_back(s);
    }
    {
        Sheet s{"Images/powerups.png", Blend::Normal, {}};
        // Only the top quarter of the image is described; the layout makes no demand on what lies
        // below v = 0.25.
        grid(s.cells, 0, 0, 0.125, 0.125, 8, 2);
        v.push_back(s);
    }
    {
        Sheet s{"Images/decals.png", Blend::Normal, {}};
        grid(s.cells, 0, 0, 0.5, 0.5, 2, 1);
        // The lower half is listed as unfilled instead of being left out, so that it is required
        // to be empty.
        grid(s.cells, 0, 0.5, 0.5, 0.5, 2, 1, false);
        v.push_back(s);
    }
    {
        Sheet s{"Images/hud.png", Blend::Normal, {}};
        s.cells = {{0, 0, 0.25, 0.25, true},
                   {0.25, 0, 0.5, 0.25, true},
                   {0, 0.5, 1, 0.75, true},
                   {0, 0.75, 1, 1, true}};
        v.push_back(s);
    }
    {
        // The one sheet here with additive blending. Its cells lie in the right half of the image:
        // the last two entries are the gaps that must stay empty, and the thin third cell, v 0.5
        // to 0.53125, is directly above one of them.
        Sheet s{"Images/bullets.jpg", Blend::Additive, {}};
        s.cells = {{0.75, 0, 1, 0.25, true},      {0.75, 0.25, 1, 0.5, true},
                   {0.75, 0.5, 1, 0.53125, true}, {0.75, 0.625, 1, 0.75, true},
                   {0.75, 0.75, 1, 1, true},      {0.5, 0.5, 0.75, 1, true},
                   {0.5, 0, 0.75, 0.5, false},    {0.75, 0.53125, 1, 0.625, false}};
        v.push_back(s);
    }
    return v;
}
