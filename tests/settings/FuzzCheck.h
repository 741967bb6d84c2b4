#ifndef QUORVATH_FUZZCHECK_H
#define QUORVATH_FUZZCHECK_H

#include "frontend/settings/CheckedValues.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A broken promise of the readers ends the run at once, so the fuzzer
// keeps the input that did it.
#define FUZZ_CHECK(expr)                                                                    \
    do {                                                                                    \
        if (!(expr)) {                                                                      \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #expr); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

// What the game may take from either reader.
inline void CheckSetting(const Setting& s)
{
    FUZZ_CHECK(s.kind >= 0 && s.kind <= kSettingHighScore);
    FUZZ_CHECK(IsUsableSetting(s.kind, s.value));
    if (s.kind == kSettingUnlock)
        FUZZ_CHECK(s.index >= 0 && s.index < kStoredUnlocks);
    if (s.kind == kSettingControl)
        FUZZ_CHECK(s.index >= 0 && s.index < kStoredControls);
    if (s.kind == kSettingHighScore)
        FUZZ_CHECK(s.index >= 0 && s.index < kNumStoredTables);
    FUZZ_CHECK(memchr(s.name, '\0', sizeof s.name) != nullptr);
}

#endif
