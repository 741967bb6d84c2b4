#include "HighScoreTable.h"

#include "engine/Assert.h"

#include <cstring>

namespace {
// Copies at most maxLength characters of source and always terminates;
// source may overlap destination.
int CopyName(char* destination, const char* source, int maxLength)
{
    if (!source)
        source = "";
    int length = static_cast<int>(strnlen(source, maxLength));
    std::memmove(destination, source, length);
    destination[length] = '\0';
    return length;
}

bool IsTypeable(int sym)
{
    return (sym >= '0' && sym <= '9') || (sym >= 'A' && sym <= 'Z') || (sym >= 'a' && sym <= 'z') ||
           (sym >= '!' && sym <= '/') || (sym >= ':' && sym <= '@');
}
} // namespace

HighScoreTable::HighScoreTable()
    : scoreList(), nameList(), nameBuffer(), bufferPos(0), bufferPlace(0), inNameEntryState(false)
{
}

void HighScoreTable::ClearHighScores()
{
    for (int i = 0; i < kNumRows; ++i) {
        scoreList[i] = 0;
        CopyName(nameList[i], "Nobody", kNameSize - 1);
    }
}

bool HighScoreTable::DoesScoreQualify(int score) const { return score > scoreList[kNumRows - 1]; }

int HighScoreTable::MakeRoomFor(int score)
{
    if (!DoesScoreQualify(score))
        return -1;
    // A name left open (its announcement was skipped) is settled before
    // the rows move, or its row would take a neighbour's name.
    if (inNameEntryState)
        CommitName();

    int place = 0;
    while (score < scoreList[place])
        ++place; // ends by row 9, which the score beats
    for (int i = kNumRows - 1; i > place; --i) {
        scoreList[i] = scoreList[i - 1];
        std::memcpy(nameList[i], nameList[i - 1], kNameSize);
    }
    scoreList[place] = score;
    return place;
}

void HighScoreTable::InsertHighScore(const char* name, int score)
{
    int place = MakeRoomFor(score);
    if (place >= 0)
        CopyName(nameList[place], name, kNameSize - 1);
}

void HighScoreTable::InsertHighScoreWithBuffer(int score)
{
    int place = MakeRoomFor(score);
    if (place < 0)
        return;
    bufferPlace = place;
    inNameEntryState = true;
}

void HighScoreTable::CommitName()
{
    if (inNameEntryState)
        CopyName(nameList[bufferPlace], bufferPos == 0 ? "Anonymous" : nameBuffer, kNameSize - 1);
    inNameEntryState = false;
}

int HighScoreTable::HighScoreKeyHandler(const SDL_keysym* keysym)
{
    int sym = keysym->sym;
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
        // The buffer keeps the name: the next entry starts from it.
        CommitName();
        return kNameKeyDone;
    }
    if (sym == SDLK_BACKSPACE) {
        if (bufferPos == 0)
            return kNameKeyIgnored;
        nameBuffer[--bufferPos] = '\0';
        return kNameKeyErased;
    }
    if (bufferPos >= kMaxBufferLength)
        return kNameKeyIgnored;
    // Modifiers are not looked at: letters come as their lower-case keys.
    char typed;
    if (IsTypeable(sym))
        typed = static_cast<char>(sym);
    else if (sym == SDLK_SPACE)
        typed = '_';
    else
        return kNameKeyIgnored;
    nameBuffer[bufferPos++] = typed;
    nameBuffer[bufferPos] = '\0';
    return kNameKeyAdded;
}

const char* HighScoreTable::GetName(int place) const
{
    QV_ASSERT(place >= 0 && place < kNumRows);
    if (inNameEntryState && place == bufferPlace)
        return nameBuffer;
    return nameList[place];
}

int HighScoreTable::GetScore(int place) const
{
    QV_ASSERT(place >= 0 && place < kNumRows);
    return scoreList[place];
}

void HighScoreTable::SetBuffer(const char* newName) { bufferPos = CopyName(nameBuffer, newName, kMaxBufferLength); }
