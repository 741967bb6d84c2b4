#ifndef QUORVATH_SOUNDMGR_H
#define QUORVATH_SOUNDMGR_H

#include "Singleton.h"

#include <SDL/SDL_types.h>

struct Mix_Chunk;
struct _Mix_Music;

// Sound effects and looping songs by id, with the two player switches.
// Volumes are mixer volumes 0..128; settings hand in step x 11.
class SoundMgr : public Singleton<SoundMgr> {
public:
    static const int kMaxSounds = 100;
    static const int kMaxSongs = 20;

    SoundMgr();
    ~SoundMgr();

    int Initialize();
    void ShutDown();

    int LoadWavs(int numWavs, const char* const* fileNames);
    int LoadMusic(int numMusics, const char* const* fileNames);
    int FreeSounds();

    void ToggleSound(int onOff) { soundOn = onOff; }
    void ToggleMusic(int onOff) { musicOn = onOff; }
    int GetToggleSound() const { return soundOn; }
    int GetToggleMusic() const { return musicOn; }

    void SetSoundVolume(int newVolume);
    void SetMusicVolume(int newVolume);
    int GetSoundVolume() const { return soundVolume; }

    void PlaySound(int whichSound);
    void KillSound(int whichSound);
    bool IsSoundDone(int whichSound);

    void PlayMusic(int whichMusic);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool IsMusicPaused();
    void PauseSound();
    void ResumeSound();

    int GetActualChannels() const { return sndActualChannels; }

private:
    // Ids come from our own tables, but a stray one must not read past the
    // slots.
    Mix_Chunk* Chunk(int whichSound) const;

    int sndChannels;
    Uint16 sndFormat;
    int sndFrequency;
    int sndActualChannels;
    int numSounds;
    Mix_Chunk* soundList[kMaxSounds];
    int numSongs;
    _Mix_Music* songList[kMaxSongs];
    int soundOn;
    int soundVolume;
    int musicOn;
    int musicVolume;
    int stereoMode;
};

#endif
