/*
 * Runs whole games against a scratch settings folder and checks what loading, applying and saving
 * settings do to the game's fields and to the files. Some tests apply older keyword text or a
 * store built in memory straight to a new game; others write a file, restart, save, and then look
 * at bytes, modes and folder entries. Helpers build store XML, turn score tables into comparable
 * rows and re-encode a saved file. Order matters throughout: older text is applied before the
 * store, and files and permissions are set up before the restart that reads them.
 */
#include "frontend/settings/FileOnDisk.h"
#include "frontend/settings/LoadAndSave.h"
#include "frontend/settings/StoreFormat.h"
#include "support/SettingsFixture.h"

#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Wrapped around bare key and value pairs, so a test spells out only the contents of the top
// dictionary.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
const char kTail[] = "</dict>\n</plist>\n";

PreferencesStore Store(const std::string& body) { return PreferencesStore::Read(kHead + body + kTail); }

std::string Int(int value) { return "<integer>" + std::to_string(value) + "</integer>"; }

std::string Ints(const std::vector<int>& values)
{
    std::string text = "<array>";
    for (int v : values)
        text += Int(v);
    return text + "</array>";
}

using Row = std::pair<std::string, int>;

// Copies names and scores out of the table, so a snapshot can still be compared after the game has
// been restarted.
std::vector<Row> Rows(const HighScoreTable& table)
{
    std::vector<Row> rows;
    for (int i = 0; i < HighScoreTable::kNumRows; ++i)
        rows.emplace_back(table.GetName(i), table.GetScore(i));
    return rows;
}

// A table of rows as the store writes it; rows beyond those given are
// left out.
std::string ScoreList(const std::vector<Row>& rows)
{
    // Names go in unescaped, so callers must not pass one with '<' or '&' in it.
    std::string text = "<array>";
    for (const Row& row : rows)
        text += "<array><string>" + row.first + "</string>" + Int(row.second) + "</array>";
    return text + "</array>";
}

// What a table reads as when nothing has entered it. Tests also pad shorter expectations to ten
// rows with this same row.
std::vector<Row> Nobodies() { return std::vector<Row>(10, Row("Nobody", 0)); }

// Ten rows the game saved in the first normal table, names beyond ASCII
// among them.
std::vector<Row> KnownRows()
{
    const char* const names[] = {"Zel", "Zo\xC3\xAB", "\xF0\x9D\x84\x9E clef", "Bo", "Ann",
                                 "Cy", "Di", "Ed", "Flo", "Gus"};
    std::vector<Row> rows;
    // Scores run 1000, 990 and so on down to 910. With no two equal, the rows keep this order
    // through any number of saves and loads; equal scores would swap places.
    for (int i = 0; i < 10; ++i)
        rows.emplace_back(names[i], 1000 - 10 * i);
    return rows;
}

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Decodes UTF-8 into code points, then writes each as one or two 16-bit units in the chosen byte
// order. Nothing is checked on the way, so the input must be well-formed UTF-8.
std::string Utf16(const std::string& utf8, bool bigEndian, bool mark)
{
    std::u32string codes;
    for (std::size_t at = 0; at < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[at]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 AB the lead gives 3, and 3 << 6 | 0x2B is 0xEB.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        codes += code;
        at += static_cast<std::size_t>(length);
    }
    std::string bytes;
    // Takes a value below 0x10000; anything larger has to be split into two units first.
    auto unit = [&](char32_t u) {
        char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    if (mark)
        unit(0xFEFF);
    for (char32_t code : codes) {
        // Code points past 16 bits become a surrogate pair. The clef in KnownRows is U+1D11E: less
        // 0x10000 that is 0xD11E, whose upper bits 0x34 give D834 and whose lower ten bits 0x11E
        // give DD1E.
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return bytes;
}

std::string Binary(const std::string& xml)
{
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    // The bytes are copied before the library's buffer is freed; buffer and tree are separate
    // allocations and each needs its own free call.
    std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    plist_free(root);
    return binary;
}

// The sound service says what the game's fields say.
void ExpectSoundFollows(Gameworld& game)
{
    // Volumes 0 to 11 map to mixer volumes 0 to 121. This holds only once a volume has been
    // applied: on a first start the field is 8, which would give 88, while the mixer still stands
    // at 128.
    EXPECT_EQ(game.sounds->GetToggleSound(), game.soundOn);
    EXPECT_EQ(game.sounds->GetToggleMusic(), game.musicOn);
    EXPECT_EQ(headless::SoundVolume(kSndBeep), game.soundVolume * 11);
    EXPECT_EQ(headless::MusicVolume(), game.musicVolume * 11);
}

using Settings = WithSettings;

TEST_F(Settings, AFirstStartKeepsEveryDefault)
{
    Gameworld& game = Restart();
    EXPECT_EQ(game.gameDifficultyLevel, kDifficultyNormal);
    EXPECT_EQ(game.soundVolume, 8);
    EXPECT_EQ(game.musicVolume, 8);
    // The mixer keeps start-up's volume until something sets it.
    EXPECT_EQ(headless::SoundVolume(kSndBeep), 128);
    EXPECT_EQ(headless::MusicVolume(), 128);
    EXPECT_FALSE(game.hasFullscreenSetting); // so the game goes full screen
    EXPECT_EQ(game.controlScheme, 0);
    EXPECT_EQ(game.GameControls.GetNumericalKey(kControlMoveUp), SDLK_w);
    for (int list = 0; list < 5; ++list) {
        EXPECT_EQ(Rows(game.highScoreLists[list]), Nobodies());
        EXPECT_EQ(Rows(game.survivalHighScoreLists[list]), Nobodies());
    }
    // The pointer follows the difficulty, and the default, normal, uses list 1.
    EXPECT_EQ(game.highScores, &game.highScoreLists[1]);
    // Reading makes nothing.
    EXPECT_FALSE(std::filesystem::exists(scratch.Folder()));
}

TEST_F(Settings, EverythingSavedComesBack)
{
    Gameworld& before = Restart();
    // Most values from here on differ from the defaults, so a setting that was not saved or not
    // loaded shows up after the restart.
    before.gameDifficultyLevel = kDifficultyInsane;
    before.runningFullScreen = 0;
    // On and off go through the sound service while the volumes are set in the game's fields.
    // After the restart both sides must agree again.
    before.sounds->ToggleSound(0);
    before.soundVolume = 11;
    before.sounds->ToggleMusic(1);
    before.musicVolume = 0;
    before.stageSelect = 5;
    before.playerSelect = 7;
    before.controlScheme = 1;
    before.largeCrossHair = 1;
    before.GameControls.SetKey(kControlFire, SDLK_RCTRL);
    before.GameControls.SetKey(kControlAbortGame, SDLK_q);
    before.Unlocker.InitUnlock(kUnlockInsane);
    before.Unlocker.InitUnlock(kUnlockVolumeEleven);
    before.highScoreLists[0].InsertHighScore("<&'\">", 300);
    // Of equal scores the later one goes above, so this table holds "second" over "first" when it
    // is saved.
    before.highScoreLists[0].InsertHighScore("first", 200);
    before.highScoreLists[0].InsertHighScore("second", 200);
    before.survivalHighScoreLists[4].InsertHighScore("Zoë", 6001);
    // Normal and survival tables alternate, so tables[t] is list t / 2, survival when t is odd.
    // The loop at the end relies on this layout.
    std::vector<std::vector<Row>> tables;
    for (int list = 0; list < 5; ++list) {
        tables.push_back(Rows(before.highScoreLists[list]));
        tables.push_back(Rows(before.survivalHighScoreLists[list]));
    }
    before.SaveSettings();

    // The thirteen keys, in the order they are saved.
    std::string text = scratch.Read();
    const char* const order[] = {"Difficulty",   "Fullscreen",       "Sound On",       "Sound Volume",
                                 "Music On",     "Music Volume",     "Stage Select",   "Character Select",
                                 "Control Scheme", "Large Crosshair", "High Scores",    "Unlockables",
                                 "Controls"};
    std::size_t at = 0;
    for (const char* key : order) {
        // Each search starts where the previous key was found, so a key that comes too early in
        // the file is not found and the order is checked along with the presence.
        std::size_t found = text.find(std::string("<key>") + key + "</key>", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_EQ(PreferencesStore::Read(text).Count(), 13);

    Gameworld& after = Restart();
    EXPECT_EQ(after.gameDifficultyLevel, kDifficultyInsane);
    EXPECT_EQ(after.highScores, &after.highScoreLists[3]);
    EXPECT_EQ(after.displaySurvivalHighScores, &after.survivalHighScoreLists[3]);
    EXPECT_TRUE(after.hasFullscreenSetting);
    EXPECT_FALSE(after.prefsFullscreen);
    EXPECT_EQ(after.soundOn, 0);
    EXPECT_EQ(after.soundVolume, 11);
    EXPECT_EQ(after.musicOn, 1);
    EXPECT_EQ(after.musicVolume, 0);
    ExpectSoundFollows(after);
    EXPECT_EQ(after.stageSelect, 5);
    EXPECT_EQ(after.playerSelect, 7);
    EXPECT_EQ(after.controlScheme, 1);
    EXPECT_EQ(after.largeCrossHair, 1);
    EXPECT_EQ(after.GameControls.GetNumericalKey(kControlFire), SDLK_RCTRL);
    EXPECT_EQ(after.GameControls.GetNumericalKey(kControlAbortGame), SDLK_q);
    EXPECT_EQ(after.GameControls.GetNumericalKey(kControlMoveUp), SDLK_w);
    for (int i = 0; i < kNumUnlocks; ++i)
        EXPECT_EQ(after.Unlocker.GetUnlockStatus(i), i == kUnlockInsane || i == kUnlockVolumeEleven) << i;

    for (int t = 0; t < 10; ++t) {
        std::vector<Row> expected = tables[t];
        // Rows are inserted again from the top down when loaded. "second" goes in first and
        // "first" then lands above it, which swaps rows 1 and 2 on each trip through the file.
        if (t == 0)
            std::swap(expected[1], expected[2]); // equal scores come back the other way up
        EXPECT_EQ(Rows(t % 2 ? after.survivalHighScoreLists[t / 2] : after.highScoreLists[t / 2]), expected)
            << "table " << t;
    }
}

TEST_F(Settings, EachStoredValueIsCheckedBeforeUse)
{
    struct Case {
        const char* key;
        std::string value;
        // A pointer to member lets a single loop check fields of different settings.
        int Gameworld::*field;
        int expected; // 0 .. : the field's value; -1: it keeps the base value
    };
    const std::string text = "<string>5</string>";
    const std::string real = "<real>5.0</real>";
    // A value can fail in two ways. A readable integer out of range leaves the field alone:
    // Difficulty 4 keeps the base's 2. A value that cannot be read as an int puts the default
    // back: a string for Difficulty gives 1. So 2000000000 keeps volume 3, while 99999999999, too
    // wide for an int, gives 8.
    const Case cases[] = {
        {"Difficulty", Int(0), &Gameworld::gameDifficultyLevel, 0},
        {"Difficulty", Int(7), &Gameworld::gameDifficultyLevel, 7},
        {"Difficulty", Int(4), &Gameworld::gameDifficultyLevel, -1},
        {"Difficulty", Int(-1), &Gameworld::gameDifficultyLevel, -1},
        {"Difficulty", text, &Gameworld::gameDifficultyLevel, 1},
        {"Sound On", Int(1), &Gameworld::soundOn, 1},
        {"Sound On", Int(2), &Gameworld::soundOn, -1},
        {"Sound On", real, &Gameworld::soundOn, 1},
        {"Sound Volume", Int(11), &Gameworld::soundVolume, 11},
        {"Sound Volume", Int(12), &Gameworld::soundVolume, -1},
        // Multiplied by eleven, this would overflow.
        {"Sound Volume", Int(2000000000), &Gameworld::soundVolume, -1},
        {"Sound Volume", "<integer>99999999999</integer>", &Gameworld::soundVolume, 8},
        {"Sound Volume", text, &Gameworld::soundVolume, 8},
        {"Music On", Int(-1), &Gameworld::musicOn, -1},
        {"Music On", "<false/>", &Gameworld::musicOn, 1},
        {"Music Volume", Int(0), &Gameworld::musicVolume, 0},
        {"Music Volume", Int(-5), &Gameworld::musicVolume, -1},
        {"Music Volume", "<dict/>", &Gameworld::musicVolume, 8},
        {"Character Select", Int(7), &Gameworld::playerSelect, 7},
        {"Character Select", Int(8), &Gameworld::playerSelect, -1},
        {"Character Select", text, &Gameworld::playerSelect, 0},
        {"Stage Select", Int(5), &Gameworld::stageSelect, 5},
        {"Stage Select", Int(-1), &Gameworld::stageSelect, -1},
        {"Stage Select", Int(6), &Gameworld::stageSelect, -1},
        {"Stage Select", real, &Gameworld::stageSelect, 0},
        {"Large Crosshair", Int(0), &Gameworld::largeCrossHair, 0},
        {"Large Crosshair", Int(3), &Gameworld::largeCrossHair, -1},
        {"Large Crosshair", text, &Gameworld::largeCrossHair, 0},
        {"Control Scheme", Int(0), &Gameworld::controlScheme, 0},
        {"Control Scheme", Int(2), &Gameworld::controlScheme, -1},
        {"Control Scheme", text, &Gameworld::controlScheme, 0},
    };
    // Values none of the cases expects, so a kept one shows.
    const std::string base = "<key>Difficulty</key>" + Int(2) + "<key>Sound On</key>" + Int(0) +
                             "<key>Sound Volume</key>" + Int(3) + "<key>Music On</key>" + Int(0) +
                             "<key>Music Volume</key>" + Int(4) + "<key>Character Select</key>" + Int(2) +
                             "<key>Stage Select</key>" + Int(3) + "<key>Large Crosshair</key>" + Int(1) +
                             "<key>Control Scheme</key>" + Int(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // A new game for each case, so a value set by an earlier case cannot pass for a kept one.
        Gameworld& game = NewGame();
        ApplyStoredSettings(game, Store(base));
        int kept = game.*c.field;
        // This second store holds one key only, so it also shows that keys absent from a store
        // leave their fields as they were.
        ApplyStoredSettings(game, Store(std::string("<key>") + c.key + "</key>" + c.value));
        EXPECT_EQ(game.*c.field, c.expected < 0 ? kept : c.expected);
        // These hold for rejected values as well: sound service and score pointers must match the
        // fields whatever the store contained.
        ExpectSoundFollows(game);
        EXPECT_EQ(game.highScores, &game.highScoreLists[HighScoreListOf(game.gameDifficultyLevel)]);
        EXPECT_EQ(game.displayHighScores, game.highScores);
    }
}

TEST_F(Settings, FullScreenHoldsWhenEitherSourceAsksForIt)
{
    struct Case {
        const char* old;    // the older file's text
        std::string stored; // the store's "Fullscreen", "" for none
        bool hasSetting;
        bool fullscreen;
    };
    // A 1 from either source wins, and a later 0 does not take it back, not even within the older
    // text. An unreadable value counts as a setting that asks for full screen, whereas an integer
    // out of range, such as 5, counts as no setting at all.
    const Case cases[] = {
        {"", "", false, false},
        {"", Int(0), true, false},
        {"", Int(1), true, true},
        {"FULLSCREEN 1", Int(0), true, true},
        {"FULLSCREEN 0", Int(1), true, true},
        {"FULLSCREEN 1 FULLSCREEN 0", "", true, true},
        {"FULLSCREEN 0", "", true, false},
        {"", "<string>no</string>", true, true},
        {"", Int(5), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.old) + " / " + c.stored);
        Gameworld& game = NewGame();
        game.LoadOldSettings(); // clears both, and finds no file
        ApplyOldSettings(game, c.old);
        // An empty string leaves the key out of the store altogether, which differs from storing
        // an empty value.
        ApplyStoredSettings(game, Store(c.stored.empty() ? "" : "<key>Fullscreen</key>" + c.stored));
        EXPECT_EQ(game.hasFullscreenSetting, c.hasSetting);
        EXPECT_EQ(game.prefsFullscreen, c.fullscreen);
    }
}

TEST_F(Settings, TheStoreReplacesSingleValuesAndAddsUpTheRest)
{
    Gameworld& game = NewGame();
    std::string scores = "HIGHSCORES";
    // HIGHSCORES takes a hundred pairs, so the text is padded up to that. The padding scores 0 and
    // never enters a table, which is why the merged rows below end in "Nobody" and not in "x".
    for (int i = 0; i < 100; ++i)
        scores += i == 0 ? " _old 500" : i == 1 ? " _tieOld 400" : " _x 0";
    ApplyOldSettings(game, "DIFFICULTY 2 SOUNDVOLUME 5 STAGESELECT 4 LOCKER Y N N N N N N N N N N N N N "
                           "CONTROLS 1 2 3 4 5 6 7 8 9 10 11 12 " + scores);
    // The order of these two calls matters: the store comes second and overrides. Its zeros under
    // Unlockables do not lock anything again, so unlock 0 from the older text stays open beside
    // the store's unlock 5.
    ApplyStoredSettings(game, Store("<key>Difficulty</key>" + Int(3) + "<key>Stage Select</key>" + Int(1) +
                                    "<key>Unlockables</key>" + Ints({0, 0, 0, 0, 0, 1}) +
                                    "<key>Controls</key>" + Ints({119, 115, 97, 100, 105}) +
                                    "<key>High Scores</key><array>" +
                                    ScoreList({{"new", 450}, {"tieNew", 400}, {"low", 10}}) + "</array>"));

    EXPECT_EQ(game.gameDifficultyLevel, 3);
    EXPECT_EQ(game.soundVolume, 5); // the store did not hold it
    EXPECT_EQ(game.stageSelect, 1);
    EXPECT_TRUE(game.Unlocker.GetUnlockStatus(0));
    EXPECT_TRUE(game.Unlocker.GetUnlockStatus(5));
    EXPECT_FALSE(game.Unlocker.GetUnlockStatus(1));
    // The five stored bindings replace the older file's; the rest stay.
    const int keys[kNumControls] = {119, 115, 97, 100, 105, 6, 7, 8, 9, 10, 11, 12};
    for (int i = 0; i < kNumControls; ++i)
        EXPECT_EQ(game.GameControls.GetNumericalKey(i), keys[i]) << i;
    // The ten best of both; of equal scores the later one goes above.
    std::vector<Row> merged = {{"old", 500}, {"new", 450}, {"tieNew", 400}, {"tieOld", 400}, {"low", 10}};
    // Five real rows, and the rest as an untouched table has them.
    merged.resize(10, Row("Nobody", 0));
    EXPECT_EQ(Rows(game.highScoreLists[0]), merged);
}

TEST_F(Settings, ArraysAreReadAsFarAsTheyGoAndNoFurther)
{
    std::vector<int> many(10000, 1);
    // Sixteen bytes is one more than a name can hold; substr(1) below makes the longest name that
    // still fits.
    std::string longName(16, 'n');
    // Position in this array picks the table. Entry 0 is normal list 0, entry 1 is an integer
    // where survival list 0 should be, entry 2 is normal list 1, and entry 3, with rows of the
    // wrong shape, is survival list 1.
    std::string tables = "<array>" + ScoreList({{"a", 10}}) + "<integer>3</integer>" +
                         ScoreList({{"b", 20},
                                    {longName, 30},
                                    {longName.substr(1), 40},
                                    {"\xC3(", 50},
                                    {"Zo\xC3\xAB", 60}}) +
                         "<array><array><integer>70</integer><string>swapped</string></array>"
                         "<array><string>short</string></array><string>flat</string>"
                         "<array><string>c</string><string>80</string></array>"
                         "<array><string>d</string><integer>90</integer><integer>1</integer></array></array>";
    // Entries 4 to 11 have eleven rows each, so both limits are passed: ten rows in a table and
    // ten tables in all.
    for (int t = 4; t < 12; ++t)
        tables += ScoreList(std::vector<Row>(11, Row("t" + std::to_string(t), t)));
    tables += "</array>";

    Gameworld& game = NewGame();
    // Four bindings, one for each outcome: a valid key is bound, a string unbinds, and SDLK_LAST
    // and -1 are out of range and leave the defaults a and d.
    ApplyStoredSettings(game, Store("<key>Unlockables</key>" + Ints(many) + "<key>Controls</key><array>" +
                                    Int(SDLK_UP) + "<string>x</string>" + Int(SDLK_LAST) + Int(-1) +
                                    "</array><key>High Scores</key>" + tables));

    for (int i = 0; i < kNumUnlocks; ++i)
        EXPECT_TRUE(game.Unlocker.GetUnlockStatus(i));
    EXPECT_EQ(game.GameControls.GetNumericalKey(0), SDLK_UP);
    EXPECT_EQ(game.GameControls.GetNumericalKey(1), 0); // unreadable: unbound
    EXPECT_EQ(game.GameControls.GetNumericalKey(2), SDLK_a);
    EXPECT_EQ(game.GameControls.GetNumericalKey(3), SDLK_d);

    EXPECT_EQ(Rows(game.highScoreLists[0])[0], Row("a", 10));
    EXPECT_EQ(Rows(game.survivalHighScoreLists[0]), Nobodies()); // not a list
    // Names that do not fit, or are not text, become "".
    std::vector<Row> second = {{"Zo\xC3\xAB", 60}, {"", 50}, {longName.substr(1), 40}, {"", 30}, {"b", 20}};
    // The sixteen-byte name is dropped entirely, not cut to fifteen as the older reader does, and
    // its score 30 still counts. The broken UTF-8 name with 50 fares the same.
    second.resize(10, Row("Nobody", 0));
    EXPECT_EQ(Rows(game.highScoreLists[1]), second);
    // Entries of the wrong shape take "" and 0, which never enter; a
    // third element is not looked at.
    std::vector<Row> third = {{"d", 90}};
    // Of the five entries only "d" has a text followed by an integer. The others end up with score
    // 0, even "c", whose 80 is a string.
    third.resize(10, Row("Nobody", 0));
    EXPECT_EQ(Rows(game.survivalHighScoreLists[1]), third);
    // Ten rows of ten lists, no more.
    for (int t = 4; t < 10; ++t) {
        // Eleven equal rows went in and ten must remain, for t from 4 to 9; entries 10 and 11 have
        // no table to go to.
        std::vector<Row> rows(10, Row("t" + std::to_string(t), t));
        EXPECT_EQ(Rows(t % 2 ? game.survivalHighScoreLists[t / 2] : game.highScoreLists[t / 2]), rows) << t;
    }
}

TEST_F(Settings, TheOlderFileIsReadOnceAndTheFirstSaveReplacesIt)
{
    std::string scores = "HIGHSCORES _ann 900 _bob 800";
    // Starts at 2 because ann and bob are the first two of the hundred pairs.
    for (int i = 2; i < 100; ++i)
        scores += " _x 0";
    scratch.Write("DIFFICULTY 0 MUSICVOLUME 2 LOCKER Y Y N N N N N N N N N N N N " + scores + "\n");

    Gameworld& first = Restart();
    EXPECT_EQ(first.gameDifficultyLevel, 0);
    EXPECT_EQ(first.musicVolume, 2);
    EXPECT_TRUE(first.Unlocker.GetUnlockStatus(kUnlockExcessive));
    EXPECT_EQ(Rows(first.highScoreLists[0])[1], Row("bob", 800));
    first.highScoreLists[0].InsertHighScore("cid", 850);
    // Names are only names, even ones that look like the older keywords.
    first.survivalHighScoreLists[0].InsertHighScore(" LOCKER N N Y ", 1);
    first.SaveSettings();
    // The first save puts a property list where the keyword text was, so the next start has no
    // older text to merge.
    EXPECT_TRUE(PreferencesStore::IsPropertyList(scratch.Read()));

    // Two rounds, each with a save. If the older scores were still merged in on every start, ann
    // and bob would show up twice from the first round on.
    for (int start = 0; start < 2; ++start) {
        Gameworld& again = Restart();
        EXPECT_EQ(again.gameDifficultyLevel, 0);
        EXPECT_EQ(again.musicVolume, 2);
        EXPECT_TRUE(again.Unlocker.GetUnlockStatus(kUnlockExcessive));
        // The older file left this one shut, and the keyword inside the saved player name must not
        // open it.
        EXPECT_FALSE(again.Unlocker.GetUnlockStatus(kUnlockVaskLab));
        std::vector<Row> rows = {{"ann", 900}, {"cid", 850}, {"bob", 800}};
        rows.resize(10, Row("Nobody", 0));
        EXPECT_EQ(Rows(again.highScoreLists[0]), rows); // once each, never again
        again.SaveSettings();
    }
}

TEST_F(Settings, ASaveKeepsWhatOthersStoredInTheFile)
{
    // "Window Origin" is a key the game does not use; it stands for what another program put into
    // the same dictionary.
    scratch.Write(kHead + std::string("<key>Window Origin</key><array><integer>10</integer></array>"
                                      "<key>Difficulty</key><integer>2</integer>") +
                  kTail);
    Gameworld& game = Restart();
    EXPECT_EQ(game.gameDifficultyLevel, 2);
    game.gameDifficultyLevel = 0;
    game.SaveSettings();
    PreferencesStore store = PreferencesStore::Read(scratch.Read());
    int value = -1;
    // The foreign array survives the save with its element intact, while the game's own key beside
    // it is replaced.
    EXPECT_EQ(store.Get("Window Origin").At(0).ReadInt(&value), kPreferenceRead);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(store.Get("Difficulty").ReadInt(&value), kPreferenceRead);
    EXPECT_EQ(value, 0);
}

TEST_F(Settings, AMissingFolderIsMadeAtTheFirstSave)
{
    // Two levels are missing, so making just the last folder would not be enough.
    std::string deeper = scratch.Root() + "/not/yet";
    // Set before Restart, so that loading and saving both look in the new place.
    setenv("XDG_CONFIG_HOME", deeper.c_str(), 1);
    Gameworld& game = Restart();
    game.largeCrossHair = 1;
    testing::internal::CaptureStderr();
    game.SaveSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Restart().largeCrossHair, 1);
}

TEST_F(Settings, AFolderThatCannotTakeTheFileStopsNothing)
{
    scratch.Write(kHead + std::string("<key>Difficulty</key><integer>3</integer>") + kTail);
    chmod(scratch.Path().c_str(), 0644);
    // The file itself stays writable and only its folder refuses new entries. A save therefore has
    // to fail as a whole and may not fall back to writing into the existing file.
    chmod(scratch.Folder().c_str(), 0555);
    std::string before = scratch.Read();

    // Permission bits do not hold root back, so the game runs without privileges here. The verdict
    // comes back as a single bool, which is why the checks inside are plain conditions.
    EXPECT_TRUE(RunUnprivileged([this] {
        Gameworld& game = Restart();
        if (game.gameDifficultyLevel != 3)
            return false;
        game.gameDifficultyLevel = 0;
        testing::internal::CaptureStderr();
        game.SaveSettings();
        game.SaveSettings();
        std::string said = testing::internal::GetCapturedStderr();
        // One line a save, and the game goes on with what it has.
        return said.rfind("Settings not saved: ", 0) == 0 && std::count(said.begin(), said.end(), '\n') == 2 &&
               game.gameDifficultyLevel == 0;
    }));
    EXPECT_EQ(scratch.Read(), before);
}

TEST_F(Settings, AFileThatCannotBeReadIsNotWrittenOver)
{
    scratch.Write(kHead + std::string("<key>Difficulty</key><integer>3</integer>") + kTail);
    chmod(scratch.Path().c_str(), 0);
    std::string before = scratch.Read();

    EXPECT_TRUE(RunUnprivileged([this] {
        // Loading and saving are captured separately, because each has to report its own failure
        // in one line.
        testing::internal::CaptureStderr();
        Gameworld& game = Restart();
        std::string loading = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        game.SaveSettings();
        std::string saving = testing::internal::GetCapturedStderr();
        // Difficulty 1 is the default, so the stored 3 was not seen. A save that went ahead now
        // would put defaults over settings that are still in the file.
        return game.gameDifficultyLevel == 1 && loading.rfind("Could not read the settings: ", 0) == 0 &&
               std::count(loading.begin(), loading.end(), '\n') == 1 &&
               saving.rfind("Settings not saved: ", 0) == 0 && std::count(saving.begin(), saving.end(), '\n') == 1;
    }));
    EXPECT_EQ(scratch.Read(), before);
}

// The file as the game writes it with the known rows.
class SettingsWithRows : public WithSettings {
protected:
    // Returns the exact bytes of a real save, which the tests below re-encode or enlarge instead
    // of building a file by hand.
    std::string SavedWithKnownRows()
    {
        Gameworld& game = NewGame();
        for (const Row& row : KnownRows())
            game.highScoreLists[0].InsertHighScore(row.first.c_str(), row.second);
        game.SaveSettings();
        return scratch.Read();
    }
};

TEST_F(SettingsWithRows, PropertyListsOtherToolsWriteAreRead)
{
    const std::string saved = SavedWithKnownRows();
    // Cuts right behind the first "<dict>", the top one; 6 is the length of that tag. The last
    // case inserts its comment at this point.
    const std::string body = saved.substr(saved.find("<dict>") + 6);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The same content in five outer forms. In the last one the tags sit inside a comment, so a
    // reader that counted them in the raw text would see five thousand nested arrays and refuse
    // the file.
    const Case cases[] = {
        {"with a byte-order mark", "\xEF\xBB\xBF" + saved},
        {"in UTF-16, little-endian with a mark", Utf16(saved, false, true)},
        {"in UTF-16, big-endian without one", Utf16(saved, true, false)},
        {"in the binary format", Binary(saved)},
        {"with 5,000 tags in a comment",
         saved.substr(0, saved.find("<dict>") + 6) + "<!--" + Repeat("<array", 5000) + "-->" + body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scratch.Write(c.bytes);
        EXPECT_EQ(Rows(Restart().highScoreLists[0]), KnownRows());
        // The save after loading must be silent: a message here would mean the file was taken for
        // unreadable and set aside, although its rows had been loaded.
        testing::internal::CaptureStderr();
        game->SaveSettings();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The store is the only entry left, so neither a kept copy nor a temporary file stays
        // behind.
        EXPECT_EQ(Entries(scratch.Folder()), std::vector<std::string>{"org.quorvath.Quorvath.plist"});
        EXPECT_EQ(Rows(Restart().highScoreLists[0]), KnownRows());
    }
}

TEST_F(SettingsWithRows, AFileTooLargeToReadIsKeptBesideTheNewOne)
{
    const std::string saved = SavedWithKnownRows();
    // Read, it would be these rows; it is far past the size we read.
    const std::string large = saved + "<!--" + std::string(17 * 1024 * 1024, 'x') + "-->";
    const std::string earlier = "an earlier copy, kept as it is";
    // Takes the first name a kept copy would use, so the save has to move on to ".unreadable.1"
    // and leave this one untouched.
    std::ofstream(scratch.Path() + ".unreadable") << earlier;
    scratch.Write(large);

    Gameworld& game = Restart();
    EXPECT_EQ(Rows(game.highScoreLists[0]), Nobodies());
    testing::internal::CaptureStderr();
    // The first save sets the large file aside and names the copy in one line. The second finds an
    // ordinary store and says nothing, hence a count of 1 for both.
    game.SaveSettings();
    game.SaveSettings();
    std::string said = testing::internal::GetCapturedStderr();

    const std::string kept = scratch.Path() + ".unreadable.1";
    // The kept copy is compared byte for byte: what could not be read must not be shortened or
    // changed either.
    EXPECT_EQ(FileBytes(kept), large);
    EXPECT_EQ(FileBytes(scratch.Path() + ".unreadable"), earlier);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(kept), std::string::npos) << said;
    EXPECT_TRUE(PreferencesStore::IsPropertyList(scratch.Read()));
}

TEST_F(Settings, ALinkedStoreIsSavedThroughTheLink)
{
    std::filesystem::create_directories(scratch.Folder());
    std::filesystem::create_directories(scratch.Root() + "/dotfiles");
    const std::string target = scratch.Root() + "/dotfiles/quorvath.plist";
    std::ofstream(target) << kHead << "<key>Difficulty</key><integer>2</integer>" << kTail;
    // An explicit mode, so that the check at the end shows the save carried it over and did not
    // fall back on the mode of a new file.
    chmod(target.c_str(), 0640);
    // The link is relative, so its target is found from the folder that holds the link and not
    // from the working directory.
    std::filesystem::create_symlink("../dotfiles/quorvath.plist", scratch.Path());

    Gameworld& game = Restart();
    EXPECT_EQ(game.gameDifficultyLevel, 2);
    game.gameDifficultyLevel = 3;
    testing::internal::CaptureStderr();
    game.SaveSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // Renaming a new file over the link's own path would leave a plain file here and the old
    // content at the target. The link must remain and the target must hold the new value.
    EXPECT_TRUE(std::filesystem::is_symlink(scratch.Path()));
    int difficulty = -1;
    EXPECT_EQ(PreferencesStore::Read(FileBytes(target)).Get("Difficulty").ReadInt(&difficulty), kPreferenceRead);
    EXPECT_EQ(difficulty, 3);
    EXPECT_EQ(ModeOf(target), 0640);
    // Both folders are checked, since a temporary file could be left beside the link as well as
    // beside the target.
    EXPECT_EQ(Entries(scratch.Root() + "/dotfiles"), std::vector<std::string>{"quorvath.plist"});
    EXPECT_EQ(Entries(scratch.Folder()), std::vector<std::string>{"org.quorvath.Quorvath.plist"});
}

TEST_F(Settings, AReadOnlyStoreIsNeverReplaced)
{
    scratch.Write(kHead + std::string("<key>Difficulty</key><integer>2</integer>") + kTail);
    // Only the file is read-only and its folder still accepts new entries, so replacing it by a
    // rename would succeed. The save has to look at the file's own mode and refuse.
    chmod(scratch.Path().c_str(), 0444);
    const std::string before = scratch.Read();

    Gameworld& game = Restart();
    EXPECT_EQ(game.gameDifficultyLevel, 2);
    game.gameDifficultyLevel = 3;
    testing::internal::CaptureStderr();
    game.SaveSettings();
    game.SaveSettings();
    std::string said = testing::internal::GetCapturedStderr();
    // Each of the two saves reports the same line again, and nothing else is printed.
    EXPECT_EQ(said, Repeat("Settings not saved: " + scratch.Path() + " is read-only\n", 2));
    EXPECT_EQ(scratch.Read(), before);
    // A refused save does not roll the game back; the new difficulty lasts as long as the game
    // runs.
    EXPECT_EQ(game.gameDifficultyLevel, 3);
    EXPECT_EQ(Entries(scratch.Folder()), std::vector<std::string>{"org.quorvath.Quorvath.plist"});
}

} // namespace
