/*
 * Plays short runs of the game and checks when the next wave comes, how many zombies and bosses it
 * brings, how long the survival timer lasts and how tough the boss is. Each test hands Play a
 * callback that rigs the Gameworld on one frame and reads the outcome on the next, with one update
 * in between. HoldArenaAt fixes the number of enemies that update sees, and Count reads what it
 * left behind. Reading has to come before the next HoldArenaAt, which empties the same lists.
 */
#include "support/Play.h"

#include <cmath>
#include <vector>

namespace {

class WavePacing : public PlayTest {
protected:
    // Nothing in play but `count` zombies standing in a ring round her, and
    // no trickle: the director sees exactly that many.
    static void HoldArenaAt(Gameworld& g, int count)
    {
        g.timeUntilNextZombie = 1e9;
        EmptyList(g.enemies);
        // The door queues are emptied along with the arena: Count adds them in, so leftovers of an
        // earlier wave would swell the next total.
        for (LinkedList<Enemy>& queue : g.doorEnemies)
            EmptyList(queue);
        // With count 0 the body never runs, so the division by count is not reached and the arena
        // stays empty.
        for (int i = 0; i < count; ++i) {
            double a = 2.0 * M_PI * i / count;
            Add(g.enemies, MakeZombie(Vector3(static_cast<float>(1.8 * std::cos(a)),
                                              static_cast<float>(1.8 * std::sin(a)), 0.0f)));
        }
    }

    // What the last update spawned: zombies and bosses, wherever they wait.
    struct Spawned {
        int zombies = 0;
        int bosses = 0;
        std::vector<int> queues;
    };
    static Spawned Count(Gameworld& g)
    {
        Spawned s;
        for (Enemy* e : Elements(g.enemies))
            (e->IsVask() ? s.bosses : s.zombies) += 1;
        for (LinkedList<Enemy>& queue : g.doorEnemies) {
            // Whatever waits in a queue is added to the zombies without asking IsVask, so the
            // totals hold as long as bosses go straight into g.enemies.
            s.zombies += queue.getSize();
            s.queues.push_back(queue.getSize());
        }
        return s;
    }
};

// Waves 2 to 4 and the boss wave come once fewer than 10 d + 5 enemies are
// left; survival waves likewise (or when their timer runs out).
TEST_F(WavePacing, ANewWaveComesOnlyBelowTenDPlusFiveEnemies)
{
    // The rows come in pairs on either side of the limit: for Hard, d is 2 and the limit 25, so 25
    // enemies hold wave 9 and 24 let wave 10 in.
    const struct {
        int mode;
        int difficulty;
        int waveBefore;
        int enemies;
        int waveAfter;
    } cases[] = {
        {kStateNewGame, kDifficultyEasy, 2, 5, 2},      {kStateNewGame, kDifficultyEasy, 2, 4, 3},
        {kStateNewGame, kDifficultyNormal, 3, 15, 3},   {kStateNewGame, kDifficultyNormal, 3, 14, 4},
        {kStateNewGame, kDifficultyInsane, 1, 35, 1},   {kStateNewGame, kDifficultyInsane, 1, 34, 2},
        {kStateNewGame, kDifficultyNormal, 4, 15, 4},   {kStateNewGame, kDifficultyNormal, 4, 14, 5},
        {kStateNewGame, kDifficultyHard, 9, 25, 9},     {kStateNewGame, kDifficultyHard, 9, 24, 10},
        {kStateNewGame, kDifficultyExcessive, 4, 75, 4}, {kStateNewGame, kDifficultyExcessive, 4, 74, 5},
        {kStatePractice, kDifficultyNormal, 2, 15, 2},  {kStatePractice, kDifficultyNormal, 2, 14, 3},
        {kStateSurvival, kDifficultyHard, 6, 25, 6},    {kStateSurvival, kDifficultyHard, 6, 24, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " d " << c.difficulty << " wave " << c.waveBefore << " with "
                                        << c.enemies);
        game->gameDifficultyLevel = c.difficulty;
        // Neither -1 can match an expected value, so a run that never reaches frame 3 fails both
        // checks.
        int waveAfter = -1;
        int bosses = -1;
        Play(c.mode, [&](Gameworld& g, int frame) {
            if (frame == 2) {
                HoldArenaAt(g, c.enemies);
                g.waveNumber = c.waveBefore;
                // Too long for the survival timer to run out in one update, which leaves the enemy
                // count alone to decide.
                g.timeUntilNextWave = 100.0;
            }
            if (frame == 3) {
                waveAfter = g.waveNumber;
                bosses = Count(g).bosses;
                headless::PushQuit();
            }
        });
        EXPECT_EQ(waveAfter, c.waveAfter);
        // A boss is due only where the wave moved on to a multiple of five, as from 9 to 10. A
        // survival row ending on such a wave would not fit this formula, since the next test
        // expects no boss there.
        EXPECT_EQ(bosses, waveAfter % 5 == 0 && waveAfter != c.waveBefore ? 1 : 0);
    }
}

// From an empty arena every update starts the next wave. Normal play brings
// d + 2 batches of 5 d + 10 zombies with every wave, the boss besides with
// the fifth; survival brings d / 5 + 1 batches.
TEST_F(WavePacing, EarlyWavesBringTheirBatchesAtEveryDifficulty)
{
    for (int mode : {kStateNewGame, kStateSurvival}) {
        for (int d : {kDifficultyEasy, kDifficultyNormal, kDifficultyHard, kDifficultyInsane, kDifficultyExcessive}) {
            SCOPED_TRACE(testing::Message() << mode << " d " << d);
            // Integer division: in survival only d = 7 reaches a second batch, 2 x 45 = 90 zombies
            // a wave, while normal play at d = 7 brings 9 x 45 = 405.
            const int batches = mode == kStateNewGame ? d + 2 : d / 5 + 1;
            const int perBatch = 5 * d + 10;
            game = std::make_unique<Gameworld>();
            game->gameDifficultyLevel = d;
            std::vector<Spawned> waves;
            Play(mode, [&](Gameworld& g, int frame) {
                if (frame > 1) {
                    EXPECT_EQ(g.waveNumber, frame - 1);
                    waves.push_back(Count(g));
                }
                // Emptied after the count, and on frame 1 too, so the next update finds nobody and
                // has to start another wave.
                HoldArenaAt(g, 0);
                if (frame == 6)
                    headless::PushQuit();
            });
            ASSERT_EQ(waves.size(), 5u);
            for (size_t wave = 1; wave <= waves.size(); ++wave) {
                const Spawned& s = waves[wave - 1];
                EXPECT_EQ(s.zombies, batches * perBatch) << "wave " << wave;
                EXPECT_EQ(s.bosses, mode == kStateNewGame && wave == 5 ? 1 : 0) << "wave " << wave;
                // A queue holds whole batches or nothing: no batch is shared out between doors.
                for (int queued : s.queues)
                    EXPECT_EQ(queued % perBatch, 0) << "wave " << wave;
            }
        }
    }
}

// Held at 10 d + 5 enemies, survival moves on only by its timer, which each
// wave sets to (8 - d) / (wave / 10 + 3) seconds, 1.3 at the highest level.
TEST_F(WavePacing, SurvivalWavesComeWhenTheirTimerRunsOut)
{
    for (int d : {kDifficultyEasy, kDifficultyNormal, kDifficultyHard, kDifficultyInsane, kDifficultyExcessive}) {
        SCOPED_TRACE(d);
        game = std::make_unique<Gameworld>();
        game->gameDifficultyLevel = d;
        std::vector<int> wave;
        std::vector<double> timer;
        Play(kStateSurvival, [&](Gameworld& g, int frame) {
            if (frame > 1) {
                wave.push_back(g.waveNumber);
                timer.push_back(g.timeUntilNextWave);
            }
            // The first wave comes into an empty arena.
            if (frame > 1)
                HoldArenaAt(g, 10 * d + 5);
            if (g.waveNumber == 4)
                headless::PushQuit();
        }, 2000);
        ASSERT_FALSE(wave.empty());
        ASSERT_EQ(wave.back(), 4);
        for (size_t i = 0; i < wave.size(); ++i) {
            // The step of the update before frame i + 2: 0.0625 s first.
            const double step = i == 0 ? 0.0625 : 0.016;
            const double before = i == 0 ? 8.0 : timer[i - 1];
            const int waveBefore = i == 0 ? 0 : wave[i - 1];
            // A timer with time left must drop by one step and keep its wave; one that passes zero
            // must bring the next. Within 1e-9 of zero rounding decides, so neither is checked.
            // From 1.3 s in steps of 0.016, 81 updates leave 0.004 and the 82nd brings the wave.
            if (before - step > 1e-9 && waveBefore > 0) {
                EXPECT_EQ(wave[i], waveBefore) << "update " << i + 1;
                EXPECT_NEAR(timer[i], before - step, 1e-9) << "update " << i + 1;
            } else if (before - step < -1e-9 || waveBefore == 0) {
                // The first update gets here through waveBefore being 0, although its timer is
                // still far from zero.
                ASSERT_EQ(wave[i], waveBefore + 1) << "update " << i + 1;
                // At d = 7 the formula would give wave 1 only 1 / 3.1, about 0.32 s, so the fixed
                // 1.3 replaces it; at d = 0 it gives 8 / 3.1, about 2.58 s.
                const double expected = d == kDifficultyExcessive ? 1.3 : (8.0 - d) / (wave[i] / 10.0 + 3.0);
                EXPECT_NEAR(timer[i], expected, 1e-9) << "wave " << wave[i];
            }
        }
    }
}

// Each boss wave's boss holds 10 (2 d + wave / 5) + 30 hit points.
TEST_F(WavePacing, TheBossIsTougherAtHigherDifficultiesAndLaterBossWaves)
{
    // The last row, for instance: 10 (2 x 7 + 30 / 5) + 30 = 230.
    const struct {
        int difficulty;
        int bossWave;
        double hitPoints;
    } cases[] = {
        {kDifficultyEasy, 5, 40.0},     {kDifficultyEasy, 15, 60.0},      {kDifficultyNormal, 10, 70.0},
        {kDifficultyHard, 5, 80.0},     {kDifficultyInsane, 20, 130.0},   {kDifficultyNormal, 50, 150.0},
        {kDifficultyExcessive, 5, 180.0}, {kDifficultyExcessive, 30, 230.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.difficulty << " wave " << c.bossWave);
        game->gameDifficultyLevel = c.difficulty;
        std::vector<double> bossHitPoints;
        Play(kStateNewGame, [&](Gameworld& g, int frame) {
            if (frame == 2) {
                HoldArenaAt(g, 0);
                // One below the boss wave with the arena empty, so the very next update moves on
                // to it.
                g.waveNumber = c.bossWave - 1;
            }
            if (frame == 3) {
                EXPECT_EQ(g.waveNumber, c.bossWave);
                for (Enemy* e : Elements(g.enemies))
                    if (e->IsVask())
                        bossHitPoints.push_back(e->hitPoints);
                headless::PushQuit();
            }
        });
        // Guards the index below, and shows that even wave 50 brings a single boss.
        ASSERT_EQ(bossHitPoints.size(), 1u);
        EXPECT_DOUBLE_EQ(bossHitPoints[0], c.hitPoints);
    }
}

} // namespace
