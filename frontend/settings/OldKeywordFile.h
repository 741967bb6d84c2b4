// The older versions' keyword file: white-space separated keywords and
// their values, read into checked settings. It is never written.

#ifndef QUORVATH_SETTINGS_OLDKEYWORDFILE_H
#define QUORVATH_SETTINGS_OLDKEYWORDFILE_H

#include "frontend/settings/CheckedValues.h"

#include <cstddef>

// Reads the settings file of older versions: keywords, each followed by
// its values, separated by white space. Hands out one checked setting at a
// time, in the order of the text, so a file of any size takes no memory
// beyond its own text.
class OldSettingsReader {
public:
    // The text must outlive the reader.
    OldSettingsReader(const char* text, std::size_t size);

    // The next setting. False once the text is used up or at the first
    // token or number that cannot be read; what came before stands.
    bool Next(Setting* setting);

private:
    bool NextToken(const char** token, std::size_t* length);
    bool NextNumber(int* value);
    bool Stop();

    const char* text;
    std::size_t size;
    std::size_t at;
    int pending; // the keyword whose values come next, or -1
    int taken;   // how many of its values were read
};

#endif
