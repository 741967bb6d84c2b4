#include "support/Play.h"

#include "game/DepthBuckets.h"

#include <random>
#include <vector>

namespace {

// The probe the buckets stand for: the first free slot from the wanted
// one on, wrapping round; -1 when all are taken.
int Probe(std::vector<bool>& taken, int wanted)
{
    int slots = static_cast<int>(taken.size());
    for (int step = 0, slot = wanted; step < slots; ++step, slot = (slot + 1) % slots) {
        if (!taken[slot]) {
            taken[slot] = true;
            return slot;
        }
    }
    return -1;
}

TEST(FreeSlots, TakesTheSlotsALinearProbeWouldOnCrowdedBands)
{
    const struct {
        const char* what;
        int slots;
        int takes;
        int lowest;  // wanted slots are drawn from lowest to highest
        int highest;
        int shift;   // every other take wants this much higher
    } cases[] = {
        {"one slot", 1, 3, 0, 0, 0},
        {"everyone wants the same slot", 50, 60, 20, 20, 0},
        {"a narrow band", 5000, 6000, 2400, 2410, 0},
        {"the last slots, wrapping to the first", 64, 64, 60, 63, 0},
        {"anywhere, past full", 300, 400, 0, 299, 0},
        {"two bands that run into each other", 1000, 1200, 100, 130, 15},
    };
    for (const auto& c : cases) {
        std::mt19937 draws(c.slots + c.takes);
        std::uniform_int_distribution<int> wanted(c.lowest, c.highest);
        FreeSlots slots(c.slots);
        // A second round after Clear must start from an empty table.
        for (int round = 0; round < 2; ++round) {
            std::vector<bool> taken(c.slots, false);
            for (int take = 0; take < c.takes; ++take) {
                int want = wanted(draws) + (take % 2) * c.shift;
                ASSERT_EQ(slots.Take(want), Probe(taken, want)) << c.what << ", round " << round << ", take " << take;
            }
            slots.Clear();
        }
    }
}

class DepthBuckets : public PlayTest {};

// Through the real enemy pass: a crowd larger than the buckets, packed
// into a few bands of y (one below the floor's reach, so it wraps from the
// last slot to the first), with dying zombies in between that are never
// filed. Every bucket must hold the enemy the plain probe gives it, in the
// walk's order, and the overflow stays undrawn.
TEST_F(DepthBuckets, TheEnemyPassFilesACrowdAsThePlainProbeDoes)
{
    const float bands[] = {0.0f, 0.001f, -5.5f, -4.999f, 6.0f, 1.25f};
    const int kCrowd = Gameworld::kMaxDisplayEnemies + 700;
    AfterUpdates(
        1,
        [&](Gameworld& g) {
            StandHeroine(g, Vector3(-1.5f, -1.5f, 0.0f));
            // Teleporters stand still while they fade in, and nothing
            // touches them.
            for (int i = 0; i < kCrowd; ++i) {
                Enemy zombie = MakeZombie(Vector3(0.5f, bands[i % 6] + (i % 7) * 0.0004f, 0), kZombieTeleporter);
                if (i % 11 == 0)
                    zombie.enemyState = kZombieDying;
                g.enemies.add(zombie);
            }
        },
        [&](Gameworld& g) {
            std::vector<bool> taken(Gameworld::kMaxDisplayEnemies, false);
            std::vector<Enemy*> expected(Gameworld::kMaxDisplayEnemies, nullptr);
            int undrawn = 0;
            for (Enemy* e : Elements(g.enemies)) {
                if (e->GetState() == kZombieDying)
                    continue;
                int slot = Gameworld::kMaxDisplayEnemies - static_cast<int>((e->GetPosition().y + 5.0) * 500.0);
                slot = std::max(0, std::min(slot, Gameworld::kMaxDisplayEnemies - 1));
                slot = Probe(taken, slot);
                if (slot < 0)
                    undrawn += 1;
                else
                    expected[slot] = e;
            }
            EXPECT_GT(undrawn, 0);
            for (int slot = 0; slot < Gameworld::kMaxDisplayEnemies; ++slot)
                ASSERT_EQ(g.displayEnemies[slot], expected[slot]) << "slot " << slot;
        });
}

} // namespace
