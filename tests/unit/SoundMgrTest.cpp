/*
 * Drives the sound manager against the headless audio layer, then reads back which effects and
 * songs started, which effects still play and what volumes arrived. The fixture tests use the
 * manager held by the shared services, while the last test builds its own with the audio device
 * switched off. Effects are ended explicitly, by FinishSounds or KillSound, so the answers of
 * IsSoundDone do not depend on timing.
 */
#include "engine/SoundMgr.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Sounds = WithServices;

TEST_F(Sounds, PlaysByIdAndObeysTheSwitch)
{
    SoundMgr& sound = *services.sounds;
    EXPECT_EQ(sound.GetToggleSound(), 1);
    EXPECT_EQ(sound.GetToggleMusic(), 1);
    EXPECT_EQ(sound.GetActualChannels(), 16);

    sound.PlaySound(kSndBeep);
    EXPECT_FALSE(sound.IsSoundDone(kSndBeep));
    sound.ToggleSound(0);
    sound.PlaySound(kSndExplode);
    // Switching off stops new effects only; the beep goes on.
    EXPECT_FALSE(sound.IsSoundDone(kSndBeep));
    // The log holds effects that really started, so the explosion requested while the switch was
    // off leaves no entry.
    EXPECT_EQ(headless::PlayedSoundIds(), std::vector<int>{kSndBeep});

    // An effect that was never played counts as done.
    EXPECT_TRUE(sound.IsSoundDone(kSndSiren));
    headless::FinishSounds();
    EXPECT_TRUE(sound.IsSoundDone(kSndBeep));
}

TEST_F(Sounds, KillSoundStopsOnlyThatEffect)
{
    SoundMgr& sound = *services.sounds;
    sound.PlaySound(kSndFire);
    sound.PlaySound(kSndFire);
    sound.PlaySound(kSndSplat);
    // Two copies of the effect are playing, and one call has to end both before it counts as done.
    sound.KillSound(kSndFire);
    EXPECT_TRUE(sound.IsSoundDone(kSndFire));
    EXPECT_FALSE(sound.IsSoundDone(kSndSplat));
}

TEST_F(Sounds, SixteenChannelsAtMost)
{
    SoundMgr& sound = *services.sounds;
    for (int i = 0; i < 20; ++i)
        sound.PlaySound(kSndMachineGun);
    // Twenty requests meet sixteen channels: the last four find none free and are dropped without
    // cutting off an earlier one.
    EXPECT_EQ(headless::PlayedSoundIds().size(), 16u);
}

TEST_F(Sounds, VolumesReachEveryEffect)
{
    SoundMgr& sound = *services.sounds;
    EXPECT_EQ(headless::SoundVolume(kSndLaser), 128);
    sound.SetSoundVolume(8 * 11);
    EXPECT_EQ(sound.GetSoundVolume(), 88);
    for (int id : {kSndLaser, kSndSword, kSndGrenadeFull})
        EXPECT_EQ(headless::SoundVolume(id), 88);
    sound.SetSoundVolume(0);
    EXPECT_EQ(headless::SoundVolume(kSndDeath), 0);
    sound.SetMusicVolume(121);
    EXPECT_EQ(headless::MusicVolume(), 121);
}

TEST_F(Sounds, MusicSwitchStopAndRestart)
{
    SoundMgr& sound = *services.sounds;
    sound.PlayMusic(kSongTitle);
    sound.ToggleMusic(0);
    sound.PlayMusic(kSongGame); // ignored: the title song plays on
    EXPECT_EQ(headless::PlayedSongs(), std::vector<int>{kSongTitle});
    EXPECT_FALSE(sound.IsMusicPaused());

    sound.StopMusic();
    EXPECT_TRUE(sound.IsMusicPaused());
    sound.ToggleMusic(1);
    sound.PlayMusic(kSongTitle);
    EXPECT_FALSE(sound.IsMusicPaused());
    // The title song is logged twice, once for each real start; the refused game song adds nothing
    // between them.
    EXPECT_EQ(headless::PlayedSongs(), (std::vector<int>{kSongTitle, kSongTitle}));
}

TEST(SoundsWithoutDevice, RunSilentAndSayWhy)
{
    headless::Reset();
    // The device has to be gone before the manager is constructed, or opening it would succeed.
    headless::SetAudioAvailable(false);
    Randomizer rand(1);
    testing::internal::CaptureStderr();
    {
        SoundMgr sound;
        EXPECT_EQ(sound.LoadWavs(kNumSounds, kSoundTable), -1);
        sound.PlaySound(kSndBeep);
        sound.PlayMusic(kSongTitle);
        EXPECT_TRUE(sound.IsSoundDone(kSndBeep));
        EXPECT_EQ(sound.GetActualChannels(), 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to open SDL_mixer.\n");
    EXPECT_TRUE(headless::PlayedSoundIds().empty());
    EXPECT_TRUE(headless::PlayedSongs().empty());
    // The headless state outlives this test, so the device is given back for the tests that
    // follow.
    headless::SetAudioAvailable(true);
    headless::Reset();
}

} // namespace
