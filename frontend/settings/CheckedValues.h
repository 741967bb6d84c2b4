// The settings as checked values: their kinds, keys, ranges and fall-backs,
// and the store's keys read into them.

#ifndef QUORVATH_SETTINGS_CHECKEDVALUES_H
#define QUORVATH_SETTINGS_CHECKEDVALUES_H

#include <vector>

class PreferencesStore;

// The kinds of value the settings move. The first ten are single values,
// in the order the store is read.
enum SettingKind {
    kSettingDifficulty = 0,
    kSettingFullscreen = 1,
    kSettingSoundOn = 2,
    kSettingSoundVolume = 3,
    kSettingMusicOn = 4,
    kSettingMusicVolume = 5,
    kSettingCharacter = 6,
    kSettingStage = 7,
    kSettingLargeCrosshair = 8,
    kSettingControlScheme = 9,
    kSettingUnlock = 10,    // index: the unlockable to open
    kSettingControl = 11,   // index: the control; value: its key code
    kSettingHighScore = 12, // index: the table, in stored order; value: the score
};

const int kNumSingleSettings = 10;

// Ten tables in stored order: normal list 0, survival list 0, normal list
// 1, ... survival list 4.
const int kNumStoredTables = 10;
const int kStoredRows = 10;
const int kStoredUnlocks = 15;
const int kStoredControls = 12;
const int kStoredNameSize = 16; // 15 bytes of text and the zero

// One value read from either source, already checked: the readers hand
// out only what the game can take as it is.
struct Setting {
    int kind;
    int index;
    int value;
    char name[kStoredNameSize]; // high scores only
};

// The store's key of a single value.
const char* SettingKey(int kind);
extern const char kKeyUnlockables[];
extern const char kKeyControls[];
extern const char kKeyHighScores[];

// Whether the game can use a value of a kind; anything else leaves the
// current value alone.
bool IsUsableSetting(int kind, int value);
// The value of a kind that is present but cannot be read.
int SettingFallback(int kind);

Setting MakeSetting(int kind, int index, int value);
Setting MakeHighScore(int table, const char* name, int score);

// The store's keys as settings, in the order they are applied: the single
// values, "Unlockables", "Controls", "High Scores". Arrays count only as
// far as they go and never past their size.
std::vector<Setting> ReadStoredSettings(const PreferencesStore& store);

#endif
