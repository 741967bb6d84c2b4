// The settings as checked values: their kinds, keys, ranges and fall-backs,
// and the store's keys read into them.

#include "frontend/settings/CheckedValues.h"

#include "frontend/settings/StoreFormat.h"
#include "frontend/settings/Utf8Text.h"

#include <SDL/SDL_keysym.h>

#include <algorithm>
#include <cstring>

const char kKeyUnlockables[] = "Unlockables";
const char kKeyControls[] = "Controls";
const char kKeyHighScores[] = "High Scores";

namespace {

// Indexed directly by kind, so the order must match the first ten values of SettingKind.
const char* const kSingleKeys[kNumSingleSettings] = {
    "Difficulty", "Fullscreen",       "Sound On",     "Sound Volume",    "Music On",
    "Music Volume", "Character Select", "Stage Select", "Large Crosshair", "Control Scheme",
};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// A stored name is taken whole or not at all: one that does not fit the
// table's slot, or is not text, reads as "".
const char* StoredName(PreferenceValue value, char* buffer)
{
    // Emptied first, so each early return below hands back "".
    buffer[0] = '\0';
    const char* text = nullptr;
    std::size_t length = 0;
    if (value.ReadString(&text, &length) != kPreferenceRead)
        return buffer;
    // The length is tested first: 15 bytes pass and 16 are refused, which leaves room for the
    // closing zero. A zero inside the text would end the name early, so it is refused too.
    if (length >= static_cast<std::size_t>(kStoredNameSize) || std::memchr(text, '\0', length) ||
        !IsUtf8(text, length))
        return buffer;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return buffer;
}

int StoredInt(PreferenceValue value, int kind)
{
    int number = 0;
    // Only a failed read takes the fall-back. A number that reads well but is out of range comes
    // back as it is, for IsUsableSetting to turn down.
    return value.ReadInt(&number) == kPreferenceRead ? number : SettingFallback(kind);
}

} // namespace

const char* SettingKey(int kind) { return InRange(kind, 0, kNumSingleSettings - 1) ? kSingleKeys[kind] : ""; }

bool IsUsableSetting(int kind, int value)
{
    switch (kind) {
    case kSettingDifficulty:
        // 7 is accepted besides 0 to 3, while 4 to 6 are refused.
        return InRange(value, 0, 3) || value == 7;
    case kSettingFullscreen:
    case kSettingSoundOn:
    case kSettingMusicOn:
    case kSettingLargeCrosshair:
    case kSettingControlScheme:
    case kSettingUnlock:
        return InRange(value, 0, 1);
    case kSettingSoundVolume:
    case kSettingMusicVolume:
        return InRange(value, 0, 11);
    case kSettingCharacter:
        return InRange(value, 0, 7);
    case kSettingStage:
        return InRange(value, 0, 5);
    case kSettingControl:
        return InRange(value, 0, SDLK_LAST - 1);
    case kSettingHighScore:
        return true; // a score that does not beat the tenth row never enters
    }
    return false;
}

// Each value returned here passes IsUsableSetting for its kind, so an entry that cannot be read
// still yields a setting. Keep that true when a range changes. Kinds without a case, such as the
// character or a control, fall back to 0.
int SettingFallback(int kind)
{
    switch (kind) {
    case kSettingDifficulty:
    case kSettingFullscreen:
    case kSettingSoundOn:
    case kSettingMusicOn:
        return 1;
    case kSettingSoundVolume:
    case kSettingMusicVolume:
        return 8;
    }
    return 0;
}

Setting MakeSetting(int kind, int index, int value)
{
    Setting setting;
    setting.kind = kind;
    setting.index = index;
    setting.value = value;
    setting.name[0] = '\0';
    return setting;
}

Setting MakeHighScore(int table, const char* name, int score)
{
    Setting setting = MakeSetting(kSettingHighScore, table, score);
    // Cuts the name at 15 bytes, so a 20-byte name keeps its first 15 and the zero written below
    // stays inside the array.
    std::size_t length = strnlen(name, kStoredNameSize - 1);
    std::memcpy(setting.name, name, length);
    setting.name[length] = '\0';
    return setting;
}

std::vector<Setting> ReadStoredSettings(const PreferencesStore& store)
{
    std::vector<Setting> settings;

    for (int kind = 0; kind < kNumSingleSettings; ++kind) {
        PreferenceValue value = store.Get(SettingKey(kind));
        // An absent key adds no setting at all, whereas a key that is present but unreadable adds
        // its fall-back.
        if (!value.IsPresent())
            continue;
        int number = StoredInt(value, kind);
        if (IsUsableSetting(kind, number))
            settings.push_back(MakeSetting(kind, 0, number));
    }

    PreferenceValue unlocks = store.Get(kKeyUnlockables);
    // Stops at the shorter of the stored array and the table: 20 stored entries give 15 reads, 3
    // give 3. The position goes along as the index, so leaving out an unusable entry does not
    // shift the ones after it.
    for (int i = 0; i < std::min(unlocks.Count(), kStoredUnlocks); ++i) {
        int flag = StoredInt(unlocks.At(i), kSettingUnlock);
        if (IsUsableSetting(kSettingUnlock, flag))
            settings.push_back(MakeSetting(kSettingUnlock, i, flag));
    }

    PreferenceValue controls = store.Get(kKeyControls);
    for (int i = 0; i < std::min(controls.Count(), kStoredControls); ++i) {
        int key = StoredInt(controls.At(i), kSettingControl);
        if (IsUsableSetting(kSettingControl, key))
            settings.push_back(MakeSetting(kSettingControl, i, key));
    }

    PreferenceValue tables = store.Get(kKeyHighScores);
    // Rows are not filtered: a damaged one still becomes a setting, with "" for a bad name and 0
    // for a bad score. Only the table number is passed on, not the row, and at most 10 x 10 = 100
    // scores come out.
    for (int table = 0; table < std::min(tables.Count(), kNumStoredTables); ++table) {
        PreferenceValue rows = tables.At(table);
        for (int row = 0; row < std::min(rows.Count(), kStoredRows); ++row) {
            PreferenceValue entry = rows.At(row);
            // Scratch space for one row; MakeHighScore copies the text out before it goes out of
            // scope.
            char name[kStoredNameSize];
            settings.push_back(MakeHighScore(table, StoredName(entry.At(0), name),
                                             StoredInt(entry.At(1), kSettingHighScore)));
        }
    }
    return settings;
}
