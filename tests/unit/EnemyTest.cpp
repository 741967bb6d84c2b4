#include "game/Enemy.h"

#include "engine/Randomizer.h"
#include "game/Gameworld.h"
#include "support/Services.h"

#include <gtest/gtest.h>

namespace {

using EnemyTest = WithServices;

TEST_F(EnemyTest, ANewEnemyIsATeleporterFadingInWithOneOrTwoHitPoints)
{
    Randomizer& rand = *services.rand;
    for (unsigned int seed : {1u, 2u, 3u, 4u}) {
        rand.Seed(seed);
        int drawn = rand.Rand(2);
        rand.Seed(seed);
        Enemy enemy;
        EXPECT_EQ(enemy.hitPoints, drawn + 1) << seed;
    }

    Enemy enemy;
    EXPECT_EQ(enemy.enemyState, kZombieTeleportIn);
    EXPECT_EQ(enemy.enemyColor, kZombieTeleporter);
    EXPECT_TRUE(enemy.enemyAlive);
    EXPECT_EQ(enemy.fuse, 0.5);
    EXPECT_FALSE(enemy.detonate);
    EXPECT_EQ(enemy.pointValue, 100);
    EXPECT_EQ(enemy.teleportAlpha, 0.0);
    EXPECT_EQ(enemy.position.x, 0.0f);
}

TEST_F(EnemyTest, ResetBringsBackTheStartValues)
{
    Enemy enemy;
    enemy.position = Vector3(1, 2, 0);
    enemy.enemyState = kVaskDying;
    enemy.pointValue = 10000;
    enemy.detonate = true;
    enemy.Reset();
    EXPECT_EQ(enemy.position.y, 0.0f);
    EXPECT_EQ(enemy.enemyState, kZombieTeleportIn);
    EXPECT_EQ(enemy.pointValue, 100);
    EXPECT_FALSE(enemy.detonate);
    EXPECT_GE(enemy.hitPoints, 1.0);
    EXPECT_LE(enemy.hitPoints, 2.0);
}

TEST_F(EnemyTest, TheGameObjectStartsWithAQuietArena)
{
    Gameworld game;
    EXPECT_EQ(game.theRoom.GetLevel(), kLevelConstruct);
    EXPECT_EQ(game.theRoom.lightState, kLightsSteady);
    EXPECT_FALSE(game.theRoom.GetDoorState(0));
    EXPECT_EQ(game.playerOne.GetState(), kPlayerDead);
    EXPECT_EQ(game.playerOne.GetRemainingLives(), 3);
    EXPECT_EQ(game.playerLaser.GetLifeTime(), 0.0);
    EXPECT_EQ(game.grenadesExploding, 0);
    EXPECT_EQ(game.enemies.getSize(), 0);
    EXPECT_EQ(game.playerGrenades.getSize(), 0);
    EXPECT_EQ(game.decalList.getSize(), 0);
    EXPECT_EQ(game.powerups.getSize(), 0);
    for (int door = 0; door < kNumDoors; ++door)
        EXPECT_EQ(game.doorEnemies[door].getSize(), 0);
}

} // namespace
