// The load and save of the game object: checked values into Gameworld,
// and Gameworld into the store and onto disk.

#ifndef QUORVATH_SETTINGS_LOADANDSAVE_H
#define QUORVATH_SETTINGS_LOADANDSAVE_H

#include "frontend/settings/CheckedValues.h"

#include <string>

class Gameworld;
class PreferencesStore;

// How the game's settings meet their two sources. Gameworld's
// LoadOldSettings, LoadSettings and SaveSettings run these on the settings
// file; tests run them on text and stores of their own.

// One checked value into the game. The sound service, the bindings, the
// unlocks and the tables take it at once.
void ApplySetting(Gameworld& game, const Setting& setting);

// The keyword text of older versions, as far as it can be read.
void ApplyOldSettings(Gameworld& game, const std::string& text);

// The store's keys: single values and bindings replace what is there, a
// full-screen request holds, unlocks add up and high scores merge.
void ApplyStoredSettings(Gameworld& game, const PreferencesStore& store);

// All thirteen keys from the game, each array built anew; keys the game
// does not know stay in the store.
void StoreSettings(Gameworld& game, PreferencesStore* store);

#endif
