/*
 * Tests the wave director in two ways: in played games, where Play hands a callback the world
 * frame by frame, and by direct calls to the spawn and door methods. In a played game the callback
 * runs ahead of the update, so frame 2 shows the outcome of the first update, and whatever a
 * callback changes is seen by the update that follows. Ordinary wave zombies wait in one queue per
 * door, while teleporters and the boss go straight into the enemies list. Played tests end by
 * pushing a quit event.
 */
#include "support/Play.h"

#include <cmath>
#include <vector>

namespace {

class Waves : public PlayTest {};

// Counts only what waits behind the doors; enemies already in the arena are not included.
int Queued(Gameworld& g)
{
    int total = 0;
    for (LinkedList<Enemy>& queue : g.doorEnemies)
        total += queue.getSize();
    return total;
}

// Empties the arena and the door queues alike, since zombies waiting behind an open door could
// otherwise still walk in.
void ClearEnemies(Gameworld& g)
{
    EmptyList(g.enemies);
    for (LinkedList<Enemy>& queue : g.doorEnemies)
        EmptyList(queue);
}

TEST_F(Waves, TheFirstUpdateStartsWaveOneInEveryMode)
{
    const struct {
        int mode;
        int difficulty;
        int batches;
        int perBatch;
        int newWaveSounds;
        double waveTimer;
    } cases[] = {
        {kStateNewGame, kDifficultyEasy, 2, 10, 1, 8.0 - 0.0625},
        {kStateNewGame, kDifficultyNormal, 3, 15, 1, 8.0 - 0.0625},
        {kStateNewGame, kDifficultyExcessive, 9, 45, 1, 8.0 - 0.0625},
        {kStatePractice, kDifficultyNormal, 3, 15, 1, 8.0 - 0.0625},
        {kStateSurvival, kDifficultyEasy, 1, 10, 0, 8.0 / 3.1},
        {kStateSurvival, kDifficultyExcessive, 2, 45, 0, 1.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.difficulty);
        // A fresh arena: doors left open by a game slide shut at the next.
        game = std::make_unique<Gameworld>();
        game->gameDifficultyLevel = c.difficulty;
        // The play counts run on from one case to the next, so each case compares against its own
        // starting count.
        int soundsBefore = Played(kSndNewWave);
        Play(c.mode, [&](Gameworld& g, int frame) {
            if (frame < 2)
                return;
            EXPECT_EQ(g.waveNumber, 1);
            EXPECT_TRUE(g.spawnWave);
            EXPECT_FLOAT_EQ(g.wavePosition.x, -75.0f);
            EXPECT_EQ(Played(kSndNewWave) - soundsBefore, c.newWaveSounds);
            EXPECT_NEAR(g.timeUntilNextWave, c.waveTimer, 1e-9);
            // Early waves are all ordinary zombies, waiting behind doors
            // that have just opened for them.
            EXPECT_EQ(g.enemies.getSize(), 0);
            EXPECT_EQ(Queued(g), c.batches * c.perBatch);
            for (int door = 0; door < kNumDoors; ++door) {
                int waiting = g.doorEnemies[door].getSize();
                // A batch goes behind one door as a whole, but two batches may share a door. At
                // Easy, two batches of 10 show up as 10 and 10 or as a single 20, and both divide
                // by 10.
                EXPECT_EQ(waiting % c.perBatch, 0);
                EXPECT_EQ(g.theRoom.GetDoorState(door), waiting > 0);
                if (waiting > 0) {
                    EXPECT_DOUBLE_EQ(g.doorAjarTime[door], 2.0);
                }
                for (Enemy* e : Elements(g.doorEnemies[door]))
                    EXPECT_EQ(e->GetEnemyColor(), kZombieNormal);
            }
            headless::PushQuit();
        });
    }
}

TEST_F(Waves, ADoorLetsItsQueueInAfterThreeTenthsAndShutsAfterTwoSeconds)
{
    struct Sample {
        double ajar;
        int queued;
        bool open;
    };
    // Samples are gathered while the game runs and judged afterwards, when the door's whole course
    // is known.
    std::vector<Sample> door;
    int which = -1;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        if (frame == 2) {
            g.scoreType = -1; // no more waves
            // Holds off the trickle of single zombies, which would otherwise refill the queue
            // being watched.
            g.timeUntilNextZombie = 1e9;
            for (int d = 0; d < kNumDoors && which < 0; ++d)
                if (g.doorEnemies[d].getSize() > 0)
                    which = d;
        }
        if (frame >= 2)
            door.push_back({g.doorAjarTime[which], g.doorEnemies[which].getSize(), g.theRoom.GetDoorState(which)});
        if (frame == 200)
            headless::PushQuit();
    });
    ASSERT_GE(which, 0);
    // These two flags prove that the samples reached both phases; without them the loop could pass
    // on a game that ended too early.
    bool spilled = false;
    bool shut = false;
    for (const Sample& s : door) {
        // The timer counts down from 2.0, so a value above 1.7 means that less than three tenths
        // of a second have passed since the door opened.
        if (s.ajar > 1.7) {
            EXPECT_GT(s.queued, 0);
        } else {
            EXPECT_EQ(s.queued, 0);
            spilled = true;
        }
        // Told to close at 0, it slides down for a third of a second.
        if (s.ajar > 0.0) {
            EXPECT_TRUE(s.open);
        }
        // The timer runs on below zero. Between 0 and -0.34 the door is still sliding, so its
        // state is left unchecked there.
        if (s.ajar < -0.34) {
            EXPECT_FALSE(s.open);
        }
        shut = shut || !s.open;
    }
    EXPECT_TRUE(spilled);
    EXPECT_TRUE(shut);
}

// With the arena swept clean before every update, each update advances the
// director by one wave.
TEST_F(Waves, WavesComeInGroupsOfFiveWithTheBossLastAndTheStageChangesAtSixteen)
{
    for (int mode : {kStateNewGame, kStatePractice}) {
        SCOPED_TRACE(mode);
        game->gameDifficultyLevel = kDifficultyEasy;
        game->stageSelect = kLevelWonderland;
        std::vector<int> waves;
        std::vector<int> lights;
        std::vector<int> levels;
        std::vector<int> bosses;
        int staticBefore = Played(kSndStatic);
        int newWaveBefore = Played(kSndNewWave);
        int gibsCarried = -1;
        Play(mode, [&](Gameworld& g, int frame) {
            headless::FinishSounds(); // so the doors do not take every channel
            // Frame f shows wave f - 1, so the samples from frames 2 to 17 cover waves 1 to 16.
            if (frame > 1) {
                waves.push_back(g.waveNumber);
                lights.push_back(g.theRoom.lightState);
                levels.push_back(g.theRoom.GetLevel());
                int boss = 0;
                for (Enemy* e : Elements(g.enemies))
                    boss += e->IsVask() ? 1 : 0;
                bosses.push_back(boss);
            }
            // Frame 16 still shows wave 15. The gib is laid down just before the update that
            // starts wave 16, so at frame 17 it must have moved to previousGibs if the stage
            // changed.
            if (frame == 16) {
                Gib gib;
                gib.SetGibType(kGibHead, false, false);
                g.zombieGiblets.add(gib);
            }
            if (frame == 17)
                gibsCarried = g.previousGibs.getSize();
            // Comes after the samples are taken, because the sweep also removes the boss being
            // counted. The empty arena is what lets the next update move on a wave.
            ClearEnemies(g);
            if (frame == 17)
                headless::PushQuit();
        });
        ASSERT_EQ(waves.size(), 16u);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(waves[i], i + 1);
        // The boss comes with waves 5, 10 and 15, in the dark.
        for (int wave : {5, 10, 15}) {
            EXPECT_EQ(bosses[wave - 1], 1) << wave;
            EXPECT_EQ(lights[wave - 1], kLightsFadeOut) << wave;
        }
        EXPECT_EQ(bosses[3], 0);
        EXPECT_EQ(lights[5], kLightsPulse);
        EXPECT_EQ(Played(kSndNewWave) - newWaveBefore, 4); // waves 1, 6, 11 and 16

        // Only a normal game travels to the next stage. Practice reaches wave 16 on the chosen
        // stage, with no static and no gibs carried over.
        bool moves = mode == kStateNewGame;
        EXPECT_EQ(levels[14], kLevelWonderland);
        EXPECT_EQ(levels[15], moves ? kLevelGameGrid : kLevelWonderland);
        EXPECT_EQ(Played(kSndStatic) - staticBefore, moves ? 1 : 0);
        EXPECT_EQ(gibsCarried, moves ? 1 : 0);
    }
}

TEST_F(Waves, AGroupWaitsForTheLastEnemyButNotForZombiesBehindShutDoors)
{
    std::vector<int> waves;
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        // Set again at every frame so that no trickle zombie joins in; the only enemies are those
        // placed here.
        g.timeUntilNextZombie = 1e9;
        if (frame == 2) {
            ClearEnemies(g);
            // Wave 5 closes a group, so the single zombie added below has to hold back wave 6.
            g.waveNumber = 5;
            Add(g.enemies, MakeZombie(Vector3(2.0f, 0, 0)));
        }
        if (frame == 6) {
            // The last one dies; another waits behind a shut door.
            ClearEnemies(g);
            for (int door = 0; door < kNumDoors; ++door) {
                g.theRoom.CloseDoor(door);
                // Closing alone would let the door slide for a while; setting the position as well
                // makes it fully shut at once.
                g.theRoom.doorPosition[door] = 0.0f;
            }
            Add(g.doorEnemies[7], MakeZombie(Vector3(0, 3.0f, 0)));
        }
        if (frame > 2)
            waves.push_back(g.waveNumber);
        if (frame == 8)
            headless::PushQuit();
    });
    ASSERT_EQ(waves.size(), 6u);
    // Sampling starts at frame 3, so index 2 is frame 5, with the zombie still alive, and index 4
    // is frame 7, after the update that followed the sweep at frame 6.
    EXPECT_EQ(waves[2], 5);
    EXPECT_EQ(waves[4], 6);
}

// One record serves a whole call: what a zombie's set-up does not touch, it
// keeps from the zombie made before it.
TEST_F(Waves, TheZombiesOfOneCallShareWhatTheirSetUpLeavesAlone)
{
    game->gameDifficultyLevel = kDifficultyNormal;
    game->waveNumber = 101; // twenty groups done: exploders 36 %, teleporters 24 %
    game->SpawnZombie(2, 80);

    std::vector<Enemy*> queue = Elements(game->doorEnemies[2]);
    ASSERT_FALSE(queue.empty());
    std::vector<Enemy*> made(queue.rbegin(), queue.rend()); // the queue runs newest first
    // Latches at the first exploder in order of making. Its 0.1 hit points stay in the shared
    // record, so every later zombie in this queue has them too, ordinary ones included.
    bool exploderSeen = false;
    int normalsWorth250 = 0;
    for (Enemy* e : made) {
        exploderSeen = exploderSeen || e->GetEnemyColor() == kZombieExploder;
        if (exploderSeen) {
            EXPECT_DOUBLE_EQ(e->hitPoints, 0.1);
        } else {
            EXPECT_EQ(e->hitPoints, made[0]->hitPoints);
        }
        if (e->GetEnemyColor() == kZombieNormal) {
            if (exploderSeen) {
                EXPECT_NE(e->GetPointValue(), 100);
            }
            else
                EXPECT_NE(e->GetPointValue(), 250);
            // Counts ordinary zombies that carry a value of 250, which none made before the first
            // exploder may have. At least one is needed below, or the sharing of points would go
            // unproved.
            normalsWorth250 += e->GetPointValue() == 250 ? 1 : 0;
        }
        // Door 2 is the -x side.
        EXPECT_GE(e->position.x, -3.73f);
        EXPECT_LE(e->position.x, -2.74f);
        EXPECT_GE(e->position.y, -0.51f);
        EXPECT_LE(e->position.y, 0.48f);
    }
    EXPECT_TRUE(exploderSeen);
    EXPECT_GT(normalsWorth250, 0);

    std::vector<Enemy*> teleporters = Elements(game->enemies);
    ASSERT_FALSE(teleporters.empty());
    // Teleporters skip the door queue and appear inside the arena, so only both lists together
    // account for all 80.
    EXPECT_EQ(static_cast<int>(made.size() + teleporters.size()), 80);
    for (Enemy* e : teleporters) {
        EXPECT_EQ(e->GetState(), kZombieTeleportIn);
        EXPECT_GE(e->GetPointValue(), 250);
        EXPECT_LE(std::fabs(e->position.x), 2.0f);
        EXPECT_LE(std::fabs(e->position.y), 2.0f);
    }
    // One sound serves the whole call, however many teleporters it made.
    EXPECT_EQ(Played(kSndTeleport), 1);
}

TEST_F(Waves, NoTeleportersComeWhileTheBossLiesDead)
{
    game->waveNumber = 101;
    game->vaskDead = true;
    game->SpawnZombie(0, 80);
    EXPECT_EQ(game->enemies.getSize(), 0);
    // The zombies held back are not replaced by another kind, so the queue ends up short of 80,
    // though not empty.
    EXPECT_LT(game->doorEnemies[0].getSize(), 80);
    EXPECT_GT(game->doorEnemies[0].getSize(), 0);
    EXPECT_EQ(Played(kSndTeleport), 0);
}

TEST_F(Waves, TheBossFliesInOverTheWallWithItsStageTheme)
{
    game->gameDifficultyLevel = kDifficultyNormal;
    game->waveNumber = 5;
    game->theRoom.SetLevel(kLevelDojo);
    game->SpawnDrVask(4);
    // The boss does not wait for the door to open: it is in the arena at once and the queue behind
    // door 4 stays empty.
    ASSERT_EQ(game->enemies.getSize(), 1);
    EXPECT_EQ(game->doorEnemies[4].getSize(), 0);
    Enemy* boss = Elements(game->enemies)[0];
    EXPECT_TRUE(boss->IsVask());
    // Normal counts as 1 here, so at wave 5 this is 10 x (2 + 1) + 30 = 60.
    EXPECT_DOUBLE_EQ(boss->hitPoints, 60.0); // 10 x (2 d + waves / 5) + 30
    // Door 4 is the -y side.
    EXPECT_LE(boss->position.y, -2.49f);
    EXPECT_GE(boss->position.y, -3.48f);
    EXPECT_EQ(Played(kSndDojoBoss), 1);
    // The theme is played as a sound effect, with the music paused beneath it.
    EXPECT_TRUE(headless::MusicPaused());
}

TEST_F(Waves, AnOpenDoorKeepsItsTimeAndStrayDoorNumbersAreIgnored)
{
    game->OpenDoor(3);
    EXPECT_DOUBLE_EQ(game->doorAjarTime[3], 2.0);
    // Any value other than 2.0 will do: a second opening that restarted the timer would show at
    // once, and it would also raise the count of door sounds.
    game->doorAjarTime[3] = 0.5;
    game->OpenDoor(3);
    EXPECT_DOUBLE_EQ(game->doorAjarTime[3], 0.5);
    EXPECT_EQ(Played(kSndDoorUp), 1);

    // The doors are numbered 0 to 7, so these are the nearest values on either side.
    for (int stray : {-1, 8}) {
        game->OpenDoor(stray);
        game->SpawnZombie(stray, 5);
        game->SpawnDrVask(stray);
    }
    EXPECT_EQ(Played(kSndDoorUp), 1);
    EXPECT_EQ(game->enemies.getSize(), 0);
    EXPECT_EQ(Queued(*game), 0);
}

TEST_F(Waves, TheTrickleGathersZombiesBehindShutDoorsWithoutOpeningThem)
{
    Play(kStateNewGame, [&](Gameworld& g, int frame) {
        // Checks the single spawn set off at frame 3, before the world is quieted again. Unlike a
        // wave, the trickle leaves every door shut, so its zombies stay in the queues.
        if (frame == 4) {
            EXPECT_EQ(Queued(g), 2); // difficulty + 1
            for (int door = 0; door < kNumDoors; ++door)
                EXPECT_FALSE(g.theRoom.GetDoorState(door));
            EXPECT_DOUBLE_EQ(g.timeUntilNextZombie, 0.5); // 1 / (10 x 0.1 + 1)
            headless::PushQuit();
        }
        QuietArena(g);
        if (frame == 3) {
            g.waveNumber = 10;
            // Short enough to run out in the very next update, which then spawns once and sets the
            // timer anew from wave 10.
            g.timeUntilNextZombie = 0.01;
        }
    });
}

} // namespace
