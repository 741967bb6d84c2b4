/*
 * Checks where a score lands in a HighScoreTable, how long names are cut, and how a name is typed
 * into an open row. Expected rows are worked out against a full table of stepped scores or a
 * cleared one. InsertHighScore places a finished name, while InsertHighScoreWithBuffer opens a row
 * that shows the typing buffer until Return, Enter or the next qualifying score settles it. The
 * key tests feed SDL keysyms to the table's handler and compare both its result codes and the
 * buffer.
 */
#include "frontend/HighScoreTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows "r0" .. "r9" scoring 100, 90, ... 10.
HighScoreTable Stepped()
{
    HighScoreTable table;
    // Clearing leaves the rows at score 0, so each insert in the loop qualifies, down to the last
    // one, 10 against 0. Going from high to low puts row i's name at row i.
    table.ClearHighScores();
    for (int i = 0; i < HighScoreTable::kNumRows; ++i)
        table.InsertHighScore(("r" + std::to_string(i)).c_str(), 100 - 10 * i);
    return table;
}

// The strings are copies, so a list taken before an insertion still holds the old rows afterwards.
std::vector<std::string> Names(const HighScoreTable& table)
{
    std::vector<std::string> names;
    for (int i = 0; i < HighScoreTable::kNumRows; ++i)
        names.push_back(table.GetName(i));
    return names;
}

int Key(HighScoreTable& table, int sym, int mod = KMOD_NONE)
{
    // The remaining fields, unicode among them, stay zero, so a result can come only from sym and
    // mod.
    SDL_keysym keysym = {};
    keysym.sym = static_cast<SDLKey>(sym);
    keysym.mod = static_cast<SDLMod>(mod);
    return table.HighScoreKeyHandler(&keysym);
}

TEST(HighScoreTable, InsertsAtTheFirstRowItMatchesOrBeats)
{
    // A score takes the first row whose score it matches or beats: 70 and 71 both stop at row 3,
    // which holds 70. The tenth row is the exception, as its 10 has to be beaten.
    const struct {
        int score;
        int place; // -1: does not qualify
    } cases[] = {
        {5, -1}, {10, -1}, // equal to the tenth is not enough
        {11, 9}, {70, 3}, {71, 3}, {100, 0}, {1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        HighScoreTable table = Stepped();
        std::vector<std::string> before = Names(table);
        EXPECT_EQ(table.DoesScoreQualify(c.score), c.place >= 0);
        table.InsertHighScore("new", c.score);

        std::vector<std::string> expected = before;
        // A score that does not qualify must leave the rows as they were; one that does pushes the
        // tenth name off the end.
        if (c.place >= 0) {
            expected.insert(expected.begin() + c.place, "new");
            expected.pop_back();
        }
        EXPECT_EQ(Names(table), expected);
        // Neighbours may be equal: a new 70 sits directly above the old one.
        for (int i = 0; i + 1 < HighScoreTable::kNumRows; ++i)
            EXPECT_GE(table.GetScore(i), table.GetScore(i + 1));
        if (c.place >= 0) {
            EXPECT_EQ(table.GetScore(c.place), c.score);
        }
    }
}

TEST(HighScoreTable, ClearedTableTakesAnythingAboveZeroAndCutsLongNames)
{
    HighScoreTable table;
    table.ClearHighScores();
    // Zero only equals the tenth row's 0, so it does not qualify even in a cleared table.
    EXPECT_FALSE(table.DoesScoreQualify(0));
    EXPECT_TRUE(table.DoesScoreQualify(1));
    for (int i = 0; i < HighScoreTable::kNumRows; ++i) {
        EXPECT_STREQ(table.GetName(i), "Nobody");
        EXPECT_EQ(table.GetScore(i), 0);
    }
    table.InsertHighScore("abcdefghijklmnopqrst", 1);
    // A directly inserted name keeps 15 characters, one more than the typing buffer holds.
    EXPECT_STREQ(table.GetName(0), "abcdefghijklmno");
    EXPECT_STREQ(table.GetName(1), "Nobody");
}

TEST(HighScoreTable, NameEntryKeys)
{
    const struct {
        const char* what;
        std::vector<int> keys;
        std::vector<int> results;
        const char* buffer;
    } cases[] = {
        {"letters come lower case whatever the modifiers",
         {'b', 'o', 'b'}, {kNameKeyAdded, kNameKeyAdded, kNameKeyAdded}, "bob"},
        {"space is stored as an underscore", {'a', ' ', 'b'}, {1, 1, 1}, "a_b"},
        {"digits and punctuation", {'7', '!', '/', ':', '@'}, {1, 1, 1, 1, 1}, "7!/:@"},
        {"keys without a glyph", {'[', '~', SDLK_LEFT, SDLK_LSHIFT, 200}, {0, 0, 0, 0, 0}, ""},
        {"backspace erases, and on nothing is ignored",
         {'x', 'y', SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE},
         {kNameKeyAdded, kNameKeyAdded, kNameKeyErased, kNameKeyErased, kNameKeyIgnored}, ""},
        {"fourteen characters at most; backspace still works",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', ' ', SDLK_BACKSPACE, 'z'},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, kNameKeyErased, 1}, "abcdefghijklmz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreTable table;
        table.ClearHighScores();
        // Against rows of 0, a score of 50 opens row 0, which is why the typed text is read back
        // from there.
        table.InsertHighScoreWithBuffer(50);
        std::vector<int> results;
        // Shift is held for each key, yet letters stay lower case and '7' stays a digit.
        for (int key : c.keys)
            results.push_back(Key(table, key, KMOD_LSHIFT));
        EXPECT_EQ(results, c.results);
        EXPECT_STREQ(table.GetBuffer(), c.buffer);
        EXPECT_EQ(table.GetBufferPos(), static_cast<int>(std::string(c.buffer).size()));
        EXPECT_STREQ(table.GetName(0), c.buffer); // the open row shows the typing
    }
}

TEST(HighScoreTable, CommitNamesTheRowAndKeepsTheBuffer)
{
    for (int enter : {SDLK_RETURN, SDLK_KP_ENTER}) {
        HighScoreTable table = Stepped();
        // 75 lies between 80 and 70, so it opens row 3 and moves r3 to row 4.
        table.InsertHighScoreWithBuffer(75);
        EXPECT_EQ(table.GetBufferPlace(), 3);
        table.SetBuffer("ann");
        EXPECT_EQ(Key(table, enter), kNameKeyDone);
        EXPECT_STREQ(table.GetName(3), "ann");
        EXPECT_STREQ(table.GetBuffer(), "ann");
        EXPECT_STREQ(table.GetName(4), "r3");
    }

    HighScoreTable empty = Stepped();
    empty.InsertHighScoreWithBuffer(75);
    EXPECT_STREQ(empty.GetName(3), "");
    // Committing with nothing typed names the row "Anonymous" but leaves the buffer empty.
    EXPECT_EQ(Key(empty, SDLK_RETURN), kNameKeyDone);
    EXPECT_STREQ(empty.GetName(3), "Anonymous");
    EXPECT_STREQ(empty.GetBuffer(), "");
}

TEST(HighScoreTable, SetBufferCutsToFourteenAndAcceptsItsOwnBuffer)
{
    HighScoreTable table;
    table.SetBuffer("abcdefghijklmnopqrst");
    EXPECT_STREQ(table.GetBuffer(), "abcdefghijklmn");
    EXPECT_EQ(table.GetBufferPos(), 14);
    // Source and destination may be the same memory here, and neither text nor position may
    // change.
    table.SetBuffer(table.GetBuffer());
    EXPECT_STREQ(table.GetBuffer(), "abcdefghijklmn");
    EXPECT_EQ(table.GetBufferPos(), 14);
}

TEST(HighScoreTable, ClearingKeepsAnOpenEntryOpen)
{
    HighScoreTable table = Stepped();
    // 55 opens row 5, above the old 50. Clearing resets that row's score, but its place and typed
    // text survive, so Return still commits there.
    table.InsertHighScoreWithBuffer(55);
    table.SetBuffer("eve");
    table.ClearHighScores();
    EXPECT_STREQ(table.GetName(table.GetBufferPlace()), "eve");
    EXPECT_EQ(table.GetScore(table.GetBufferPlace()), 0);
    EXPECT_EQ(Key(table, SDLK_RETURN), kNameKeyDone);
    EXPECT_STREQ(table.GetName(5), "eve");
}

// An entry whose announcement was skipped is never typed into; the next
// score into the same table settles it first, so its row keeps its name
// instead of a copy of the row above.
TEST(HighScoreTable, OpenEntryIsSettledBeforeTheNextInsertion)
{
    const struct {
        const char* typed;
        const char* settled;
    } cases[] = {{"kim", "kim"}, {"", "Anonymous"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settled);
        for (bool withBuffer : {true, false}) {
            HighScoreTable table = Stepped();
            table.InsertHighScoreWithBuffer(65); // row 4
            table.SetBuffer(c.typed);
            table.InsertHighScore("low", 1); // does not qualify: still open
            EXPECT_STREQ(table.GetName(4), c.typed);

            if (withBuffer) {
                table.InsertHighScoreWithBuffer(95); // row 1, opens a new entry
                table.SetBuffer("new");
            } else {
                table.InsertHighScore("top", 95);
            }
            // 95 enters at row 1 and pushes the settled entry from row 4 to row 5, with r3 moving
            // in behind it.
            EXPECT_STREQ(table.GetName(5), c.settled);
            EXPECT_STREQ(table.GetName(4), "r3");
            EXPECT_STREQ(table.GetName(1), withBuffer ? "new" : "top");
        }
    }
}

} // namespace
