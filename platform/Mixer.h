#ifndef QUORVATH_MIXER_H
#define QUORVATH_MIXER_H

#include <SDL/SDL_types.h>

struct Mix_Chunk;
struct _Mix_Music;

// The SDL_mixer calls the sound manager makes, so tests can run it against
// a recorder instead of an audio device.
namespace mixer {

int OpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
int QuerySpec(int* frequency, Uint16* format, int* channels);
int AllocateChannels(int numChannels);
void CloseAudio();

Mix_Chunk* LoadWAV(const char* path);
_Mix_Music* LoadMUS(const char* path);
void FreeChunk(Mix_Chunk* chunk);
void FreeMusic(_Mix_Music* music);

void VolumeChunk(Mix_Chunk* chunk, int volume);
void VolumeMusic(int volume);
int PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks);
Mix_Chunk* GetChunk(int channel);
void HaltChannel(int channel);
int Playing(int channel);
void Pause(int channel);
void Resume(int channel);

int PlayMusic(_Mix_Music* music, int loops);
void PauseMusic();
void ResumeMusic();
void RewindMusic();
int PausedMusic();

} // namespace mixer

#endif
