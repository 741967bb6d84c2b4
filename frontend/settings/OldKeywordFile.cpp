// The older versions' keyword file: white-space separated keywords and
// their values, read into checked settings. It is never written.

#include "frontend/settings/OldKeywordFile.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

struct Keyword {
    const char* word;
    int kind;
};

// The single values take one number each (there is no keyword for the
// crosshair); the last three start a block of values.
const Keyword kKeywords[] = {
    {"DIFFICULTY", kSettingDifficulty},   {"FULLSCREEN", kSettingFullscreen},
    {"SOUNDON", kSettingSoundOn},         {"SOUNDVOLUME", kSettingSoundVolume},
    {"MUSICON", kSettingMusicOn},         {"MUSICVOLUME", kSettingMusicVolume},
    {"CHARACTERSELECT", kSettingCharacter}, {"STAGESELECT", kSettingStage},
    {"CONTROLSCHEME", kSettingControlScheme}, {"CONTROLS", kSettingControl},
    {"LOCKER", kSettingUnlock},           {"HIGHSCORES", kSettingHighScore},
};

const int kLockerTokens = 14;  // the last unlockable was never stored here
const int kScorePairs = 100;   // per list: ten normal rows, then ten survival rows

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool Is(const char* token, std::size_t length, const char* word)
{
    return length == std::strlen(word) && std::memcmp(token, word, length) == 0;
}

} // namespace

OldSettingsReader::OldSettingsReader(const char* t, std::size_t s)
    : text(t), size(t ? s : 0), at(0), pending(-1), taken(0)
{
}

bool OldSettingsReader::Stop()
{
    at = size;
    pending = -1;
    return false;
}

bool OldSettingsReader::NextToken(const char** token, std::size_t* length)
{
    while (at < size && IsSpace(text[at]))
        ++at;
    std::size_t start = at;
    while (at < size && !IsSpace(text[at]))
        ++at;
    *token = text + start;
    *length = at - start;
    return *length > 0;
}

// A whole token of decimal digits with an optional sign, within 32 bits.
bool OldSettingsReader::NextNumber(int* value)
{
    const char* token;
    std::size_t length;
    if (!NextToken(&token, &length))
        return false;
    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '+' || token[0] == '-') {
        negative = token[0] == '-';
        ++i;
    }
    if (i == length)
        return false;
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
    int64_t magnitude = 0;
    for (; i < length; ++i) {
        if (token[i] < '0' || token[i] > '9')
            return false;
        magnitude = magnitude * 10 + (token[i] - '0');
        if (magnitude > limit)
            return false;
    }
    *value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool OldSettingsReader::Next(Setting* setting)
{
    for (;;) {
        const char* token;
        std::size_t length;
        int number;

        if (pending == kSettingControl) {
            if (taken == kStoredControls) {
                pending = -1;
                continue;
            }
            if (!NextNumber(&number))
                return Stop();
            int control = taken++;
            if (IsUsableSetting(kSettingControl, number)) {
                *setting = MakeSetting(kSettingControl, control, number);
                return true;
            }
            continue;
        }

        if (pending == kSettingUnlock) {
            if (taken == kLockerTokens) {
                pending = -1;
                continue;
            }
            if (!NextToken(&token, &length))
                return Stop();
            int unlock = taken++;
            if (Is(token, length, "Y")) {
                *setting = MakeSetting(kSettingUnlock, unlock, 1);
                return true;
            }
            continue;
        }

        if (pending == kSettingHighScore) {
            if (taken == kScorePairs) {
                pending = -1;
                continue;
            }
            if (!NextToken(&token, &length) || !NextNumber(&number))
                return Stop();
            // The name is the token without its first character, whatever
            // that is; a longer one keeps what fits.
            char name[kStoredNameSize];
            std::size_t nameLength = length - 1;
            if (nameLength > static_cast<std::size_t>(kStoredNameSize - 1))
                nameLength = kStoredNameSize - 1;
            std::memcpy(name, token + 1, nameLength);
            name[nameLength] = '\0';
            *setting = MakeHighScore(taken / kStoredRows, name, number);
            ++taken;
            return true;
        }

        if (!NextToken(&token, &length))
            return Stop();
        int kind = -1;
        for (const Keyword& keyword : kKeywords)
            if (Is(token, length, keyword.word))
                kind = keyword.kind;
        if (kind < 0)
            continue; // any other token is passed over
        if (kind >= kNumSingleSettings) {
            pending = kind;
            taken = 0;
            continue;
        }
        if (!NextNumber(&number))
            return Stop();
        if (IsUsableSetting(kind, number)) {
            *setting = MakeSetting(kind, 0, number);
            return true;
        }
    }
}
