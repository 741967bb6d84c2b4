/*
 * Feeds finished games to the unlock manager and checks which extra each one opens. A game is
 * described by a GameEnd record, built by Normal or Survival and passed on by End, which spreads
 * it over the arguments of Unlock. When no rule applies the result hangs on a random roll, so
 * NothingEarned predicts it by seeding the shared generator, and must be called directly before
 * the matching End. Opened extras stay in the manager, which is why tests use a fresh one wherever
 * earlier results must not count.
 */
#include "frontend/UnlockManager.h"
#include "frontend/GameState.h"
#include "game/GameTypes.h"
#include "support/Services.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct GameEnd {
    int score, time, difficulty, mode, wave, level, volume;
};

// The default volume of 16 stays below the 20 that triggers the volume rule, so only cases that
// ask for that rule can meet it.
GameEnd Normal(int score, int difficulty, int wave, int volume = 16)
{
    return {score, 0, difficulty, kStateNewGame, wave, 0, volume};
}

// Time is counted in hundredths of a second, so 6000 is the full minute the survival rules ask for
// and 5999 just misses it. The stage travels in the level field, and the score stays 0.
GameEnd Survival(int time, int difficulty, int stage, int wave = 1, int volume = 16)
{
    return {0, time, difficulty, kStateSurvival, wave, stage, volume};
}

class Unlocks : public WithServices {
protected:
    int End(UnlockManager& unlocks, const GameEnd& g)
    {
        return unlocks.Unlock(g.score, g.time, g.difficulty, g.mode, g.wave, g.level, g.volume);
    }

    // When no rule holds the answer is up to one roll of the dice: the
    // joke entry when it comes up 1. Replays the roll to know which.
    int NothingEarned()
    {
        services.rand->Seed(++seed);
        int roll = services.rand->Rand(100);
        // Seeding again rewinds the generator, so the roll made inside Unlock repeats the one just
        // read. Any other draw in between would spoil the prediction.
        services.rand->Seed(seed);
        return roll == 1 ? kUnlockNothing : -1;
    }

    // Raised before each use, so every prediction within a test gets its own seed; a new fixture
    // starts again from 0, which keeps runs repeatable.
    unsigned int seed = 0;
};

TEST_F(Unlocks, NamesAreRightAlignedToOneWidth)
{
    UnlockManager unlocks;
    for (int i = 0; i < kNumUnlocks; ++i) {
        EXPECT_EQ(std::strlen(unlocks.GetUnlockName(i)), 21u) << i;
        // Index 20 is the last of the 21 characters; a letter there shows that the padding stands
        // on the left.
        EXPECT_NE(unlocks.GetUnlockName(i)[20], ' ') << i;
        EXPECT_FALSE(unlocks.GetUnlockStatus(i));
    }
    EXPECT_STREQ(unlocks.GetUnlockName(kUnlockInsane), "    Insane Difficulty");
    EXPECT_STREQ(unlocks.GetUnlockName(kUnlockNothing), "Nothing in Particular");
    // One below the range, the first value past it and one far outside: opening them has no
    // effect, and their name is an empty string, not a null pointer.
    for (int bad : {-1, kNumUnlocks, 1000}) {
        unlocks.InitUnlock(bad);
        EXPECT_FALSE(unlocks.GetUnlockStatus(bad));
        EXPECT_STREQ(unlocks.GetUnlockName(bad), "");
    }
}

TEST_F(Unlocks, RulesByGameEnd)
{
    // Differs from the -1 that Unlock returns, so it can mark the rows whose real expectation has
    // to be worked out from the dice.
    const int none = -100; // whatever the dice say
    const struct {
        const char* what;
        std::vector<int> open;
        GameEnd game;
        int expected;
    } cases[] = {
        {"a million at Hard", {}, Normal(1000000, kDifficultyHard, 1), kUnlockInsane},
        {"just short of a million", {}, Normal(999999, kDifficultyHard, 1), none},
        {"a million at Normal", {}, Normal(9000000, kDifficultyNormal, 1), none},
        {"three million at Insane", {}, Normal(3000000, kDifficultyInsane, 1), kUnlockExcessive},
        {"score rules pass over what is open", {kUnlockInsane}, Normal(1200000, kDifficultyHard, 7),
         kUnlockVaskLab},
        {"an extra opened from the store is never returned", {kUnlockInsane}, Normal(1200000, kDifficultyHard, 1),
         none},
        {"waves open the stages in order", {kUnlockVaskLab, kUnlockWonderland}, Normal(0, kDifficultyEasy, 16),
         kUnlockGameGrid},
        {"wave 15 of the last stage", {2, 3, 4, 5}, Normal(0, kDifficultyEasy, 16), kUnlockSnowyShowdown},
        {"survival waves open no stage", {}, Survival(100, kDifficultyEasy, 0, 16), none},
        {"a survival minute on stage 1 at Easy", {}, Survival(6000, kDifficultyEasy, 1), kUnlockResidentZel},
        {"a hundredth short", {}, Survival(5999, kDifficultyEasy, 1), none},
        {"stage 2 needs more than Easy", {}, Survival(6000, kDifficultyEasy, 2), none},
        {"stage 2 at Normal", {}, Survival(6000, kDifficultyNormal, 2), kUnlockAliceZel},
        {"stage 4 at Insane", {}, Survival(6000, kDifficultyInsane, 4), kUnlockKyotoZel},
        {"stage 5 at Insane", {}, Survival(9999, kDifficultyInsane, 5), none},
        {"stage 5 at Excessive", {}, Survival(6000, kDifficultyExcessive, 5), kUnlockZelLee},
        {"ten million without Zel Lee", {}, Normal(10000000, kDifficultyExcessive, 1), none},
        {"ten million with Zel Lee", {kUnlockZelLee}, Normal(10000000, kDifficultyExcessive, 1),
         kUnlockSuperSaiyan},
        {"both volumes at MAX", {}, Normal(0, kDifficultyEasy, 1, 20), kUnlockVolumeEleven},
        {"volume rule once only", {kUnlockVolumeEleven}, Normal(0, kDifficultyEasy, 1, 22), none},
        {"earlier rules first", {}, Normal(0, kDifficultyEasy, 4, 20), kUnlockVaskLab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnlockManager unlocks;
        for (int id : c.open)
            unlocks.InitUnlock(id);
        int expected = c.expected == none ? NothingEarned() : c.expected;
        EXPECT_EQ(End(unlocks, c.game), expected);
        for (int i = 0; i < kUnlockNothing; ++i) {
            bool wasOpen = std::find(c.open.begin(), c.open.end(), i) != c.open.end();
            // The marker for no unlock matches no index, so in those rows the open set must come
            // out exactly as it went in.
            EXPECT_EQ(unlocks.GetUnlockStatus(i), wasOpen || i == c.expected) << i;
        }
    }
}

TEST_F(Unlocks, OneExtraPerGameEnd)
{
    UnlockManager unlocks;
    // This game satisfies several rules at once. Each call opens the first extra not yet open: the
    // score gives Insane, then wave 7 gives the first two stages, one at a time. The fourth call
    // finds nothing left and falls through to the dice.
    GameEnd game = Normal(1200000, kDifficultyHard, 7);
    EXPECT_EQ(End(unlocks, game), kUnlockInsane);
    EXPECT_EQ(End(unlocks, game), kUnlockVaskLab);
    EXPECT_EQ(End(unlocks, game), kUnlockWonderland);
    int expected = NothingEarned();
    EXPECT_EQ(End(unlocks, game), expected);
}

TEST_F(Unlocks, TheJokeComesOnARollOfOneAndIsNeverStored)
{
    // The seeds run from 1 to 500, and a roll of 1 has a chance of one in a hundred, so about five
    // jokes are expected.
    int jokes = 0;
    for (int i = 0; i < 500; ++i) {
        UnlockManager unlocks;
        int expected = NothingEarned();
        int result = End(unlocks, Normal(0, kDifficultyEasy, 1));
        EXPECT_EQ(result, expected);
        EXPECT_FALSE(unlocks.GetUnlockStatus(kUnlockNothing));
        jokes += result == kUnlockNothing;
    }
    // About one in a hundred.
    EXPECT_GT(jokes, 0);
    EXPECT_LT(jokes, 20);
}

} // namespace
