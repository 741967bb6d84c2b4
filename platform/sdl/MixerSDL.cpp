/*
 * Forwards loading, playback and volume requests to SDL_mixer and keeps no state of its own.
 * Return values pass straight back to the caller, except that the volume and halt calls drop
 * theirs. SDL_mixer needs the device open before it can load or play samples, so OpenAudio comes
 * first and CloseAudio last.
 */
#include "platform/Mixer.h"

#include <SDL/SDL_mixer.h>

namespace mixer {

int OpenAudio(int frequency, Uint16 format, int channels, int chunkSize)
{
    return Mix_OpenAudio(frequency, format, channels, chunkSize);
}
int QuerySpec(int* frequency, Uint16* format, int* channels) { return Mix_QuerySpec(frequency, format, channels); }
int AllocateChannels(int numChannels) { return Mix_AllocateChannels(numChannels); }
void CloseAudio() { Mix_CloseAudio(); }

// The 1 hands the stream to SDL_mixer, which closes it whether or not the decode succeeds, so
// nothing is left to close here.
Mix_Chunk* LoadWAV(const char* path) { return Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1); }
Mix_Music* LoadMUS(const char* path) { return Mix_LoadMUS(path); }
void FreeChunk(Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }
void FreeMusic(Mix_Music* music) { Mix_FreeMusic(music); }

void VolumeChunk(Mix_Chunk* chunk, int volume) { Mix_VolumeChunk(chunk, volume); }
void VolumeMusic(int volume) { Mix_VolumeMusic(volume); }
int PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks)
{
    return Mix_PlayChannelTimed(channel, chunk, loops, ticks);
}
Mix_Chunk* GetChunk(int channel) { return Mix_GetChunk(channel); }
void HaltChannel(int channel) { Mix_HaltChannel(channel); }
int Playing(int channel) { return Mix_Playing(channel); }
void Pause(int channel) { Mix_Pause(channel); }
void Resume(int channel) { Mix_Resume(channel); }

int PlayMusic(Mix_Music* music, int loops) { return Mix_PlayMusic(music, loops); }
void PauseMusic() { Mix_PauseMusic(); }
void ResumeMusic() { Mix_ResumeMusic(); }
void RewindMusic() { Mix_RewindMusic(); }
int PausedMusic() { return Mix_PausedMusic(); }

} // namespace mixer
