/*
 * Stands in for the audio device: it makes no sound but keeps a record that the headless queries
 * read back. All of it sits in one MixerState reached through M(). Loading turns a path into a
 * table id, playing logs that id with the fake clock's time, and a channel falls free once that
 * clock reaches its stored end time. Channels must be allocated before an effect can start, since
 * their count begins at zero.
 */
#include "platform/Mixer.h"
#include "platform/headless/Headless.h"

#include "engine/ResourceTables.h"

#include <SDL/SDL_mixer.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

struct _Mix_Music {
    int songId;
};

namespace {

const int kNoChannel = -1;
// Every recorded effect sounds this long on the fake clock.
const Uint32 kEffectMilliseconds = 500;

struct MixerState {
    bool available = true;
    bool open = false;
    int channels = 0;
    // Cleared lazily: an entry outlives its end time until Playing looks at that channel, so
    // GetChunk alone may still return a finished chunk.
    std::vector<Mix_Chunk*> playing; // per channel, null when free
    std::vector<Uint32> endsAt;      // fake clock when each channel falls silent
    // Owns the loaded chunks until the next reset; FreeChunk drops only the id, so the raw
    // pointers stay valid.
    std::vector<std::unique_ptr<Mix_Chunk>> chunks;
    std::map<const Mix_Chunk*, int> chunkIds;
    std::vector<std::unique_ptr<_Mix_Music>> songs;
    std::vector<headless::PlayedSound> played;
    std::vector<int> playedSongs;
    int musicVolume = 128;
    bool musicPaused = false;
};

MixerState& M()
{
    static MixerState state;
    return state;
}

// Tests name sounds by their table id; the recorder finds it by path.
int IdOf(const char* path, const char* const* table, int count)
{
    for (int i = 0; i < count; ++i)
        if (std::strcmp(table[i], path) == 0)
            return i;
    return -1;
}

} // namespace

namespace headless {

void ResetMixer()
{
    // The availability switch survives a reset. Chunks and songs handed out earlier are destroyed
    // with the old state, so their pointers must not be used afterwards.
    bool available = M().available;
    M() = MixerState();
    M().available = available;
}

void SetAudioAvailable(bool available) { M().available = available; }
const std::vector<PlayedSound>& PlayedSounds() { return M().played; }

std::vector<int> PlayedSoundIds()
{
    std::vector<int> ids;
    for (const PlayedSound& sound : M().played)
        ids.push_back(sound.soundId);
    return ids;
}

const std::vector<int>& PlayedSongs() { return M().playedSongs; }

int SoundVolume(int soundId)
{
    for (const auto& entry : M().chunkIds)
        if (entry.second == soundId)
            return entry.first->volume;
    return -1;
}

int MusicVolume() { return M().musicVolume; }
bool MusicPaused() { return M().musicPaused; }

// Frees the channels without moving the clock; the record of played sounds and the channel count
// stay as they are.
void FinishSounds()
{
    for (Mix_Chunk*& chunk : M().playing)
        chunk = nullptr;
}

} // namespace headless

namespace mixer {

int OpenAudio(int, Uint16, int, int)
{
    if (!M().available)
        return -1;
    M().open = true;
    return 0;
}

// Returns 0 and leaves the outputs untouched unless the device is open.
int QuerySpec(int* frequency, Uint16* format, int* channels)
{
    if (!M().open)
        return 0;
    *frequency = 22050;
    *format = 0x9010;
    *channels = 2;
    return 1;
}

int AllocateChannels(int numChannels)
{
    M().channels = numChannels;
    M().playing.assign(numChannels, nullptr);
    M().endsAt.assign(numChannels, 0);
    return numChannels;
}

void CloseAudio() { M().open = false; }

Mix_Chunk* LoadWAV(const char* path)
{
    int id = IdOf(path, kSoundTable, kNumSounds);
    auto chunk = std::make_unique<Mix_Chunk>();
    chunk->volume = MIX_MAX_VOLUME;
    Mix_Chunk* raw = chunk.get();
    M().chunks.push_back(std::move(chunk));
    M().chunkIds[raw] = id;
    return raw;
}

_Mix_Music* LoadMUS(const char* path)
{
    auto song = std::make_unique<_Mix_Music>();
    song->songId = IdOf(path, kSongTable, kNumSongs);
    _Mix_Music* raw = song.get();
    M().songs.push_back(std::move(song));
    return raw;
}

void FreeChunk(Mix_Chunk* chunk) { M().chunkIds.erase(chunk); }
void FreeMusic(_Mix_Music*) {}

void VolumeChunk(Mix_Chunk* chunk, int volume) { chunk->volume = static_cast<Uint8>(volume); }
void VolumeMusic(int volume) { M().musicVolume = volume; }

// Ignores the requested channel, loops and time limit and takes the lowest free channel. When all
// are busy it records nothing and returns -1.
int PlayChannelTimed(int, Mix_Chunk* chunk, int, int)
{
    MixerState& m = M();
    for (int channel = 0; channel < m.channels; ++channel) {
        if (!Playing(channel)) {
            m.playing[channel] = chunk;
            m.endsAt[channel] = headless::Ticks() + kEffectMilliseconds;
            m.played.push_back({m.chunkIds[chunk], headless::Ticks()});
            return channel;
        }
    }
    return kNoChannel;
}

Mix_Chunk* GetChunk(int channel) { return M().playing.at(channel); }
void HaltChannel(int channel) { M().playing.at(channel) = nullptr; }

int Playing(int channel)
{
    MixerState& m = M();
    // A sound started at tick 1000 ends at 1500: still playing at 1499, free at 1500. The at()
    // calls throw for a channel outside the allocated range.
    if (m.playing.at(channel) && headless::Ticks() >= m.endsAt.at(channel))
        m.playing[channel] = nullptr;
    return m.playing[channel] != nullptr;
}
void Pause(int) {}
void Resume(int) {}

int PlayMusic(_Mix_Music* music, int)
{
    M().playedSongs.push_back(music->songId);
    M().musicPaused = false;
    return 0;
}

void PauseMusic() { M().musicPaused = true; }
void ResumeMusic() { M().musicPaused = false; }
void RewindMusic() {}
int PausedMusic() { return M().musicPaused ? 1 : 0; }

} // namespace mixer
