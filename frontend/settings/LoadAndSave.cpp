// The load and save of the game object: checked values into Gameworld,
// and Gameworld into the store and onto disk.

#include "frontend/settings/LoadAndSave.h"

#include "frontend/settings/FileOnDisk.h"
#include "frontend/settings/OldKeywordFile.h"
#include "frontend/settings/StoreFormat.h"

#include "engine/SoundMgr.h"
#include "game/Gameworld.h"

#include <cstdio>
#include <utility>

namespace {

HighScoreTable* StoredTable(Gameworld& game, int table)
{
    if (table < 0 || table >= kNumStoredTables)
        return nullptr;
    return table % 2 == 0 ? &game.highScoreLists[table / 2] : &game.survivalHighScoreLists[table / 2];
}

void SelectDifficulty(Gameworld& game, int difficulty)
{
    game.gameDifficultyLevel = difficulty;
    int list = HighScoreListOf(difficulty);
    game.highScores = &game.highScoreLists[list];
    game.survivalHighScores = &game.survivalHighScoreLists[list];
    // The index of the shown lists follows its pointers, so the two never
    // disagree.
    game.displayHighScore = list;
    game.displayHighScores = game.highScores;
    game.displaySurvivalHighScores = game.survivalHighScores;
}

bool HoldsOnlySpace(const std::string& text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos; }

bool HoldsOldSettings(const std::string& text)
{
    OldSettingsReader reader(text.data(), text.size());
    Setting setting;
    return reader.Next(&setting);
}

// Reads what a save builds on into store, and tells whether the file is
// one we cannot read and must keep (why says why): neither a property
// list nor the older keyword file, too large, or not to be read. A missing
// or blank file has nothing to keep, nor has the older keyword text, which
// the first save replaces by design.
bool MustKeep(const std::string& path, PreferencesStore* store, std::string* why)
{
    std::string text;
    int read = ReadSettingsFile(path, &text, why);
    if (read != kSettingsFileRead)
        return read != kSettingsFileMissing;
    if (PreferencesStore::IsPropertyList(text)) {
        *store = PreferencesStore::Read(text);
        return false;
    }
    if (HoldsOnlySpace(text) || HoldsOldSettings(text))
        return false;
    *why = path + ": not a property list";
    return true;
}

} // namespace

void ApplySetting(Gameworld& game, const Setting& setting)
{
    const int value = setting.value;
    if (!IsUsableSetting(setting.kind, value))
        return;
    switch (setting.kind) {
    case kSettingDifficulty:
        SelectDifficulty(game, value);
        break;
    case kSettingFullscreen:
        // A request for full screen from either source holds.
        game.hasFullscreenSetting = true;
        if (value != 0)
            game.prefsFullscreen = true;
        break;
    case kSettingSoundOn:
        game.sounds->ToggleSound(value);
        game.soundOn = value;
        break;
    case kSettingSoundVolume:
        game.sounds->SetSoundVolume(value * 11);
        game.soundVolume = value;
        break;
    case kSettingMusicOn:
        game.sounds->ToggleMusic(value);
        game.musicOn = value;
        break;
    case kSettingMusicVolume:
        game.sounds->SetMusicVolume(value * 11);
        game.musicVolume = value;
        break;
    case kSettingCharacter:
        game.playerSelect = value;
        break;
    case kSettingStage:
        game.stageSelect = value;
        break;
    case kSettingLargeCrosshair:
        game.largeCrossHair = value;
        break;
    case kSettingControlScheme:
        game.controlScheme = value;
        break;
    case kSettingUnlock:
        if (value != 0)
            game.Unlocker.InitUnlock(setting.index);
        break;
    case kSettingControl:
        game.GameControls.SetKey(setting.index, static_cast<SDLKey>(value));
        break;
    case kSettingHighScore:
        if (HighScoreTable* table = StoredTable(game, setting.index))
            table->InsertHighScore(setting.name, value);
        break;
    }
}

void ApplyOldSettings(Gameworld& game, const std::string& text)
{
    OldSettingsReader reader(text.data(), text.size());
    Setting setting;
    while (reader.Next(&setting))
        ApplySetting(game, setting);
}

void ApplyStoredSettings(Gameworld& game, const PreferencesStore& store)
{
    for (const Setting& setting : ReadStoredSettings(store))
        ApplySetting(game, setting);
}

void StoreSettings(Gameworld& game, PreferencesStore* store)
{
    const int singles[kNumSingleSettings][2] = {
        {kSettingDifficulty, game.gameDifficultyLevel},
        {kSettingFullscreen, game.runningFullScreen},
        {kSettingSoundOn, game.sounds->GetToggleSound()},
        {kSettingSoundVolume, game.soundVolume},
        {kSettingMusicOn, game.sounds->GetToggleMusic()},
        {kSettingMusicVolume, game.musicVolume},
        {kSettingStage, game.stageSelect},
        {kSettingCharacter, game.playerSelect},
        {kSettingControlScheme, game.controlScheme},
        {kSettingLargeCrosshair, game.largeCrossHair},
    };
    for (const auto& single : singles)
        store->SetInt(SettingKey(single[0]), single[1]);

    PreferenceArray tables;
    for (int t = 0; t < kNumStoredTables; ++t) {
        HighScoreTable* table = StoredTable(game, t);
        PreferenceArray rows;
        for (int row = 0; row < kStoredRows; ++row) {
            PreferenceArray entry;
            entry.AddString(table->GetName(row));
            entry.AddInt(table->GetScore(row));
            rows.AddArray(std::move(entry));
        }
        tables.AddArray(std::move(rows));
    }
    store->SetArray(kKeyHighScores, std::move(tables));

    PreferenceArray unlocks;
    for (int i = 0; i < kStoredUnlocks; ++i)
        unlocks.AddInt(game.Unlocker.GetUnlockStatus(i) ? 1 : 0);
    store->SetArray(kKeyUnlockables, std::move(unlocks));

    PreferenceArray controls;
    for (int i = 0; i < kStoredControls; ++i)
        controls.AddInt(game.GameControls.GetNumericalKey(i));
    store->SetArray(kKeyControls, std::move(controls));
}

void Gameworld::LoadOldSettings()
{
    hasFullscreenSetting = false;
    prefsFullscreen = false;
    std::string path = SettingsPath();
    std::string text;
    std::string error;
    if (path.empty() || ReadSettingsFile(path, &text, &error) != kSettingsFileRead)
        return;
    // The store shares the file: once it has saved, the keyword text of an
    // older version is gone, and a property list holds no keywords.
    if (PreferencesStore::IsPropertyList(text))
        return;
    ApplyOldSettings(*this, text);
}

void Gameworld::LoadSettings()
{
    std::string path = SettingsPath();
    std::string text;
    std::string error;
    if (path.empty())
        return;
    int read = ReadSettingsFile(path, &text, &error);
    if (read == kSettingsFileUnreadable)
        std::fprintf(stderr, "Could not read the settings: %s\n", error.c_str());
    if (read == kSettingsFileRead)
        ApplyStoredSettings(*this, PreferencesStore::Read(text));
}

void Gameworld::SaveSettings()
{
    std::string path = SettingsPath();
    if (path.empty()) {
        std::fprintf(stderr, "Settings not saved: no home folder to keep them in\n");
        return;
    }
    std::string error;
    if (!MayReplaceSettingsFile(path, &error)) {
        std::fprintf(stderr, "Settings not saved: %s\n", error.c_str());
        return;
    }
    PreferencesStore store;
    std::string why;
    if (MustKeep(path, &store, &why)) {
        // What we could not read may still matter to someone: it goes
        // beside the new file, never under it.
        std::string kept;
        if (!KeepSettingsFileAside(path, &kept, &error)) {
            std::fprintf(stderr, "Settings not saved: %s\n", error.c_str());
            return;
        }
        std::fprintf(stderr, "Could not read the settings (%s); the file is kept as %s\n", why.c_str(), kept.c_str());
    }
    StoreSettings(*this, &store);
    if (!WriteSettingsFile(path, store.ToXml(), &error))
        std::fprintf(stderr, "Settings not saved: %s\n", error.c_str());
}
