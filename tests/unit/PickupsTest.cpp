/*
 * Checks when a kill drops a pick-up, which kind it is and how it starts to move, and also the
 * ring of pick-ups that opens a survival game. The tests write score, thresholds, difficulty and
 * mode straight into the game object and then call the drop methods themselves, so no play has to
 * be simulated. Results are read back from game->powerups, where Elements gives the newest pick-up
 * first. Random outcomes are held to ranges or to counts over many drops, not to exact values.
 */
#include "support/Play.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

class Pickups : public PlayTest {
protected:
    // A test that picks no mode of its own runs as a new game, the mode in which the score can
    // earn one-ups.
    Pickups()
    {
        game->scoreType = kStateNewGame;
        game->gameState = kStateNewGame;
    }
};

TEST_F(Pickups, ThresholdsAreStrictAndMoveOnByAStepOfTheirDifficulty)
{
    const struct {
        int difficulty;
        int mode;
        bool oneUps;
    } cases[] = {
        {kDifficultyEasy, kStateNewGame, true},
        {kDifficultyInsane, kStateNewGame, true},
        {kDifficultyNormal, kStateSurvival, false},
        {kDifficultyNormal, kStatePractice, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty * 100 + c.mode);
        EmptyList(game->powerups);
        game->gameDifficultyLevel = c.difficulty;
        game->scoreType = c.mode;
        // The survival game's fade must not bring one-ups either.
        game->gameState = c.mode == kStateSurvival ? kStateGameOver : c.mode;
        game->nextPowerupAt = 1000;
        game->nextOneupAt = 70000;
        // Both rises scale with this factor: at difficulty 0 the pick-up threshold moves on by
        // 2250 to 24749, at difficulty 1 by 4500 to 49498.
        const int step = c.difficulty + 1;

        game->playerOne.score = 1000;
        game->CheckForPowerup(Vector3(), Vector3());
        EXPECT_EQ(game->powerups.getSize(), 0); // equal drops nothing

        // One point past the one-up threshold and far past the other, yet a single call drops just
        // one ordinary pick-up and moves its threshold once.
        game->playerOne.score = 70001;
        game->CheckForPowerup(Vector3(), Vector3());
        int rise = game->nextPowerupAt - 1000;
        EXPECT_GE(rise, 2250 * step);
        EXPECT_LE(rise, 24749 * step);
        if (c.oneUps) {
            EXPECT_EQ(game->powerups.getSize(), 2);
            int lifeRise = game->nextOneupAt - 70000;
            EXPECT_GE(lifeRise, 67500 * step);
            EXPECT_LE(lifeRise, 224999 * step);
            // The one-up is spawned after the ordinary pick-up, so it stands first in the list.
            EXPECT_EQ(Elements(game->powerups)[0]->GetType(), kPowerupOneUp);
        } else {
            EXPECT_EQ(game->powerups.getSize(), 1);
            EXPECT_EQ(game->nextOneupAt, 70000);
        }
        for (Powerup* p : Elements(game->powerups))
            EXPECT_TRUE(c.oneUps || p->GetType() != kPowerupOneUp);
    }
}

// A boss at the top multiplier lifts the score far past the threshold:
// every following kill drops one until the threshold has caught up.
TEST_F(Pickups, AScoreThatLeaptAheadDropsOnePickupPerKillUntilCaughtUp)
{
    game->gameDifficultyLevel = kDifficultyNormal;
    game->nextPowerupAt = 2000;
    game->nextOneupAt = 1000000;
    game->playerOne.score = 50000;
    int kills = 0;
    // With a rise of at least 2250 a kill, the threshold gets from 2000 past 50000 within 22 kills
    // (2000 + 22 x 2250 = 51500). The limit of 100 only ends a loop that makes no headway.
    while (game->nextPowerupAt < 50000) {
        int before = game->powerups.getSize();
        game->CheckForPowerup(Vector3(), Vector3());
        ASSERT_EQ(game->powerups.getSize(), before + 1);
        ASSERT_LT(++kills, 100);
    }
    game->CheckForPowerup(Vector3(), Vector3());
    EXPECT_EQ(game->powerups.getSize(), kills);
    EXPECT_GE(kills, 1);
}

TEST_F(Pickups, APickupLeapsUpAndDriftsWithAFifthOfTheKillsGroundSpeed)
{
    // The ground velocity (5, -10) becomes (1, -2), while the upward speed is 4 whatever z the
    // kill had. The last argument asks for a one-up.
    game->SpawnPowerup(Vector3(1.0f, -0.5f, 0), Vector3(5.0f, -10.0f, 3.0f), false);
    game->SpawnPowerup(Vector3(0, 0, 0), Vector3(), true);
    std::vector<Powerup*> made = Elements(game->powerups);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetType(), kPowerupOneUp);
    EXPECT_FLOAT_EQ(made[0]->velocity.z, 4.0f);
    EXPECT_FLOAT_EQ(made[1]->velocity.x, 1.0f);
    EXPECT_FLOAT_EQ(made[1]->velocity.y, -2.0f);
    EXPECT_FLOAT_EQ(made[1]->velocity.z, 4.0f);
    EXPECT_FLOAT_EQ(made[1]->position.x, 1.0f);
    EXPECT_DOUBLE_EQ(made[1]->lifeTime, 6.0);
}

TEST_F(Pickups, TheArmageddonLaserComesHalfAsOftenAsEachOtherKind)
{
    std::map<int, int> drops;
    // Six kinds with two shares each and the armageddon with one make 13 shares, so 2600 drops
    // give 200 a share. The limits below lie over five standard deviations away, so chance alone
    // hardly ever breaks them.
    for (int i = 0; i < 2600; ++i)
        game->SpawnPowerup(Vector3(), Vector3(), false);
    for (Powerup* p : Elements(game->powerups))
        drops[p->GetType()] += 1;
    // Must come before the lookups below, since drops[type] would quietly add a missing kind with
    // a count of zero.
    ASSERT_EQ(drops.size(), 7u);
    EXPECT_EQ(drops.begin()->first, kPowerupSpread);
    EXPECT_EQ(drops.rbegin()->first, kPowerupArmageddon);
    for (int type = kPowerupSpread; type <= kPowerupLaser; ++type) {
        // 400 expected for each gun and the mine pack, 200 for armageddon.
        EXPECT_GT(drops[type], 300) << type;
        EXPECT_LT(drops[type], 500) << type;
    }
    EXPECT_GT(drops[kPowerupArmageddon], 130);
    EXPECT_LT(drops[kPowerupArmageddon], 270);
}

TEST_F(Pickups, SurvivalStartsWithARingOfEveryGunAndTheMinePack)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        services.rand->Seed(seed);
        EmptyList(game->powerups);
        game->SpawnSurvivalPowerups();
        std::vector<Powerup*> ring = Elements(game->powerups);
        ASSERT_EQ(ring.size(), 6u);

        std::set<int> types;
        std::vector<double> angles;
        for (Powerup* p : ring) {
            types.insert(p->GetType());
            EXPECT_NEAR(std::hypot(p->position.x, p->position.y), 1.5, 1e-5);
            EXPECT_FLOAT_EQ(p->position.z, 1.75f);
            EXPECT_FLOAT_EQ(p->velocity.x, 0.0f);
            EXPECT_FLOAT_EQ(p->velocity.z, 0.0f);
            double a = std::atan2(p->position.y, p->position.x);
            // atan2 gives -pi to pi. Lifting the negative half by a full turn lets the sort put
            // neighbours on the ring side by side.
            angles.push_back(a < 0 ? a + 2 * M_PI : a);
        }
        // Six pick-ups and six different types mean that none occurs twice.
        EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6}));
        std::sort(angles.begin(), angles.end());
        for (size_t i = 1; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i] - angles[i - 1], 1.0473, 1e-4);
    }
}

} // namespace
