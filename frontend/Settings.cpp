#include "game/Gameworld.h"

// Placeholders until the settings store lands: nothing is read or written.
void Gameworld::LoadOldSettings() {}
void Gameworld::LoadSettings() {}
void Gameworld::SaveSettings() {}
