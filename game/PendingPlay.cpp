/*
 * An empty power-up check: it ignores both vectors and changes nothing.
 */
#include "game/Gameworld.h"

void Gameworld::CheckForPowerup(Vector3, Vector3) {} // pending
