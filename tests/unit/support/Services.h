#ifndef QUORVATH_TEST_SERVICES_H
#define QUORVATH_TEST_SERVICES_H

#include "engine/Randomizer.h"
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <memory>

// The services start-up builds before the game object, on the headless back
// end: a seeded random generator and a sound manager whose mixer records
// what played. Construct one per test (the services are singletons).
class Services {
public:
    explicit Services(unsigned int seed = 1234)
    {
        headless::Reset();
        rand = std::make_unique<Randomizer>(seed);
        sounds = std::make_unique<SoundMgr>();
        sounds->LoadWavs(kNumSounds, kSoundTable);
        sounds->SetSoundVolume(128);
        sounds->LoadMusic(kNumSongs, kSongTable);
        sounds->SetMusicVolume(128);
    }

    ~Services()
    {
        sounds.reset();
        rand.reset();
        headless::Reset();
    }

    std::unique_ptr<Randomizer> rand;
    std::unique_ptr<SoundMgr> sounds;
};

// A fixture for tests that need the services.
class WithServices : public ::testing::Test {
protected:
    Services services;
};

#endif
