#include "game/DepthBuckets.h"
#include "game/Gameworld.h"

#include <algorithm>
#include <numeric>

FreeSlots::FreeSlots(int slots) : onward(slots), left(0) { Clear(); }

void FreeSlots::Clear()
{
    std::iota(onward.begin(), onward.end(), 0);
    left = static_cast<int>(onward.size());
}

int FreeSlots::Take(int wanted)
{
    if (left == 0)
        return -1;
    int found = wanted;
    while (onward[found] != found)
        found = onward[found];
    for (int slot = wanted; slot != found;) {
        int after = onward[slot];
        onward[slot] = found;
        slot = after;
    }
    // With a single slot this points at itself again; left keeps it taken.
    onward[found] = (found + 1) % static_cast<int>(onward.size());
    left -= 1;
    return found;
}

void Gameworld::ClearDepthBuckets()
{
    std::fill(displayEnemies, displayEnemies + kMaxDisplayEnemies, nullptr);
    freeDepthSlots.Clear();
}

// The depth buckets stand in for a sort: enemies further up the screen get
// smaller slots and are drawn first, and one whose slot is taken goes into
// the next free one. A full set of buckets leaves the enemy undrawn for
// this frame.
void Gameworld::FileForDrawing(Enemy* enemy)
{
    const int slots = kMaxDisplayEnemies;
    double depth = (enemy->GetPosition().y + 5.0) * 500.0;
    // Clamped as a double, so no position can overflow the conversion.
    int wanted;
    if (!(depth > 0.0))
        wanted = slots - 1;
    else if (depth >= slots)
        wanted = 0;
    else
        wanted = std::min(slots - static_cast<int>(depth), slots - 1);

    int slot = freeDepthSlots.Take(wanted);
    if (slot >= 0)
        displayEnemies[slot] = enemy;
}
