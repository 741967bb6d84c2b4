// The store's reader on arbitrary bytes, and the promise of its writer:
// whatever the game writes back from what it read reads back the same.
#include "FuzzCheck.h"

#include "frontend/settings/StoreFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

bool Same(const std::vector<Setting>& a, const std::vector<Setting>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].index != b[i].index || a[i].value != b[i].value ||
            std::strcmp(a[i].name, b[i].name) != 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    PreferencesStore store = PreferencesStore::Read(text);
    FUZZ_CHECK(PreferencesStore::IsPropertyList(text) || store.Count() == 0);

    std::vector<Setting> read = ReadStoredSettings(store);
    FUZZ_CHECK(read.size() <= kNumSingleSettings + kStoredUnlocks + kStoredControls + 100);
    for (const Setting& setting : read)
        CheckSetting(setting);

    // Save what was read over the store, as the game does: names go
    // through the writer, every other key stays as it came.
    PreferenceArray tables;
    for (int t = 0; t < kNumStoredTables; ++t) {
        PreferenceArray rows;
        for (const Setting& setting : read) {
            if (setting.kind != kSettingHighScore || setting.index != t)
                continue;
            PreferenceArray entry;
            entry.AddString(setting.name);
            entry.AddInt(setting.value);
            rows.AddArray(std::move(entry));
        }
        tables.AddArray(std::move(rows));
    }
    store.SetArray(kKeyHighScores, std::move(tables));
    for (const Setting& setting : read)
        if (setting.kind < kNumSingleSettings)
            store.SetInt(SettingKey(setting.kind), setting.value);

    PreferencesStore back = PreferencesStore::Read(store.ToXml());
    FUZZ_CHECK(back.Count() == store.Count());
    FUZZ_CHECK(Same(ReadStoredSettings(back), ReadStoredSettings(store)));
    return 0;
}
