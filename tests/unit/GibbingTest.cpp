/*
 * Runs whole kills through Gameworld's GibEnemy and GibPlayer and checks what they leave behind:
 * gibs, fireball, scorch mark, sounds, score and the enemies caught in a blast. GibEnemy is handed
 * the victim as a separate object, while bystanders must already be in the enemy list to be hit.
 * The sound log runs on through a test, so tests that check sounds note its length first and look
 * at what was added. Flung speeds and part chances are random and are held to bounds rather than
 * exact values.
 */
#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "game/Gameworld.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class GibbingTest : public WithServices {
protected:
    // The state is set for this first world alone: a world that a test makes for itself keeps what
    // its constructor gives it. It matters for scoring, which stops in kStateGameOver.
    GibbingTest() : game(std::make_unique<Gameworld>()) { game->gameState = kStateNewGame; }

    // The colour decides the kind: kZombieExploder makes a zombie whose death sets off a blast,
    // and the points for a chain kill differ by colour too.
    static Enemy Zombie(int color, Vector3 where, Vector3 velocity = Vector3())
    {
        Enemy enemy;
        enemy.SetEnemyType(kEnemyZombie, 0);
        enemy.SetPosition(where);
        enemy.SetEnemyColor(color);
        enemy.SetVelocity(velocity);
        return enemy;
    }

    // A boss handed over in kVaskDying sets off the full burst; one left in its starting state
    // gives gore alone.
    static Enemy DyingBoss(Vector3 where, Vector3 velocity = Vector3())
    {
        Enemy boss;
        boss.SetEnemyType(kEnemyVask, 1);
        boss.SetPosition(where);
        boss.SetEnemyColor(kZombieNormal);
        boss.enemyState = kVaskDying;
        boss.velocity = velocity;
        return boss;
    }

    // The victim of a kill, as the combat passes hand it over.
    static Enemy Killed(Enemy enemy)
    {
        enemy.Kill();
        return enemy;
    }

    // Returns a pointer to the list's first item, so this needs add to put new items at the front.
    // Tests hold on to these pointers through later adds and the blast itself, so the items must
    // neither move nor be removed in that time.
    Enemy* Add(Enemy enemy)
    {
        game->enemies.add(enemy);
        game->enemies.start();
        game->enemies.next();
        return game->enemies.get();
    }

    void HeroineAt(Vector3 where, int state)
    {
        game->playerOne.SetPosition(where);
        game->playerOne.playerState = state;
    }

    // start sets the cursor before the first item, so next must succeed before get is read. The
    // walk moves the list's own cursor, and the gibs come back as copies.
    static std::vector<Gib> All(LinkedList<Gib>& list)
    {
        std::vector<Gib> gibs;
        list.start();
        while (list.next())
            gibs.push_back(*list.get());
        return gibs;
    }

    static int Count(const std::vector<int>& ids, int id) { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }

    std::unique_ptr<Gameworld> game;
};

TEST_F(GibbingTest, AKilledZombieLeavesSixPartsInItsColourAndSixSplatters)
{
    size_t soundsBefore = headless::PlayedSoundIds().size();
    Vector3 where(0.5f, -0.25f, 0);
    // A chance of 100 lets every part through, which makes the count exact: six parts and six
    // splatters. The victim's speed of 1 and 2 sets the bounds checked below.
    game->GibEnemy(Killed(Zombie(kZombieTeleporter, where, Vector3(1, 2, 0))), 100, true);

    std::vector<Gib> gibs = All(game->zombieGiblets);
    ASSERT_EQ(gibs.size(), 12u);
    // Indexed by gib type, so kGibSplatter has to stay the highest type for the array to be long
    // enough.
    int partsOfType[kGibSplatter + 1] = {};
    for (const Gib& gib : gibs) {
        SCOPED_TRACE(gib.gibType);
        partsOfType[gib.gibType] += 1;
        EXPECT_EQ(gib.GetPosition().x, where.x);
        EXPECT_EQ(gib.GetPosition().y, where.y);
        EXPECT_TRUE(gib.IsScorched());
        EXPECT_FALSE(gib.IsVask());
        if (gib.gibType == kGibSplatter) {
            EXPECT_EQ(gib.gibColor, 0);
            // Flung up to twice the victim's speed each way, then slowed by
            // the splatter's own 2.5.
            EXPECT_LE(std::fabs(gib.GetVelocity().x), 2.0f / 2.5f + 1e-5f);
            EXPECT_LE(std::fabs(gib.GetVelocity().y), 4.0f / 2.5f + 1e-5f);
        } else {
            EXPECT_EQ(gib.gibColor, kZombieTeleporter);
            EXPECT_LE(std::fabs(gib.GetVelocity().x), 2.0f);
            EXPECT_LE(std::fabs(gib.GetVelocity().y), 4.0f);
        }
    }
    for (int type = kGibHead; type <= kGibPiece5; ++type)
        EXPECT_EQ(partsOfType[type], 1) << type;
    EXPECT_EQ(partsOfType[kGibSplatter], 6);

    // Gore only: no sound, no blast, no mark.
    EXPECT_EQ(headless::PlayedSoundIds().size(), soundsBefore);
    EXPECT_EQ(game->playerGrenades.getSize(), 0);
    EXPECT_EQ(game->decalList.getSize(), 0);
}

TEST_F(GibbingTest, EachBodyPartAppearsWithTheGivenChance)
{
    struct Case {
        double percentage;
        double low;  // share of parts made
        double high;
    };
    // A part is made when Rand(100) is at most the percentage, so even 0
    // gives one now and then.
    const Case cases[] = {{0, 0.002, 0.025}, {20, 0.18, 0.24}, {50, 0.47, 0.55}, {100, 1.0, 1.0}};
    const int calls = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        // The world is not rebuilt between cases, so the list keeps growing and the increase is
        // what counts.
        int before = game->zombieGiblets.getSize();
        for (int i = 0; i < calls; ++i)
            game->GibEnemy(Killed(Zombie(kZombieNormal, Vector3())), c.percentage, false);
        // Six splatters come with each zombie whatever the chance and are taken off first. That
        // leaves at most 12000 parts per case; at 20 percent, between 2160 and 2880 of them must
        // appear.
        int parts = game->zombieGiblets.getSize() - before - 6 * calls;
        double share = parts / (6.0 * calls);
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
    }
}

TEST_F(GibbingTest, AnExploderBlowsUpWithAFireballAndAScorchAndKillsTheHeroineOnlyInPlayNearby)
{
    struct Case {
        int state;
        float distance;
        bool dies;
    };
    // The reach of 0.65 is pinned between 0.64 and 0.66. A heroine who is teleporting, dying or
    // dead is left alone however close she is.
    const Case cases[] = {
        {kPlayerNormal, 0.6f, true},        {kPlayerNormal, 0.64f, true},  {kPlayerNormal, 0.66f, false},
        {kPlayerTeleporting, 0.1f, false}, {kPlayerDying, 0.1f, false},   {kPlayerDead, 0.0f, false},
    };
    const Vector3 where(-0.5f, 0.75f, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " at " << c.distance);
        game = std::make_unique<Gameworld>();
        headless::FinishSounds();
        size_t soundsBefore = headless::PlayedSoundIds().size();
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the offset is as
        // long as the case's distance.
        HeroineAt(where + Vector3(0.6f * c.distance, -0.8f * c.distance, 0), c.state);

        game->GibEnemy(Killed(Zombie(kZombieExploder, where)), 100, false);

        ASSERT_EQ(game->playerGrenades.getSize(), 1);
        game->playerGrenades.start();
        game->playerGrenades.next();
        Grenade blast = *game->playerGrenades.get();
        EXPECT_EQ(blast.GetState(), kGrenadeBigBlast);
        EXPECT_EQ(blast.GetPosition().x, where.x);
        EXPECT_EQ(blast.GetPosition().y, where.y);
        ASSERT_EQ(game->decalList.getSize(), 1);
        game->decalList.start();
        game->decalList.next();
        Decal scorch = *game->decalList.get();
        EXPECT_EQ(scorch.type, kDecalBlast);
        EXPECT_FLOAT_EQ(scorch.size, 0.65f);
        EXPECT_EQ(scorch.position.x, where.x);

        std::vector<int> sounds = headless::PlayedSoundIds();
        sounds.erase(sounds.begin(), sounds.begin() + soundsBefore);
        if (c.dies) {
            EXPECT_EQ(game->playerOne.GetState(), kPlayerDying);
            // 56 is six parts and fifty splatters, the same burst GibPlayer makes. The sounds are
            // compared in order: the explosion, then her death, then the splat.
            EXPECT_EQ(game->playerGiblets.getSize(), 56);
            EXPECT_EQ(sounds, (std::vector<int>{kSndExplode, kSndDeath, kSndSplat}));
        } else {
            EXPECT_EQ(game->playerOne.GetState(), c.state);
            EXPECT_EQ(game->playerGiblets.getSize(), 0);
            EXPECT_EQ(sounds, (std::vector<int>{kSndExplode}));
        }
    }
}

TEST_F(GibbingTest, TheBlastKillsPushesAndScoresTheZombiesInReachButSparesExplodersAndTheBoss)
{
    const Vector3 where(0.25f, 0.25f, 0);
    game->playerOne.carnageMeter = 2.0;  // a multiplier of 3
    game->playerOne.carnageVelocity = 0.1;
    Enemy* outward = Add(Zombie(kZombieNormal, where + Vector3(0.5f, 0, 0), Vector3(0, 1, 0)));
    // At distance zero there is no direction to push in: the zombie still dies but keeps its old
    // speed, and the result must be 0 rather than NaN.
    Enemy* onTheSpot = Add(Zombie(kZombieNormal, where, Vector3(0, 1, 0)));
    Enemy* dying = Add(Killed(Zombie(kZombieTeleporter, where + Vector3(0, -0.4f, 0))));
    dying->enemyAlive = true;  // shot, in its dying second
    Enemy* exploder = Add(Zombie(kZombieExploder, where + Vector3(0.3f, 0, 0)));
    // Each offset alone is below 0.65, but 0.16 + 0.3025 = 0.4625 exceeds 0.65 squared, 0.4225, so
    // the reach has to be a circle and not a box.
    Enemy* outOfReach = Add(Zombie(kZombieNormal, where + Vector3(0.4f, 0.55f, 0)));
    // Well within reach, but with enemyAlive false the blast must pass over it: no push and no
    // points.
    Enemy* gone = Add(Zombie(kZombieNormal, where + Vector3(0.1f, 0, 0)));
    gone->enemyAlive = false;
    Enemy boss;
    boss.SetEnemyType(kEnemyVask, 0);
    boss.SetPosition(where + Vector3(0.2f, 0, 0));
    Enemy* roamingBoss = Add(boss);

    game->GibEnemy(Killed(Zombie(kZombieExploder, where)), 100, false);

    // 10 x (0.25 / 0.4225) outward, on top of what it had.
    EXPECT_FALSE(outward->IsAlive());
    EXPECT_EQ(outward->GetState(), kZombieDying);
    // 0.25 is the squared distance and 0.4225 is 0.65 squared, so the push of about 5.92 grows
    // with distance instead of fading.
    EXPECT_NEAR(outward->GetVelocity().x, 10.0 * 0.25 / 0.4225, 1e-4);
    EXPECT_EQ(outward->GetVelocity().y, 1.0f);
    EXPECT_FALSE(onTheSpot->IsAlive());
    EXPECT_EQ(onTheSpot->GetVelocity().x, 0.0f);
    EXPECT_EQ(onTheSpot->GetVelocity().y, 1.0f);
    EXPECT_FALSE(dying->IsAlive());
    EXPECT_GT(dying->GetVelocity().Magnitude(), 0.0f);

    EXPECT_TRUE(exploder->IsAlive());
    EXPECT_EQ(exploder->GetState(), kZombieSeek);
    EXPECT_EQ(exploder->GetVelocity().Magnitude(), 0.0f);
    EXPECT_TRUE(outOfReach->IsAlive());
    EXPECT_EQ(gone->GetVelocity().Magnitude(), 0.0f);
    EXPECT_TRUE(roamingBoss->IsAlive());
    EXPECT_EQ(roamingBoss->GetState(), kVaskRoam);

    // Three caught zombies score: 100 for each normal one and 500 for the teleporter, times 3 for
    // the meter, makes 2100.
    EXPECT_EQ(game->playerOne.GetScore(), 3 * (100 + 100 + 500));
    // The chain replaces the old 0.1 instead of adding to it: three kills give 3 * 0.5 * 0.5 =
    // 0.75.
    EXPECT_DOUBLE_EQ(game->playerOne.carnageVelocity, 3 * 0.5 * 0.5);
    // The victim's own gore, then six splatters at least for each in the chain.
    EXPECT_GE(game->zombieGiblets.getSize(), 12 + 3 * 6);
    // Only the first blast of a chain makes a fireball: the gore of the
    // chain is gore alone.
    EXPECT_EQ(game->playerGrenades.getSize(), 1);
}

TEST_F(GibbingTest, AChainOfTwentyFiveSplatsThreeTimesAndFeedsTheMeter)
{
    for (int i = 0; i < 25; ++i) {
        double turn = i * 2.0 * kGamePi / 25;
        Add(Zombie(kZombieNormal, Vector3(0.3f * std::cos(turn), 0.3f * std::sin(turn), 0)));
    }
    headless::FinishSounds();
    size_t before = headless::PlayedSoundIds().size();
    game->GibEnemy(Killed(Zombie(kZombieExploder, Vector3())), 100, false);

    std::vector<int> sounds = headless::PlayedSoundIds();
    sounds.erase(sounds.begin(), sounds.begin() + before);
    // Either splat sound may be played, so the two are added up. The total stays far below one per
    // kill.
    EXPECT_EQ(Count(sounds, kSndSplat) + Count(sounds, kSndSplat2), 3);
    EXPECT_EQ(sounds.front(), kSndExplode);
    EXPECT_DOUBLE_EQ(game->playerOne.carnageVelocity, 12.5 * 0.5);
    // No meter was built up before the blast, so each zombie brings its plain 100. The chain's own
    // feed of 6.25 does not raise the multiplier within the same call.
    EXPECT_EQ(game->playerOne.GetScore(), 25 * 100);

    // With nothing in reach the meter is fed nothing, and scores nothing.
    game = std::make_unique<Gameworld>();
    game->GibEnemy(Killed(Zombie(kZombieExploder, Vector3())), 100, false);
    EXPECT_EQ(game->playerOne.carnageVelocity, 0.0);
    EXPECT_EQ(game->playerOne.GetScore(), 0);
}

TEST_F(GibbingTest, DuringTheGameOverFadeAChainStillKillsButScoresNothing)
{
    game->gameState = kStateGameOver;
    Enemy* victim = Add(Zombie(kZombieNormal, Vector3(0.2f, 0, 0)));
    game->GibEnemy(Killed(Zombie(kZombieExploder, Vector3())), 100, false);
    EXPECT_FALSE(victim->IsAlive());
    EXPECT_EQ(game->playerOne.GetScore(), 0);
    // One kill gives 1 * 0.5 * 0.5: the meter is fed even though the score is held back.
    EXPECT_DOUBLE_EQ(game->playerOne.carnageVelocity, 0.25);
}

TEST_F(GibbingTest, TheDeadBossBurstsSilencesItsThemeAndClearsOneUnitAroundButSparesTheHeroine)
{
    // Listed in level order, since the level number picks the expected theme below.
    const int themes[kNumLevels] = {kSndConstructBoss, kSndBiohazardBoss, kSndWonderlandBoss,
                                    kSndGameGridBoss,  kSndDojoBoss,      kSndSnowyBoss};
    for (int level = 0; level < kNumLevels; ++level) {
        SCOPED_TRACE(level);
        game = std::make_unique<Gameworld>();
        game->theRoom.SetLevel(level);
        headless::FinishSounds();
        // All the themes are started so that the check can tell stopping this level's theme from
        // stopping every sound.
        for (int theme : themes)
            services.sounds->PlaySound(theme);
        // An exploder would kill her at this distance; the boss's burst must not.
        HeroineAt(Vector3(0.1f, 0, 0), kPlayerNormal);
        // 0.9 lies beyond an exploder's 0.65 but inside the boss's reach of 1, and 1.05 lies
        // outside it.
        Enemy* near = Add(Zombie(kZombieNormal, Vector3(0, 0.9f, 0)));
        Enemy* far = Add(Zombie(kZombieNormal, Vector3(0, -1.05f, 0)));

        game->GibEnemy(DyingBoss(Vector3(), Vector3(1, 1, 0)), 100, false);

        EXPECT_TRUE(game->vaskDead);
        for (int theme : themes)
            EXPECT_EQ(services.sounds->IsSoundDone(theme), theme == themes[level]) << theme;
        EXPECT_EQ(game->playerOne.GetState(), kPlayerNormal);
        EXPECT_EQ(game->playerGiblets.getSize(), 0);
        EXPECT_FALSE(near->IsAlive());
        // The push still divides by 0.4225 despite the wider reach: 10 * 0.81 / 0.4225 is about
        // 19.17.
        EXPECT_NEAR(near->GetVelocity().y, 10.0 * 0.81 / 0.4225, 1e-3);
        EXPECT_TRUE(far->IsAlive());
        ASSERT_EQ(game->decalList.getSize(), 1);
        game->decalList.start();
        game->decalList.next();
        EXPECT_FLOAT_EQ(game->decalList.get()->size, 1.0f);
        EXPECT_EQ(game->playerGrenades.getSize(), 1);
    }

    // Its own gore: six boss parts and fifty splatters flung wide.
    game = std::make_unique<Gameworld>();
    game->GibEnemy(DyingBoss(Vector3(), Vector3(1, 1, 0)), 100, false);
    std::vector<Gib> gibs = All(game->zombieGiblets);
    ASSERT_EQ(gibs.size(), 56u);
    float widest = 0.0f;
    int splatters = 0;
    for (const Gib& gib : gibs) {
        EXPECT_TRUE(gib.IsVask());
        if (gib.gibType == kGibSplatter) {
            splatters += 1;
            widest = std::max(widest, std::fabs(gib.GetVelocity().x));
        }
    }
    EXPECT_EQ(splatters, 50);
    // Without the boss's 2.5 a splatter could not pass 2 / 2.5.
    EXPECT_GT(widest, 0.8f);
    // The boss's speed of 1 is flung at up to twice over and widened by 2.5, and the splatter's
    // own 2.5 takes that back off, which leaves 2.
    EXPECT_LE(widest, 2.0f);
}

TEST_F(GibbingTest, ABossStillInTheFightLeavesOnlyGore)
{
    Enemy boss;
    boss.SetEnemyType(kEnemyVask, 0);
    // Just 0.1 away, so it would die if this boss set off a blast.
    Enemy* bystander = Add(Zombie(kZombieNormal, Vector3(0.1f, 0, 0)));
    game->GibEnemy(boss, 100, false);
    EXPECT_EQ(game->zombieGiblets.getSize(), 56);
    EXPECT_FALSE(game->vaskDead);
    EXPECT_EQ(game->playerGrenades.getSize(), 0);
    EXPECT_TRUE(bystander->IsAlive());
}

TEST_F(GibbingTest, TheHeroineBreaksIntoSixPartsAndFiftyLongerSplatters)
{
    headless::FinishSounds();
    size_t before = headless::PlayedSoundIds().size();
    game->playerOne.SetPosition(Vector3(0.5f, -0.5f, 0));
    game->GibPlayer();

    std::vector<int> sounds = headless::PlayedSoundIds();
    EXPECT_EQ(sounds.size(), before + 1);
    EXPECT_EQ(sounds.back(), kSndSplat);

    std::vector<Gib> gibs = All(game->playerGiblets);
    ASSERT_EQ(gibs.size(), 56u);
    EXPECT_EQ(game->zombieGiblets.getSize(), 0);
    int parts[kGibSplatter + 1] = {};
    float widest = 0.0f;
    for (const Gib& gib : gibs) {
        parts[gib.gibType] += 1;
        EXPECT_EQ(gib.gibColor, 0);
        EXPECT_FALSE(gib.IsScorched());
        EXPECT_FALSE(gib.IsVask());
        EXPECT_EQ(gib.GetPosition().x, 0.5f);
        EXPECT_EQ(gib.GetPosition().y, -0.5f);
        if (gib.gibType == kGibSplatter) {
            // Twice the 0.5 that SetGibType gives an unscorched splatter, so the longer life has
            // to be set after the type.
            EXPECT_EQ(gib.lifeTime, 1.0);
            widest = std::max(widest, std::fabs(gib.GetVelocity().x));
        } else {
            EXPECT_LE(std::fabs(gib.GetVelocity().x), 2.0f);
        }
    }
    for (int type = kGibHead; type <= kGibPiece5; ++type)
        EXPECT_EQ(parts[type], 1) << type;
    EXPECT_EQ(parts[kGibSplatter], 50);
    // A base of 4 flung up to twice over, slowed by 2.5.
    EXPECT_GT(widest, 2.0f);
    EXPECT_LE(widest, 8.0f / 2.5f + 1e-5f);
}

} // namespace
