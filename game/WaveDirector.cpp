#include "game/Gameworld.h"

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/BossSounds.h"

#include <cmath>

namespace {
const double kDoorAjarTime = 2.0;
// A door lets its queue out this long after it opened (2.0 - 0.3 s).
const double kSpillTime = 1.7;
const int kWavesPerGroup = 5;
const int kWavesPerStage = 15;

bool IsDoor(int door) { return door >= 0 && door < kNumDoors; }

// A point laid out for door 0 (the +y side), turned to the door.
Vector3 AtDoor(double x, double y, int door)
{
    double a = door * kGamePi / 4.0;
    return Vector3(static_cast<float>(x * std::cos(a) - y * std::sin(a)),
                   static_cast<float>(x * std::sin(a) + y * std::cos(a)), 0.0f);
}

template <typename T>
void MoveAll(LinkedList<T>& from, LinkedList<T>& to)
{
    from.start();
    while (from.next()) {
        to.add(*from.get());
        from.remove();
    }
}
} // namespace

// Rand(8) answers 8 once in 2^31 draws; that draw takes the last door, so
// the stream still spends one draw per choice.
int Gameworld::RandomDoor()
{
    int door = rand->Rand(kNumDoors);
    return door < kNumDoors ? door : kNumDoors - 1;
}

void Gameworld::OpenDoor(int whichDoor)
{
    // A door that is open or still closing keeps its time.
    if (!IsDoor(whichDoor) || theRoom.GetDoorState(whichDoor))
        return;
    theRoom.OpenDoor(whichDoor);
    doorAjarTime[whichDoor] = kDoorAjarTime;
}

// One record serves every zombie of the call, so what the set-ups leave
// alone carries over from one zombie to the next: they share the hit
// points drawn here, and after an exploder or a teleporter the rest keep
// its hit points or its worth. That is how the waves are tuned.
void Gameworld::SpawnZombie(int whichDoor, int numZombies)
{
    if (!IsDoor(whichDoor))
        return;
    const int d = gameDifficultyLevel;
    // Completed groups of five waves: exploders and teleporters come in as
    // the game goes on.
    const int groups = (waveNumber - 1) / kWavesPerGroup;
    Enemy zombie;
    bool teleport = false;

    for (int i = 0; i < numZombies; ++i) {
        if (rand->Rand(100) > 2 * groups - 17) {
            int color = rand->Rand(100) > 2 * groups - 5 ? kZombieNormal : kZombieExploder;
            double x = rand->Rand(40) / 40.0 - 0.5;
            double y = rand->Rand(40) / 40.0 + 2.75;
            zombie.SetEnemyType(kEnemyZombie, d);
            zombie.SetPosition(AtDoor(x, y, whichDoor));
            zombie.SetEnemyColor(color);
            doorEnemies[whichDoor].add(zombie);
        } else if (!vaskDead) {
            // Teleporters appear inside the arena, but none while the boss
            // lies dead and the next group has not begun.
            double x = rand->Rand(40) / 10.0 - 2.0;
            double y = rand->Rand(40) / 10.0 - 2.0;
            zombie.SetEnemyType(kEnemyZombie, d);
            zombie.SetPosition(Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f));
            zombie.SetEnemyColor(kZombieTeleporter);
            enemies.add(zombie);
            teleport = true;
        }
    }
    if (teleport)
        sounds->PlaySound(kSndTeleport);
}

void Gameworld::SpawnDrVask(int whichDoor)
{
    if (!IsDoor(whichDoor))
        return;
    Enemy boss;
    double x = rand->Rand(40) / 40.0 - 0.5;
    double y = rand->Rand(40) / 40.0 + 2.5;
    boss.SetEnemyType(kEnemyVask, 2 * gameDifficultyLevel + waveNumber / kWavesPerGroup);
    boss.SetPosition(AtDoor(x, y, whichDoor));
    boss.SetEnemyColor(kZombieNormal);
    // The boss flies in over the wall; it never waits behind a door.
    enemies.add(boss);
    // Its theme holds the music until it is over.
    sounds->PlaySound(BossSoundOf(theRoom.GetLevel()));
    sounds->PauseMusic();
}

void Gameworld::StartWaveBanner()
{
    spawnWave = true;
    wavePosition = Vector3(-75.0f, 110.0f, 0.0f);
    waveTime = 0.0;
}

// The banner rushes in, creeps for a second and rushes out.
void Gameworld::MoveWaveBanner(double deltaT)
{
    if (!spawnWave)
        return;
    waveTime += deltaT;
    double speed = waveTime < 0.25 || waveTime > 1.25 ? 600.0 : 10.0;
    wavePosition.x += static_cast<float>(deltaT * speed);
    if (waveTime >= 2.0)
        spawnWave = false;
}

void Gameworld::RunDoors(double deltaT)
{
    for (int door = 0; door < kNumDoors; ++door) {
        double before = doorAjarTime[door];
        doorAjarTime[door] -= deltaT;
        // The queue comes in at the front of the arena's list, reversed.
        if (before > kSpillTime && doorAjarTime[door] <= kSpillTime)
            MoveAll(doorEnemies[door], enemies);
        if (theRoom.GetDoorState(door) && doorAjarTime[door] <= 0.0)
            theRoom.CloseDoor(door);
    }
}

// Zombies waiting behind a shut door do not count.
void Gameworld::CountEnemies()
{
    numEnemies = enemies.getSize();
    for (int door = 0; door < kNumDoors; ++door)
        if (theRoom.GetDoorState(door))
            numEnemies += doorEnemies[door].getSize();
}

void Gameworld::DirectWaves()
{
    const int d = gameDifficultyLevel;
    const bool thinnedOut = numEnemies < 10 * d + 5;

    if (scoreType == kStateSurvival) {
        // Survival: a wave whenever the crowd thins or the timer runs out;
        // no boss, no stage change, no change of light.
        if (!thinnedOut && timeUntilNextWave > 0.0)
            return;
        waveNumber += 1;
        if (waveNumber == 1)
            StartWaveBanner();
        timeUntilNextWave = d == kDifficultyExcessive ? 1.3 : (8 - d) / (waveNumber / 10.0 + 3.0);
        SpawnBatches(d / 5 + 1);
        return;
    }
    if (scoreType != kStateNewGame && scoreType != kStatePractice)
        return;

    switch (waveNumber % kWavesPerGroup) {
    case 0:
        // A new group waits until everything in play is dead.
        if (numEnemies == 0)
            BeginWaveGroup();
        break;
    case 4:
        if (thinnedOut)
            BeginBossWave();
        break;
    default:
        if (thinnedOut) {
            waveNumber += 1;
            SpawnBatches(d + 2);
        }
        break;
    }
}

void Gameworld::BeginWaveGroup()
{
    waveNumber += 1;
    vaskDead = false;
    StartWaveBanner();
    sounds->PlaySound(kSndNewWave);

    // Every third group moves on to the next stage (practice stays); the
    // gore of the old stage stays on the floor in its own colours.
    if ((waveNumber - 1) % kWavesPerStage == 0 && waveNumber != 1 && scoreType != kStatePractice) {
        sounds->PlaySound(kSndStatic);
        theRoom.Staticize();
        MoveAll(zombieGiblets, previousGibs);
    }

    SpawnBatches(gameDifficultyLevel + 2);
    theRoom.SetLightState(kLightsPulse);
}

void Gameworld::BeginBossWave()
{
    waveNumber += 1;
    int door = RandomDoor();
    SpawnDrVask(door);
    vaskDead = false;
    OpenDoor(door);
    SpawnBatches(gameDifficultyLevel + 2);
    // Dark, then the red beam sweeps the walls.
    theRoom.SetLightState(kLightsFadeOut);
}

// Each batch waits behind a random door, which opens for it; two batches
// that draw the same door share its queue.
void Gameworld::SpawnBatches(int batches)
{
    for (int i = 0; i < batches; ++i) {
        int door = RandomDoor();
        SpawnZombie(door, 5 * gameDifficultyLevel + 10);
        OpenDoor(door);
    }
}

// Single zombies gather behind shut doors between the waves; the next
// batch that opens their door lets them in.
void Gameworld::TrickleZombies(double deltaT)
{
    timeUntilNextZombie -= deltaT;
    if (timeUntilNextZombie > 0.0)
        return;
    int door = RandomDoor();
    if (!theRoom.GetDoorState(door))
        SpawnZombie(door, gameDifficultyLevel + 1);
    timeUntilNextZombie = 1.0 / (waveNumber * 0.1 + 1.0);
}
