#include "game/Gameworld.h"

// Placeholder until the menu buttons land.
void Gameworld::BuildMenus() {}
