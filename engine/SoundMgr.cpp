/*
 * Opens the mixer, loads sounds and songs into fixed slot arrays, and plays them by slot index.
 * Construction opens the device; loading has to come next, then volumes and playback.
 * sndActualChannels stays 0 when opening fails, and this keeps the object usable without audio:
 * loads then store null, and the calls that play a slot skip null ones. The on/off switches are
 * read only when a sound or song starts, so turning one off doesn't silence what is already
 * playing.
 */
#include "SoundMgr.h"

#include "platform/Mixer.h"

#include <cstdio>

namespace {
const int kMixerFrequency = 22050;
const Uint16 kMixerFormat = 0x9010; // signed 16-bit, big-endian
const int kMixerChannels = 2;
const int kMixerBufferSamples = 1024;
const int kMixingChannels = 16;
} // namespace

SoundMgr::SoundMgr()
    : sndChannels(0), sndFormat(0), sndFrequency(0), sndActualChannels(0),
      numSounds(0), soundList(), numSongs(0), songList(), soundOn(1),
      soundVolume(0), musicOn(1), musicVolume(0), stereoMode(0)
{
    // The result is dropped, since a failure already shows as sndActualChannels 0.
    Initialize();
    ToggleSound(1);
    ToggleMusic(1);
}

SoundMgr::~SoundMgr()
{
    // Chunks and songs are released while the mixer is still open; closing comes last.
    FreeSounds();
    ShutDown();
}

int SoundMgr::Initialize()
{
    if (mixer::OpenAudio(kMixerFrequency, kMixerFormat, kMixerChannels, kMixerBufferSamples) == -1) {
        std::fprintf(stderr, "Failed to open SDL_mixer.\n");
        return -1;
    }
    if (mixer::QuerySpec(&sndFrequency, &sndFormat, &sndChannels) == 0) {
        // Without the device's format we cannot mix: run silent.
        std::fprintf(stderr, "Audio query failed.\n");
        return -1;
    }
    sndActualChannels = mixer::AllocateChannels(kMixingChannels);
    return 0;
}

void SoundMgr::ShutDown() { mixer::CloseAudio(); }

int SoundMgr::LoadWavs(int numWavs, const char* const* fileNames)
{
    if (numWavs > kMaxSounds)
        numWavs = kMaxSounds;
    int result = 0;
    numSounds = numWavs;
    for (int i = 0; i < numWavs; ++i) {
        // Without an audio device there is nothing to load into.
        soundList[i] = sndActualChannels > 0 ? mixer::LoadWAV(fileNames[i]) : nullptr;
        // One failed file doesn't stop the load; its slot stays null and the overall result is -1.
        if (!soundList[i])
            result = -1;
    }
    return result;
}

int SoundMgr::LoadMusic(int numMusics, const char* const* fileNames)
{
    if (numMusics > kMaxSongs)
        numMusics = kMaxSongs;
    int result = 0;
    numSongs = numMusics;
    for (int i = 0; i < numMusics; ++i) {
        songList[i] = sndActualChannels > 0 ? mixer::LoadMUS(fileNames[i]) : nullptr;
        if (!songList[i])
            result = -1;
    }
    return result;
}

int SoundMgr::FreeSounds()
{
    for (int i = 0; i < numSounds; ++i) {
        if (soundList[i])
            mixer::FreeChunk(soundList[i]);
        soundList[i] = nullptr;
    }
    for (int i = 0; i < numSongs; ++i) {
        if (songList[i])
            mixer::FreeMusic(songList[i]);
        songList[i] = nullptr;
    }
    numSounds = 0;
    numSongs = 0;
    return 0;
}

// Sets the volume on each loaded chunk, so it reaches only sounds loaded before the call.
void SoundMgr::SetSoundVolume(int newVolume)
{
    soundVolume = newVolume;
    for (int i = 0; i < numSounds; ++i)
        if (soundList[i])
            mixer::VolumeChunk(soundList[i], newVolume);
}

void SoundMgr::SetMusicVolume(int newVolume) { mixer::VolumeMusic(newVolume); }

Mix_Chunk* SoundMgr::Chunk(int whichSound) const
{
    // Bounded by the array, not by numSounds: unloaded slots are null from construction or
    // FreeSounds().
    if (whichSound < 0 || whichSound >= kMaxSounds)
        return nullptr;
    return soundList[whichSound];
}

void SoundMgr::PlaySound(int whichSound)
{
    Mix_Chunk* chunk = Chunk(whichSound);
    // Channel -1 takes the first free one; 0 means no repeats and the last -1 no time limit.
    if (soundOn != 0 && chunk)
        mixer::PlayChannelTimed(-1, chunk, 0, -1);
}

void SoundMgr::KillSound(int whichSound)
{
    Mix_Chunk* chunk = Chunk(whichSound);
    if (!chunk)
        return;
    for (int channel = 0; channel < sndActualChannels; ++channel)
        if (mixer::GetChunk(channel) == chunk)
            mixer::HaltChannel(channel);
}

bool SoundMgr::IsSoundDone(int whichSound)
{
    Mix_Chunk* chunk = Chunk(whichSound);
    if (!chunk)
        return true;
    // A channel still reports its last chunk after finishing, so Playing() is needed as well.
    for (int channel = 0; channel < sndActualChannels; ++channel)
        if (mixer::GetChunk(channel) == chunk && mixer::Playing(channel))
            return false;
    return true;
}

void SoundMgr::PlayMusic(int whichMusic)
{
    if (musicOn == 0 || whichMusic < 0 || whichMusic >= kMaxSongs || !songList[whichMusic])
        return;
    mixer::PlayMusic(songList[whichMusic], -1);
}

void SoundMgr::StopMusic()
{
    // Paused and rewound, not halted, so ResumeMusic() can start the song again.
    mixer::PauseMusic();
    mixer::RewindMusic();
}

void SoundMgr::PauseMusic() { mixer::PauseMusic(); }
void SoundMgr::ResumeMusic() { mixer::ResumeMusic(); }
bool SoundMgr::IsMusicPaused() { return mixer::PausedMusic() != 0; }
void SoundMgr::PauseSound() { mixer::Pause(-1); }
void SoundMgr::ResumeSound() { mixer::Resume(-1); }
