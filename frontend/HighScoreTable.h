#ifndef QUORVATH_HIGHSCORETABLE_H
#define QUORVATH_HIGHSCORETABLE_H

// Placeholder until the menu front end lands.
class HighScoreTable {
public:
    HighScoreTable() {}
    void ClearHighScores() {}
    void InsertHighScore(const char*, int) {}
};

#endif
