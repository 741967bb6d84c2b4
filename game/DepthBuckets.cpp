#include "game/Gameworld.h"

#include <algorithm>

// The depth buckets stand in for a sort: enemies further up the screen get
// smaller slots and are drawn first. A full set of buckets leaves the
// enemy undrawn for this frame.
void Gameworld::FileForDrawing(Enemy* enemy)
{
    const int slots = kMaxDisplayEnemies;
    double depth = (enemy->GetPosition().y + 5.0) * 500.0;
    // Clamped as a double, so no position can overflow the conversion.
    int slot;
    if (!(depth > 0.0))
        slot = slots - 1;
    else if (depth >= slots)
        slot = 0;
    else
        slot = std::min(slots - static_cast<int>(depth), slots - 1);

    for (int probe = 0; probe < slots; ++probe) {
        if (!displayEnemies[slot]) {
            displayEnemies[slot] = enemy;
            return;
        }
        slot = (slot + 1) % slots;
    }
}
