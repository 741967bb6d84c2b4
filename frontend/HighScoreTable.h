#ifndef QUORVATH_HIGHSCORETABLE_H
#define QUORVATH_HIGHSCORETABLE_H

#include <SDL/SDL_keyboard.h>

// What one key of the name entry did; the menus answer each with a sound.
enum NameKeyResult {
    kNameKeyIgnored = 0,
    kNameKeyAdded = 1,
    kNameKeyErased = 2,
    kNameKeyDone = 3,
};

// The ten best results of one list, best first, and the typing of the name
// that goes with a new one. Higher is better: points for normal games,
// hundredths of a second for survival.
class HighScoreTable {
public:
    static const int kNumRows = 10;
    static const int kNameSize = 16;             // 15 characters and the zero
    static const int kMaxBufferLength = kNameSize - 2;

    HighScoreTable();

    // Ten rows of "Nobody" with 0. An open name entry stays open.
    void ClearHighScores();
    bool DoesScoreQualify(int score) const;
    void InsertHighScore(const char* name, int score);
    // Inserts the score with no name and opens the name entry on its row;
    // the caller fills the buffer with SetBuffer.
    void InsertHighScoreWithBuffer(int score);
    int HighScoreKeyHandler(const SDL_keysym* keysym);

    // While the entry is open its row reads as the text typed so far, so
    // the lists and any save show it.
    const char* GetName(int place) const;
    int GetScore(int place) const;
    int GetBufferPos() const { return bufferPos; }
    int GetBufferPlace() const { return bufferPlace; }
    const char* GetBuffer() const { return nameBuffer; }
    void SetBuffer(const char* newName);

private:
    // Returns the row the score enters at, or -1 when it does not qualify.
    int MakeRoomFor(int score);
    void CommitName();

    int scoreList[kNumRows];
    char nameList[kNumRows][kNameSize];
    char nameBuffer[kNameSize];
    int bufferPos;
    int bufferPlace;
    bool inNameEntryState;
};

#endif
