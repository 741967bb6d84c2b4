/*
 * Feeds literal keyword texts to the older settings reader and compares what comes out, in order,
 * with lists of short strings. Read drains an OldSettingsReader and passes each Setting through
 * Describe, which turns it into text such as "control 3=275", so a failing comparison shows the
 * whole reading. The tests cover keywords with their ranges, input that ends the reading early,
 * the hundred score pairs and bytes outside plain text. Each text gets a reader of its own, so no
 * state passes from case to case.
 */
#include "frontend/settings/OldKeywordFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Indexed by Setting::kind for kinds below kNumSingleSettings, so the order here has to follow the
// order of those kinds.
const char* const kNames[] = {"difficulty", "fullscreen", "sound",  "sound volume", "music",
                              "music volume", "character", "stage", "crosshair",    "scheme"};

// Kinds are tried in turn, and whatever is neither single, unlock nor control is printed as a
// score row. An unlock shows only its index, because the reader reports just the opened ones.
std::string Describe(const Setting& s)
{
    if (s.kind < kNumSingleSettings)
        return std::string(kNames[s.kind]) + "=" + std::to_string(s.value);
    if (s.kind == kSettingUnlock)
        return "unlock " + std::to_string(s.index);
    if (s.kind == kSettingControl)
        return "control " + std::to_string(s.index) + "=" + std::to_string(s.value);
    return "table " + std::to_string(s.index) + " " + s.name + "=" + std::to_string(s.value);
}

std::vector<std::string> Read(const std::string& text)
{
    // Pointer and length are passed rather than a C string, so zero bytes inside the text reach
    // the reader.
    OldSettingsReader reader(text.data(), text.size());
    std::vector<std::string> found;
    Setting setting;
    while (reader.Next(&setting))
        found.push_back(Describe(setting));
    // Once it has stopped it stays stopped.
    EXPECT_FALSE(reader.Next(&setting));
    return found;
}

// "HIGHSCORES" and its hundred pairs, every one "_n<i> <i + 1>".
std::string FullScores()
{
    // Reading drops the underscore, so pair 10, written "_n10 11", comes back as name n10 with
    // score 11.
    std::string text = "HIGHSCORES";
    for (int i = 0; i < 100; ++i)
        text += " _n" + std::to_string(i) + " " + std::to_string(i + 1);
    return text;
}

TEST(OldSettingsFile, KeywordsAndTheirValues)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> settings;
    };
    // Two cases rest on counting. LOCKER consumes "DIFFICULTY 3 SOUNDON 0" among its fourteen
    // tokens, so neither is set and STAGESELECT is the next keyword. In CONTROLS a value out of
    // range still uses up its slot: 100000, -1 and 323 take slots 0 to 2, and 322 lands on control
    // 3.
    const Case cases[] = {
        {"every single value",
         "DIFFICULTY 2\nFULLSCREEN 0\nSOUNDON 0\nSOUNDVOLUME 11\nMUSICON 1\nMUSICVOLUME 0\n"
         "CHARACTERSELECT 7\nSTAGESELECT 5\nCONTROLSCHEME 1\n",
         {"difficulty=2", "fullscreen=0", "sound=0", "sound volume=11", "music=1", "music volume=0",
          "character=7", "stage=5", "scheme=1"}},
        {"the highest difficulty", "DIFFICULTY 7", {"difficulty=7"}},
        {"a later value follows an earlier one", "DIFFICULTY 0 DIFFICULTY 3", {"difficulty=0", "difficulty=3"}},
        {"twelve bindings",
         "CONTROLS 273 274 276 275 105 107 106 108 306 32 112 27",
         {"control 0=273", "control 1=274", "control 2=276", "control 3=275", "control 4=105", "control 5=107",
          "control 6=106", "control 7=108", "control 8=306", "control 9=32", "control 10=112", "control 11=27"}},
        {"LOCKER takes fourteen tokens whatever they are",
         "LOCKER Y N Y DIFFICULTY 3 SOUNDON 0 a b c d e f g STAGESELECT 2",
         {"unlock 0", "unlock 2", "stage=2"}},
        {"LOCKER opens only on Y", "LOCKER y YES N Y N N N N N N N N N Y", {"unlock 3", "unlock 13"}},
        {"a name loses its first character, whatever it is",
         "HIGHSCORES _bob 500 xbob 400 bob 300",
         {"table 0 bob=500", "table 0 bob=400", "table 0 ob=300"}},
        {"a one-character token is an empty name", "HIGHSCORES _ 5", {"table 0 =5"}},
        {"names keep fifteen bytes", "HIGHSCORES _" + std::string(1000, 'z') + " 9",
         {"table 0 " + std::string(15, 'z') + "=9"}},
        {"out-of-range values are left out and the reading goes on",
         "DIFFICULTY 5 DIFFICULTY 4 DIFFICULTY -1 CHARACTERSELECT 8 STAGESELECT -1 STAGESELECT 6 "
         "SOUNDVOLUME 12 MUSICVOLUME -1 CONTROLSCHEME 2 SOUNDON 2 FULLSCREEN -3 CONTROLS 100000 -1 323 322 "
         "0 1 2 3 4 5 6 7 MUSICON 0",
         {"control 3=322", "control 4=0", "control 5=1", "control 6=2", "control 7=3", "control 8=4",
          "control 9=5", "control 10=6", "control 11=7", "music=0"}},
        {"other tokens are passed over, case counts",
         "difficulty 2 Quorvath 1.0 DIFFICULTY 1 LARGECROSSHAIR 1",
         {"difficulty=1"}},
        {"signs and limits of numbers",
         "SOUNDVOLUME +3 MUSICVOLUME -0 CONTROLS 2147483647 -2147483648 0010",
         {"sound volume=3", "music volume=0", "control 2=10"}},
        {"white space of every kind separates", "\tDIFFICULTY\r\n3\v\fSOUNDON\n\n0  ", {"difficulty=3", "sound=0"}},
        {"nothing at all", "", {}},
        {"only white space", " \n\t ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.text), c.settings);
    }
}

TEST(OldSettingsFile, TheFirstUnreadableTokenOrNumberEndsTheReading)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> settings;
    };
    // A number out of range is skipped, but a token that is no 32-bit number stops everything
    // after it, which is why MUSICON 0 never appears. 2147483648 is one past the largest int and
    // so belongs here. What was read before the stop is kept.
    const Case cases[] = {
        {"a word for a number", "SOUNDON 0 DIFFICULTY x MUSICON 0", {"sound=0"}},
        {"digits and letters", "SOUNDON 0 DIFFICULTY 2x MUSICON 0", {"sound=0"}},
        {"hexadecimal", "SOUNDON 0 DIFFICULTY 0x2 MUSICON 0", {"sound=0"}},
        {"past 32 bits", "SOUNDON 0 DIFFICULTY 2147483648 MUSICON 0", {"sound=0"}},
        {"a sign alone", "SOUNDON 0 DIFFICULTY - MUSICON 0", {"sound=0"}},
        {"a keyword at the end", "SOUNDON 0 DIFFICULTY", {"sound=0"}},
        {"bindings cut short keep the ones read", "CONTROLS 119 115 x 100 MUSICON 0",
         {"control 0=119", "control 1=115"}},
        {"bindings run out", "CONTROLS 119 115", {"control 0=119", "control 1=115"}},
        {"LOCKER runs out", "LOCKER Y N", {"unlock 0"}},
        {"a score that is not a number", "HIGHSCORES _ann 10 _bob ten _cid 30 DIFFICULTY 2", {"table 0 ann=10"}},
        {"the scores run out", "HIGHSCORES _ann 10 _bob", {"table 0 ann=10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.text), c.settings);
    }
}

TEST(OldSettingsFile, HighScoresFillNormalThenSurvivalForEachList)
{
    std::vector<std::string> found = Read(FullScores() + " DIFFICULTY 3");
    // A hundred pairs and one difficulty make 101. This has to be an ASSERT, since the lines below
    // index up to 100.
    ASSERT_EQ(found.size(), 101u);
    // Ten pairs a table, in the order normal 0, survival 0, normal 1, ...
    EXPECT_EQ(found[0], "table 0 n0=1");
    EXPECT_EQ(found[9], "table 0 n9=10");
    // Pair p lands in table p / 10, so pair 10 opens table 1, the first survival table.
    EXPECT_EQ(found[10], "table 1 n10=11");
    EXPECT_EQ(found[20], "table 2 n20=21");
    EXPECT_EQ(found[99], "table 9 n99=100");
    // After the hundredth pair, keywords count again.
    EXPECT_EQ(found[100], "difficulty=3");
}

TEST(OldSettingsFile, BytesOfAnyKindAreOnlyTokens)
{
    // Zero bytes and bytes past ASCII are part of tokens like any other.
    const char bytes[] = "DIFFICULTY 2 \0\xff\x80 DIFFICULTY\0 3 HIGHSCORES \xff" "a\0b 7";
    // The size drops only the closing zero and keeps the inner ones. "DIFFICULTY" with a zero byte
    // attached is no keyword, so the 3 after it is passed over too. The score name loses its first
    // byte, 0xFF, and its text then ends at the zero byte, leaving "a".
    std::string text(bytes, sizeof bytes - 1);
    EXPECT_EQ(Read(text), (std::vector<std::string>{"difficulty=2", "table 0 a=7"}));
}

} // namespace
