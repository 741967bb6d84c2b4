#include "frontend/settings/PlistForms.h"
#include "frontend/settings/StoreFormat.h"
#include "frontend/settings/Utf8Text.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
const char kTail[] = "</dict>\n</plist>\n";

std::string Plist(const std::string& body) { return kHead + body + kTail; }

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

void BigEndian(std::string* bytes, uint64_t value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        *bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A binary property list of arrays: object i holds the references listed
// for it (objects without any are the integer 1), object 0 at the top.
std::string BinaryArrays(const std::vector<std::vector<uint32_t>>& references)
{
    std::string bytes = "bplist00";
    std::vector<uint64_t> offsets;
    for (const std::vector<uint32_t>& refs : references) {
        offsets.push_back(bytes.size());
        if (refs.empty()) {
            bytes += "\x10\x01";
            continue;
        }
        bytes += static_cast<char>(0xAF);
        bytes += "\x12"; // the count, as a four-byte integer
        BigEndian(&bytes, refs.size(), 4);
        for (uint32_t ref : refs)
            BigEndian(&bytes, ref, 4);
    }
    uint64_t table = bytes.size();
    for (uint64_t offset : offsets)
        BigEndian(&bytes, offset, 4);
    bytes += std::string(6, '\0') + "\x04\x04";
    BigEndian(&bytes, references.size(), 8);
    BigEndian(&bytes, 0, 8);
    BigEndian(&bytes, table, 8);
    return bytes;
}

// n arrays, each holding the next (twice when doubled), then an integer.
std::string BinaryChain(uint32_t n, bool doubled)
{
    std::vector<std::vector<uint32_t>> references(n + 1);
    for (uint32_t i = 0; i < n; ++i)
        references[i] = doubled ? std::vector<uint32_t>{i + 1, i + 1} : std::vector<uint32_t>{i + 1};
    return BinaryArrays(references);
}

std::string StringAt(const PreferenceValue& value)
{
    const char* text = nullptr;
    std::size_t length = 0;
    if (value.ReadString(&text, &length) != kPreferenceRead)
        return "<not a string>";
    return std::string(text, length);
}

TEST(PreferencesStore, ValuesSurviveTheTripThroughText)
{
    PreferencesStore store;
    store.SetInt("Small", INT_MIN);
    store.SetInt("Large", INT_MAX);
    store.SetInt("Small", -7); // replaces, never doubles
    PreferenceArray rows;
    for (int row = 0; row < 3; ++row) {
        PreferenceArray entry;
        entry.AddString(row == 1 ? "<&\"'>" : "Zoë");
        entry.AddInt(row * 100);
        rows.AddArray(std::move(entry));
    }
    store.SetArray("Rows", std::move(rows));

    PreferencesStore back = PreferencesStore::Read(store.ToXml());
    EXPECT_EQ(back.Count(), 3);
    int value = 0;
    ASSERT_EQ(back.Get("Small").ReadInt(&value), kPreferenceRead);
    EXPECT_EQ(value, -7);
    ASSERT_EQ(back.Get("Large").ReadInt(&value), kPreferenceRead);
    EXPECT_EQ(value, INT_MAX);
    PreferenceValue list = back.Get("Rows");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(StringAt(list.At(0).At(0)), "Zoë");
    EXPECT_EQ(StringAt(list.At(1).At(0)), "<&\"'>");
    ASSERT_EQ(list.At(2).At(1).ReadInt(&value), kPreferenceRead);
    EXPECT_EQ(value, 200);
    EXPECT_FALSE(list.At(3).IsPresent());
    EXPECT_FALSE(list.At(-1).IsPresent());

    // Copies are separate stores.
    PreferencesStore copy = back;
    copy.SetInt("Large", 1);
    ASSERT_EQ(back.Get("Large").ReadInt(&value), kPreferenceRead);
    EXPECT_EQ(value, INT_MAX);
}

TEST(PreferencesStore, KeysOfOthersAreKeptWhenOursAreRewritten)
{
    PreferencesStore store = PreferencesStore::Read(Plist(
        "<key>Window</key><dict><key>x</key><real>1.5</real></dict>\n"
        "<key>Difficulty</key><integer>0</integer>\n"
        "<key>When</key><date>2020-01-01T00:00:00Z</date>\n"));
    store.SetInt("Difficulty", 3);
    std::string text = store.ToXml();
    EXPECT_NE(text.find("<real>1.5"), std::string::npos) << text;
    EXPECT_NE(text.find("<date>2020-01-01T00:00:00Z</date>"), std::string::npos) << text;
    int value = 0;
    ASSERT_EQ(PreferencesStore::Read(text).Get("Difficulty").ReadInt(&value), kPreferenceRead);
    EXPECT_EQ(value, 3);
}

TEST(PreferencesStore, LookupsTellAbsentFromUnreadable)
{
    struct Case {
        const char* value; // stored under "Key"; nullptr stores nothing
        int outcome;
        int number;
    };
    const Case cases[] = {
        {"<integer>42</integer>", kPreferenceRead, 42},
        {"<integer>-2147483648</integer>", kPreferenceRead, INT_MIN},
        {"<integer>2147483648</integer>", kPreferenceUnreadable, 0},
        {"<integer>-2147483649</integer>", kPreferenceUnreadable, 0},
        {"<integer>9223372036854775807</integer>", kPreferenceUnreadable, 0},
        {"<string>42</string>", kPreferenceUnreadable, 0},
        {"<real>2.0</real>", kPreferenceUnreadable, 0},
        {"<true/>", kPreferenceUnreadable, 0},
        {"<array><integer>1</integer></array>", kPreferenceUnreadable, 0},
        {"<dict/>", kPreferenceUnreadable, 0},
        {"<data>AAAA</data>", kPreferenceUnreadable, 0},
        {nullptr, kPreferenceAbsent, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        std::string body = c.value ? std::string("<key>Key</key>") + c.value : std::string();
        PreferencesStore store = PreferencesStore::Read(Plist(body));
        int number = -12345;
        EXPECT_EQ(store.Get("Key").ReadInt(&number), c.outcome);
        EXPECT_EQ(number, c.outcome == kPreferenceRead ? c.number : -12345);
    }
    // A string asked of an integer is unreadable too, and arrays count
    // nothing when they are not arrays.
    PreferencesStore store = PreferencesStore::Read(Plist("<key>Key</key><integer>1</integer>"));
    const char* text;
    std::size_t length;
    EXPECT_EQ(store.Get("Key").ReadString(&text, &length), kPreferenceUnreadable);
    EXPECT_EQ(store.Get("Key").Count(), 0);
    EXPECT_FALSE(store.Get("Key").At(0).IsPresent());
}

TEST(PreferencesStore, TextThatIsNotADictionaryHoldsNoKeys)
{
    const std::string cases[] = {
        "",
        "DIFFICULTY 3 FULLSCREEN 0",
        std::string("\0\1\2\3bplist00", 12),
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Difficulty</key><integer>3</inte",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>3</integer></array></plist>",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><integer>3</integer></plist>",
        Plist("<key>Key</key><string>a&#0;b</string>"),
        // Far deeper than any file of ours; the library would run out of
        // stack on it, in either form, and with quotes that hide a '/>'.
        Plist("<key>Key</key>" + Repeated("<array>", 300000)),
        Plist("<key>Key</key>" + Repeated("<array a=\"/>\">", 300000)),
        Plist("<key>Key</key>" + Repeated("<array a='/'>", 300000)),
        BinaryChain(300000, false),
        // Sixty arrays, each holding the next twice: a tree of 2^60 nodes.
        BinaryChain(60, true),
        // An array that holds itself, and one that points past the file.
        BinaryArrays({{0}}),
        BinaryArrays({{7}}),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(PreferencesStore::IsPropertyList(text));
        PreferencesStore store = PreferencesStore::Read(text);
        EXPECT_EQ(store.Count(), 0);
        // And it can be written as a fresh store.
        store.SetInt("Difficulty", 2);
        EXPECT_EQ(PreferencesStore::Read(store.ToXml()).Count(), 1);
    }
    EXPECT_TRUE(PreferencesStore::IsPropertyList(Plist("")));
    // Nesting within reason is read.
    std::string deep = Plist("<key>Key</key>" + Repeated("<array>", 200) + "<integer>1</integer>" +
                             Repeated("</array>", 200));
    EXPECT_EQ(PreferencesStore::Read(deep).Get("Key").Count(), 1);
    // Structure is what counts: tags in comments, CDATA and declarations
    // nest nothing.
    std::string unnested = "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY e \"<array>\">]>" +
                           Plist("<!--" + Repeated("<array", 5000) + "--><key>Key</key><array><string><![CDATA[" +
                                 Repeated("<dict>", 5000) + "]]></string></array>");
    EXPECT_EQ(PreferencesStore::Read(unnested).Get("Key").Count(), 1);
}

TEST(PlistForms, DepthIsTheStructuresNotTheText)
{
    const std::size_t limit = 512;
    struct Case {
        std::string xml;
        std::size_t depth;
    };
    const Case cases[] = {
        {Plist(""), 2},
        {Plist("<key>a</key><array><array/><array></array></array>"), 4},
        {Plist("<!-- <array><array> --><key>a</key><string><![CDATA[<dict>]]></string>"), 3},
        {"<?xml version=\"1.0\"?><!DOCTYPE plist SYSTEM \"x\"><?pi <array>?><plist/>", 0},
        // Double quotes hide a '/>', single ones do not: as the parser reads it.
        {"<plist a=\"/>\"><dict a='/>'></dict></plist>", 1},
        {Plist(Repeated("<array>", 1000)), limit + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml.substr(0, 60));
        EXPECT_EQ(XmlDepth(c.xml, limit), c.depth);
    }

    // The chain is the library's own format: it reads a short one.
    plist_t parsed = nullptr;
    std::string chain = BinaryChain(5, false);
    plist_from_bin(chain.data(), static_cast<uint32_t>(chain.size()), &parsed);
    ASSERT_NE(parsed, nullptr);
    plist_free(parsed);
    EXPECT_EQ(BinaryDepth(chain, limit), 5u);
    EXPECT_EQ(BinaryDepth(BinaryChain(5, true), limit), 5u);
    EXPECT_EQ(BinaryDepth(BinaryChain(limit + 10, false), limit), limit + 1);
    EXPECT_EQ(BinaryDepth(BinaryChain(60, true), limit), limit + 1);
}

TEST(Utf8Text, WellFormedSequencesOnly)
{
    struct Case {
        const char* bytes;
        bool utf8;
        const char* writable;
    };
    const Case cases[] = {
        {"plain", true, "plain"},
        {"Zo\xC3\xAB", true, "Zo\xC3\xAB"},                  // two bytes
        {"\xE2\x82\xAC" "5", true, "\xE2\x82\xAC" "5"},      // three
        {"\xF0\x9F\x92\x80", true, "\xF0\x9F\x92\x80"},      // four
        {"\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},      // U+10FFFF, the last
        {"\xF4\x90\x80\x80", false, "????"},                 // past it
        {"\xC0\xAF", false, "??"},                           // overlong '/'
        {"\xE0\x80\xAF", false, "???"},                      // overlong again
        {"\xED\xA0\x80", false, "???"},                      // a surrogate
        {"ab\xC3", false, "ab?"},                            // cut short
        {"\xC3(", false, "?("},                              // broken by ASCII
        {"\xFF\xFE", false, "??"},
        {"tab\there", true, "tab?here"},                     // text, but not for XML
        {"\x7F\x01", true, "??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(IsUtf8(c.bytes, std::strlen(c.bytes)), c.utf8);
        EXPECT_EQ(WritableText(c.bytes), c.writable);
    }
}

TEST(Utf8Text, EveryNameTheGameWritesReadsBack)
{
    // Every byte alone and after a lead byte, and a few broken sequences:
    // the store takes each as a name and must read the same name back.
    std::vector<std::string> names;
    for (int b = 1; b < 256; ++b) {
        names.push_back(std::string(1, static_cast<char>(b)));
        names.push_back(std::string("\xC3") + static_cast<char>(b));
        names.push_back(std::string("\xF0\x9F") + static_cast<char>(b) + "x");
    }
    PreferenceArray list;
    for (const std::string& name : names)
        list.AddString(name.c_str());
    PreferencesStore store;
    store.SetArray("Names", std::move(list));

    PreferencesStore back = PreferencesStore::Read(store.ToXml());
    PreferenceValue read = back.Get("Names");
    ASSERT_EQ(read.Count(), static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string stored = StringAt(read.At(static_cast<int>(i)));
        EXPECT_EQ(stored, WritableText(names[i].c_str())) << "name " << i;
        EXPECT_TRUE(IsUtf8(stored.data(), stored.size()));
    }
}

} // namespace
