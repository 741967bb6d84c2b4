/*
 * Puts a damaged or hostile settings file in place, then loads, saves and loads again to see that
 * the game copes. Small builders make the bytes, DamagedInputs pairs each kind of damage with the
 * outcome a save should have, and one test runs the whole table. Each case gets its own services
 * and scratch folder, and the game runs in an unprivileged child whose verdict comes back as a
 * single bool. ExpectUsable is applied after both loads, so values must be in range whatever was
 * read. The outcome is then judged from the file, the copy beside it and what was printed to
 * stderr.
 */
#include "frontend/settings/StoreFormat.h"
#include "support/SettingsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Whatever lies where the settings file should be, the game starts with
// values it can use, saves over it if it may, and starts again. The
// sanitizer build of this table is what catches a reader that strays.

namespace {

// Kept apart from the tail because the head alone, a list that opens and never closes, is itself
// one of the cases.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
const char kTail[] = "</dict>\n</plist>\n";
// The settings that hold a single number; the array settings are added by hand where they are
// needed.
const char* const kIntKeys[] = {"Difficulty",   "Fullscreen",       "Sound On",     "Sound Volume",
                                "Music On",     "Music Volume",     "Character Select", "Stage Select",
                                "Large Crosshair", "Control Scheme"};

std::string Plist(const std::string& body) { return kHead + body + kTail; }

std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string text;
    // Some cases run to megabytes, so the room is taken once instead of growing piece by piece.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Every single key holding the same value, and the arrays too.
std::string EveryKey(const std::string& value)
{
    std::string body;
    for (const char* key : kIntKeys)
        body += std::string("<key>") + key + "</key>" + value;
    return Plist(body + "<key>Unlockables</key>" + value + "<key>Controls</key>" + value +
                 "<key>High Scores</key>" + value);
}

// Puts the value at the innermost level while the arrays keep the shape the game writes: 15
// unlockables, 12 controls, and 10 tables of 10 rows. A row is a pair, so the same value stands
// for both name and score.
std::string EveryArrayElement(const std::string& value)
{
    std::string entry = "<array>" + value + value + "</array>";
    return Plist("<key>Unlockables</key><array>" + Repeat(value, 15) + "</array><key>Controls</key><array>" +
                 Repeat(value, 12) + "</array><key>High Scores</key><array>" +
                 Repeat("<array>" + Repeat(entry, 10) + "</array>", 10) + "</array>");
}

std::string Noise(std::size_t size, unsigned seed)
{
    // The standard fixes this generator's sequence for a given seed, so a failing case fails again
    // with the same bytes.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Keyword soup: the old reader's keywords and numbers in random order.
std::string Tokens(std::size_t size, unsigned seed)
{
    const char* const words[] = {"DIFFICULTY", "FULLSCREEN", "SOUNDON", "SOUNDVOLUME", "MUSICON",
                                 "MUSICVOLUME", "CHARACTERSELECT", "STAGESELECT", "CONTROLSCHEME",
                                 "CONTROLS", "LOCKER", "HIGHSCORES", "Y", "N", "_x", "7", "-1",
                                 "2147483647", "99999999999", "0", "12", "\n", "\t"};
    std::mt19937 random(seed);
    std::string text;
    // Whole words are added until the size is reached, so the result may run past it by a part of
    // a word.
    while (text.size() < size)
        text += std::string(words[random() % (sizeof words / sizeof words[0])]) + " ";
    return text;
}

// A file as the game itself writes it, with every table full.
std::string Saved()
{
    std::string tables;
    for (int t = 0; t < 10; ++t) {
        tables += "<array>";
        // Scores fall from 1000 to 991, the descending order that ExpectUsable asks for.
        for (int row = 0; row < 10; ++row)
            tables += "<array><string>name" + std::to_string(row) + "</string><integer>" +
                      std::to_string(1000 - row) + "</integer></array>";
        tables += "</array>";
    }
    std::string body;
    for (const char* key : kIntKeys)
        body += std::string("<key>") + key + "</key><integer>1</integer>";
    return Plist(body + "<key>High Scores</key><array>" + tables + "</array><key>Unlockables</key><array>" +
                 Repeat("<integer>1</integer>", 15) + "</array><key>Controls</key><array>" +
                 Repeat("<integer>119</integer>", 12) + "</array>");
}

// Rounds down, so for a text under 10,000 bytes a share of 0.9999 drops exactly one byte. In a
// saved file that byte is the new line after the closing tag, and the list itself stays whole,
// which is why that case is still read as settings.
std::string Cut(const std::string& text, double share)
{
    return text.substr(0, static_cast<std::size_t>(static_cast<double>(text.size()) * share));
}

// States what the rest of the game may rely on after loading. It asks only for ranges and
// consistent pointers, not for particular values, so it fits any input.
void ExpectUsable(Gameworld& game)
{
    const int d = game.gameDifficultyLevel;
    EXPECT_TRUE((d >= 0 && d <= 3) || d == 7) << d;
    // The difficulty is no direct index, as 7 is allowed and there are only five lists;
    // HighScoreListOf turns it into one.
    int list = HighScoreListOf(d);
    // These pointers aim into the game's own arrays and must move together with the difficulty, or
    // scores would be shown and entered in the wrong list.
    EXPECT_EQ(game.highScores, &game.highScoreLists[list]);
    EXPECT_EQ(game.survivalHighScores, &game.survivalHighScoreLists[list]);
    EXPECT_GE(game.displayHighScore, 0);
    EXPECT_LE(game.displayHighScore, 4);
    // The list on display is chosen separately from the difficulty, so its index and its two
    // pointers are checked on their own.
    EXPECT_EQ(game.displayHighScores, &game.highScoreLists[game.displayHighScore]);
    EXPECT_EQ(game.displaySurvivalHighScores, &game.survivalHighScoreLists[game.displayHighScore]);
    for (int v : {game.soundVolume, game.musicVolume}) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 11);
    }
    for (int flag : {game.soundOn, game.musicOn, game.largeCrossHair, game.controlScheme}) {
        EXPECT_TRUE(flag == 0 || flag == 1) << flag;
    }
    EXPECT_TRUE(game.playerSelect >= 0 && game.playerSelect <= 7) << game.playerSelect;
    EXPECT_TRUE(game.stageSelect >= 0 && game.stageSelect <= 5) << game.stageSelect;
    for (int i = 0; i < kNumControls; ++i) {
        int key = game.GameControls.GetNumericalKey(i);
        EXPECT_TRUE(key >= 0 && key < SDLK_LAST) << key;
    }
    for (int t = 0; t < 10; ++t) {
        // Even numbers take the normal lists and odd ones the survival lists: 6 is normal list 3,
        // and 7 is survival list 3.
        const HighScoreTable& table = t % 2 ? game.survivalHighScoreLists[t / 2] : game.highScoreLists[t / 2];
        for (int row = 0; row < HighScoreTable::kNumRows; ++row) {
            // Names are bounded in bytes, so the cases with names of 1,000 bytes must come out cut
            // or dropped.
            EXPECT_LE(std::strlen(table.GetName(row)), 15u);
            EXPECT_GE(table.GetScore(row), 0);
            // The first row has none above it to compare with. Equal scores in neighbouring rows
            // are allowed.
            if (row > 0) {
                EXPECT_LE(table.GetScore(row), table.GetScore(row - 1));
            }
        }
    }
}

// What a save does with what it finds.
enum Outcome {
    kBuiltOn, // read as settings (or nothing to keep): replaced without a word
    kKept,    // not readable as settings: kept beside the new file, one line
    kRefused, // not a file a save may replace: left alone, a line each save
};

// One row of the table: a label for messages, the action that lays the damage in the scratch
// folder, and the Outcome expected of a save.
struct Damage {
    const char* what;
    std::function<void(const ScratchConfig&)> make;
    int outcome;
};

// Takes a function and not the text, so that inputs of 10 or 20 MB are built only when their case
// runs and are not all held at once.
Damage Bytes(const char* what, std::function<std::string()> bytes, int outcome = kBuiltOn)
{
    // The builder is captured by value because the returned lambda outlives this call.
    return {what, [bytes](const ScratchConfig& scratch) { scratch.Write(bytes()); }, outcome};
}

// For bytes that cannot be read as settings, which a save must set aside and not lose.
Damage Foreign(const char* what, std::function<std::string()> bytes) { return Bytes(what, bytes, kKept); }

std::vector<Damage> DamagedInputs()
{
    // Being well formed is not enough to be built on: a list whose top level is an array is set
    // aside too, since settings are a dictionary. Wrong types or wild numbers inside a readable
    // dictionary do not make it foreign; only the values concerned have to be dropped or brought
    // into range.
    return {
        Bytes("an empty file", [] { return std::string(); }),
        Bytes("one new line", [] { return std::string("\n"); }),
        Foreign("binary noise", [] { return Noise(4096, 1); }),
        Foreign("zero bytes", [] { return std::string(1000, '\0'); }),
        Foreign("a binary property list's head", [] { return "bplist00" + Noise(200, 2); }),
        Foreign("an XML head alone", [] { return std::string(kHead); }),
        Foreign("a saved file cut at a tenth", [] { return Cut(Saved(), 0.1); }),
        Foreign("a saved file cut in half", [] { return Cut(Saved(), 0.5); }),
        Bytes("a saved file short of its last byte", [] { return Cut(Saved(), 0.9999); }),
        Bytes("a saved file with noise after it", [] { return Saved() + Noise(100, 3); }),
        Foreign("a list at the top", [] { return "<plist version=\"1.0\"><array><integer>1</integer></array></plist>"; }),
        Bytes("strings for every value", [] { return EveryKey("<string>7</string>"); }),
        Bytes("reals for every value", [] { return EveryKey("<real>1e308</real>"); }),
        Bytes("dictionaries for every value", [] { return EveryKey("<dict><key>a</key><integer>1</integer></dict>"); }),
        Bytes("negative numbers everywhere", [] { return EveryArrayElement("<integer>-2147483648</integer>") + EveryKey("<integer>-1</integer>"); }),
        Bytes("huge numbers everywhere", [] { return EveryArrayElement("<integer>99999999999999999999999</integer>"); }),
        Bytes("numbers past 32 bits", [] { return EveryKey("<integer>4294967297</integer>"); }),
        Bytes("not numbers inside integers", [] { return EveryArrayElement("<integer>-x1e5</integer>"); }),
        Bytes("arrays of 10,000 elements", [] {
            // Far more than the 15 unlockables and 12 controls, so a reader that trusted the
            // file's count would write past its arrays.
            std::string many = "<array>" + Repeat("<integer>1</integer>", 10000) + "</array>";
            return Plist("<key>Unlockables</key>" + many + "<key>Controls</key>" + many);
        }),
        Bytes("a table of 10,000 rows", [] {
            // One table with a thousand times the ten rows it can hold.
            return Plist("<key>High Scores</key><array><array>" +
                         Repeat("<array><string>a</string><integer>5</integer></array>", 10000) + "</array></array>");
        }),
        Bytes("names of 1,000 bytes in the store", [] { return EveryArrayElement("<string>" + std::string(1000, 'n') + "</string>"); }),
        Bytes("names of 1,000 bytes in the older file", [] { return "HIGHSCORES" + Repeat(" _" + std::string(1000, 'n') + " 5", 100); }),
        Bytes("names that are not UTF-8", [] { return EveryArrayElement("<string>\xC3\x28\xFF\xFE\xED\xA0\x80</string>"); }),
        Foreign("names of character references", [] { return EveryArrayElement("<string>&#1;&#xD800;&#x110000;&bogus;</string>"); }),
        Foreign("an entity that would expand", [] {
            // Expanded, b would be five copies of a, 50 letters. The expected outcome is that the
            // file counts as unreadable and is kept.
            return "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                   "<plist version=\"1.0\"><dict><key>Difficulty</key><string>&b;</string></dict></plist>";
        }),
        Foreign("arrays nested 100,000 deep", [] { return Plist("<key>High Scores</key>" + Repeat("<array>", 100000)); }),
        Foreign("dictionaries nested in the rows", [] {
            // The dictionaries are opened and never closed, so the closing array tags do not match
            // and the list is malformed.
            return Plist("<key>High Scores</key><array><array>" + Repeat("<dict><key>k</key>", 1000) + "</array></array>");
        }),
        Bytes("keys twice over", [] { return EveryKey("<integer>0</integer>") + EveryKey("<integer>3</integer>"); }),
        Foreign("10 MB of noise", [] { return Noise(10 * 1024 * 1024, 4); }),
        // The reading stops at its first word, so nothing of it was read.
        Foreign("10 MB of older keywords", [] { return Tokens(10 * 1024 * 1024, 5); }),
        Bytes("10 MB in one string", [] { return Plist("<key>Name</key><string>" + std::string(10 * 1024 * 1024, 's') + "</string>"); }),
        Bytes("older keywords with their values missing", [] { return std::string("DIFFICULTY 2 CONTROLS 1 2 3 LOCKER Y HIGHSCORES _a"); }),
        Bytes("older keywords with extreme numbers", [] {
            // Reaches both ends of the int range in single settings, controls and scores. After
            // loading, the volume must lie within 0 to 11 and no score may be negative.
            return std::string("DIFFICULTY -2147483648 SOUNDVOLUME 2147483647 STAGESELECT 2147483647 "
                               "CONTROLS -1 323 2147483647 -2147483648 0 0 0 0 0 0 0 0 HIGHSCORES _a -2147483648 _b 2147483647");
        }),
        Bytes("the older score block 30,000 times over", [] { return Repeat("HIGHSCORES" + Repeat(" _z 9", 100) + " ", 30000); }),
        Foreign("20 MB, past any settings file", [] { return Tokens(20 * 1024 * 1024, 6); }),
        Bytes("older keywords in carriage returns and tabs", [] { return std::string("\r\n\tDIFFICULTY\r\n3\r\n\tLOCKER\r\nY\r\nY"); }),
        {"a folder", [](const ScratchConfig& s) { fs::create_directories(s.Path()); }, kRefused},
        {"a pipe", [](const ScratchConfig& s) { fs::create_directories(s.Folder()); mkfifo(s.Path().c_str(), 0600); }, kRefused},
        {"a device", [](const ScratchConfig& s) { fs::create_directories(s.Folder()); fs::create_symlink("/dev/zero", s.Path()); }, kRefused},
        {"a loop of links", [](const ScratchConfig& s) { fs::create_directories(s.Folder()); fs::create_symlink(s.Path(), s.Path()); }, kRefused},
        {"a file nobody may read", [](const ScratchConfig& s) { s.Write(Saved()); chmod(s.Path().c_str(), 0); }, kRefused},
        {"a folder name taken by a file", [](const ScratchConfig& s) { std::ofstream(s.Folder()) << "DIFFICULTY 3"; }, kRefused},
    };
}

// The checks run as a user without privileges; what the case made must be
// theirs, as the user's own settings would be.
void HandOver(const std::string& root)
{
    // Only root can give files away. For anyone else the files already belong to the user who runs
    // the test.
    if (geteuid() != 0)
        return;
    // lchown changes a link itself and does not follow it. The case that links to /dev/zero
    // therefore leaves the device alone, and the link that points to itself causes no error.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        lchown(entry.path().c_str(), 65534, 65534);
}

TEST(DamagedSettingsFile, TheGameStartsWhateverLiesThere)
{
    std::vector<Damage> cases = DamagedInputs();
    // Guards against the table being emptied by mistake, which would let the loop pass without
    // testing anything.
    ASSERT_GE(cases.size(), 30u);
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // Made anew for each case, so neither the game's services nor files on disk carry over to
        // the next.
        Services services;
        ScratchConfig scratch;
        damage.make(scratch);
        // Read only where a copy is to be compared. Among the refused cases are a pipe, on which a
        // read would wait, and a device that never ends.
        const std::string before = damage.outcome == kKept ? scratch.Read() : std::string();
        const std::string kept = scratch.Path() + ".unreadable";
        // Comes after the damage is made and read, and before the child drops its rights;
        // otherwise files made by root would be refused for their owner and not for their content.
        HandOver(scratch.Root());
        // Unprivileged, so that permissions count; the checks report from
        // the child through its exit status.
        bool passed = RunUnprivileged([&] {
            // Capturing starts before the first load and ends after the second, so a complaint
            // from any load or from the save counts towards the outcome.
            testing::internal::CaptureStderr();
            std::unique_ptr<Gameworld> game = std::make_unique<Gameworld>();
            // The older keyword format is read first and the property list second, the order used
            // in both rounds.
            game->LoadOldSettings();
            game->LoadSettings();
            ExpectUsable(*game);
            game->SaveSettings();
            // The second game stands for the next start and reads what the first one saved. The
            // new object is built before the old one is destroyed, as the right side of the
            // assignment runs first.
            game = std::make_unique<Gameworld>();
            game->LoadOldSettings();
            game->LoadSettings();
            ExpectUsable(*game);
            std::string said = testing::internal::GetCapturedStderr();
            std::string text;
            std::string error;
            // True when the path now holds a file that can be read and is a property list,
            // whatever was there before.
            bool replaced = ReadSettingsFile(scratch.Path(), &text, &error) == kSettingsFileRead &&
                            PreferencesStore::IsPropertyList(text);
            bool hasCopy = fs::exists(kept);
            std::string copy = FileBytes(kept);
            bool right = false;
            switch (damage.outcome) {
            case kBuiltOn:
                // Damage inside readable settings is repaired silently: no copy and not a word on
                // stderr.
                right = replaced && !hasCopy && said.empty();
                break;
            case kKept:
                // Byte for byte, and the one line says where.
                right = replaced && copy == before && said.find(kept) != std::string::npos &&
                        std::count(said.begin(), said.end(), '\n') == 1;
                break;
            case kRefused:
                // What could not be replaced must still be there, with no copy beside it, and the
                // player must be told.
                right = !replaced && !hasCopy && !said.empty();
                break;
            }
            // The parent learns only pass or fail, so the details are printed here, where they are
            // known.
            if (!right)
                std::printf("%s: replaced %d, kept copy %d, said: %s\n", damage.what, replaced, hasCopy, said.c_str());
            // Pushes the text out now, as a child that ends without the usual stdio cleanup would
            // lose it.
            std::fflush(stdout);
            // Failures recorded by ExpectUsable stay in the child's memory, so they have to be
            // folded into the result that the parent receives.
            return !testing::Test::HasFailure() && right;
        });
        EXPECT_TRUE(passed);
    }
}

} // namespace
