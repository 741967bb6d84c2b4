/*
 * Draws two ten-row tables side by side, in one layout for browsing and another for typing a name.
 * The game state picks the layout, and scoreType picks which table holds the entry row. Rows reads
 * each table through HighScoreTable's getters, so the open row's text comes from the typing
 * buffer. Tabs, clear commands and Back appear only while browsing.
 */
#include "frontend/MenuLayout.h"
#include "frontend/draw/MenuDrawing.h"
#include "game/Gameworld.h"

#include <GL/gl.h>

using namespace menu;

namespace {
const char* const kListNames[kNumHighScoreLists] = {"     EASY", "   NORMAL", "     HARD", "   INSANE", "EXCESSIVE"};
const char* const kListInitials[kNumHighScoreLists] = {"E", "N", "H", "I", "X"};
const char* const kClearStrings[] = {"Clear High Scores", "Clear Survival Times", "Clear All Lists"};

// Ten rows of one list, in the half-size frame; the entry row in red.
void Rows(Gameworld& game, HighScoreTable& table, int mode, int entryRow)
{
    for (int i = 0; i < HighScoreTable::kNumRows; ++i) {
        // Rows start at 300 and step by 55 here, which the halved scale turns into 150 and 27.5 in
        // the frame; row 9 lies at 795, or 397.5.
        float y = 300.0f + 55.0f * i;
        if (i == entryRow)
            Red();
        else
            Black();
        game.DrawScore(i + 1, kStateNewGame, Vector3(40.0f, y, 0.0f));
        game.GLTitlePrint(".", Vector3(62.0f, y, 0.0f), 32.0, -3.0);
        game.GLTitlePrint(table.GetName(i), Vector3(104.0f, y, 0.0f), 32.0, -3.0);
        game.DrawScore(table.GetScore(i), mode, Vector3(718.0f, y, 0.0f));
    }
}
} // namespace

// The normal and survival lists of one difficulty side by side; after a
// qualifying game, the row being named shows the name as it is typed.
void DrawHighScoreScreen(Gameworld& game)
{
    bool naming = game.gameState == kStateNameEntry;
    bool survival = game.scoreType == kStateSurvival;
    // -1 matches no row, so no row is red unless a name is being entered.
    int entryRow = -1;
    if (naming)
        entryRow = (survival ? game.survivalHighScores : game.highScores)->GetBufferPlace();
    // Kept inside the five lists, whatever a settings file held.
    int list = game.displayHighScore;
    // The clamped copy indexes kListNames: 7 becomes 4 and -1 becomes 0, while displayHighScore
    // itself is left as it was.
    list = list < 0 ? 0 : list < kNumHighScoreLists ? list : kNumHighScoreLists - 1;

    game.DrawArena();
    Black();
    if (naming) {
        game.GLTitlePrint("Enter your name:", Vector3(20.0f, 20.0f, 0.0f), 40.0, -4.0);
    } else {
        game.GLTitlePrint("Hiscores:", Vector3(20.0f, 20.0f, 0.0f), 40.0, -4.0);
        game.GLTitlePrint(kListNames[list], Vector3(436.0f, 20.0f, 0.0f), 40.0, -4.0);

        for (int i = 0; i < kNumHighScoreLists; ++i) {
            if (game.otherButtonRollover == kHsTab + i || list == i)
                Red();
            else
                Black();
            game.GLTitlePrint(kListInitials[i], Vector3(40.0f + 80.0f * i, 520.0f, 0.0f), 40.0, -2.0);
        }
        for (int i = 0; i < 3; ++i) {
            if (game.otherButtonRollover == kHsClearNormal + i)
                Red();
            else
                Black();
            game.GLTitlePrint(kClearStrings[i], Vector3(40.0f, 450.0f + 20.0f * i, 0.0f), 16.0, -1.0);
        }
    }
    Black();
    game.GLTitlePrint("Normal", Vector3(20.0f, 110.0f, 0.0f), 32.0, -2.0);
    game.GLTitlePrint("Survival", Vector3(534.0f, 110.0f, 0.0f), 32.0, -2.0);

    glPushMatrix();
    glScalef(0.5f, 0.5f, 0.5f);
    Rows(game, *game.displayHighScores, kStateNewGame, survival ? -1 : entryRow);
    // The shift is applied inside the halved scale, so 800 moves the second table by 400 units of
    // the frame.
    glTranslatef(800.0f, 0.0f, 0.0f);
    Rows(game, *game.displaySurvivalHighScores, kStateSurvival, survival ? entryRow : -1);
    glPopMatrix();

    if (!naming)
        BackLabel(game, kRedUnderPointer);
    FadeIn(1.0f, 0.0f, 0.0f, game.titleAnimationTimer, 0.01f);
}
