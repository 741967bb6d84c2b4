#include "frontend/GameState.h"
#include "game/SceneSheets.h"
#include "game/draw/DrawSupport.h"
#include "game/draw/Hud.h"
#include "platform/Platform.h"
#include "support/GLTest.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The frame as DrawGame drew it before its long lists went out in batches:
// every zombie, gib and decal through its own Draw, with a matrix of its
// own. The batches must leave the picture as it was.
void DrawGameOneByOne(Gameworld& g)
{
    int level = g.theRoom.GetLevel();
    auto drawGibs = [](LinkedList<Gib>& gibs, bool boss) {
        for (gibs.start(); gibs.next();)
            if (gibs.get()->IsVask() == boss)
                gibs.get()->Draw();
    };

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    LoadSceneMatrices(g.camera);
    NormalBlending();
    g.theRoom.DrawLowerWalls();
    g.theRoom.DrawFloor();

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    BindSheet(kTexDecals);
    NormalBlending();
    glDisable(GL_DEPTH_TEST);
    for (g.decalList.start(); g.decalList.next();)
        g.decalList.get()->Draw();

    NormalBlending();
    BindSheet(ZombieSheet(level));
    for (LinkedList<Enemy>& queue : g.doorEnemies)
        for (queue.start(); queue.next();)
            if (queue.get()->GetState() != kZombieDying)
                queue.get()->Draw(g.camera);

    glEnable(GL_DEPTH_TEST);
    g.theRoom.Draw();
    glDisable(GL_DEPTH_TEST);

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    BindSheet(ZombieSheet(level));
    for (Enemy* enemy : g.displayEnemies)
        if (enemy != nullptr && enemy->GetState() <= kZombieTeleportIn)
            enemy->Draw(g.camera);
    drawGibs(g.zombieGiblets, false);
    BindSheet(PreviousZombieSheet(level));
    drawGibs(g.previousGibs, false);

    NormalBlending();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    BindSheet(HeroineSheet(g.gameState, g.playerSelect, g.stageSelect, level));
    g.playerOne.Draw();
    for (g.playerGiblets.start(); g.playerGiblets.next();)
        g.playerGiblets.get()->Draw();

    BindSheet(BossSheet(level));
    for (g.enemies.start(); g.enemies.next();)
        if (g.enemies.get()->IsVask())
            g.enemies.get()->Draw(g.camera);
    drawGibs(g.zombieGiblets, true);
    BindSheet(PreviousBossSheet(level));
    drawGibs(g.previousGibs, true);

    BindSheet(kTexPowerups);
    NormalBlending();
    for (g.powerups.start(); g.powerups.next();)
        g.powerups.get()->Draw();

    glDisable(GL_DEPTH_TEST);
    AdditiveBlending();
    BindSheet(kTexBullets);
    g.playerLaser.Draw();
    for (LinkedList<Bullet>* bullets : {&g.playerBullets, &g.enemyBullets})
        for (bullets->start(); bullets->next();)
            bullets->get()->Draw();

    glEnable(GL_DEPTH_TEST);
    for (LinkedList<Grenade>* grenades : {&g.playerGrenades, &g.playerMines, &g.playerExplodingMines})
        for (grenades->start(); grenades->next();)
            grenades->get()->Draw();

    AdditiveBlending();
    BindSheet(kTexBullets);
    for (g.railGunTrails.start(); g.railGunTrails.next();)
        g.railGunTrails.get()->Draw();

    DrawHeadUpDisplay(g);
    glEnable(GL_DEPTH_TEST);
    platform::SwapBuffers();
}

// A crowded frame of a stage: hundreds of zombies of every colour, some
// fading in and some dying, queues at the doors, the boss, gibs of every
// kind in the three lists and decals of both kinds, fresh and fading, all
// overlapping so that the order of drawing shows.
class BatchedDraw : public GLTest {
protected:
    template <typename T>
    static void Empty(LinkedList<T>& list)
    {
        for (list.start(); list.next();)
            list.remove();
    }

    float Uniform(float low, float high) { return low + (high - low) * (std::rand() % 10000) / 10000.0f; }

    void Crowd(int stage)
    {
        Gameworld& g = *game;
        std::srand(static_cast<unsigned>(stage) + 1);
        Empty(g.enemies);
        Empty(g.zombieGiblets);
        Empty(g.previousGibs);
        Empty(g.playerGiblets);
        Empty(g.decalList);
        Empty(g.powerups);
        for (LinkedList<Enemy>& queue : g.doorEnemies)
            Empty(queue);
        g.gameState = g.scoreType = kStateNewGame;
        g.theRoom.SetLevel(stage);
        g.theRoom.OpenDoor(2);
        g.theRoom.Step(1.0f);
        g.camera = GameCamera();
        g.playerOne.Reset();

        const int kColours[3] = {kZombieNormal, kZombieExploder, kZombieTeleporter};
        for (int i = 0; i < 600; ++i) {
            Enemy zombie;
            zombie.SetEnemyType(kEnemyZombie, 1);
            zombie.SetPosition(Vector3(Uniform(-2.2f, 2.2f), Uniform(-2.2f, 2.2f), 0));
            zombie.SetEnemyColor(kColours[i % 3]);
            zombie.spriteRotation = std::rand() % 8;
            zombie.spriteFrame = std::rand() % 3;
            zombie.teleportAlpha = Uniform(0.0f, 1.0f);
            if (i % 17 == 0)
                zombie.enemyState = kZombieDying;
            g.enemies.add(zombie);
        }
        Enemy boss;
        boss.SetEnemyType(kEnemyVask, 2);
        boss.SetPosition(Vector3(0.3f, 0.8f, 0));
        boss.redShade = 0.4;
        boss.vaskGlow = 1.0;
        boss.vaskExhaust = 0.7;
        g.enemies.add(boss);
        FillBuckets();
        for (int door = 0; door < kNumDoors; ++door)
            for (int i = 0; i < 5; ++i) {
                Enemy waiting;
                waiting.SetEnemyType(kEnemyZombie, 1);
                waiting.SetPosition(Vector3(0.3f * i - 0.6f, 2.7f + 0.1f * i, 0));
                waiting.SetEnemyColor(kColours[(door + i) % 3]);
                if (i == 4)
                    waiting.enemyState = kZombieDying;
                g.doorEnemies[door].add(waiting);
            }

        LinkedList<Gib>* lists[3] = {&g.zombieGiblets, &g.previousGibs, &g.playerGiblets};
        for (int i = 0; i < 900; ++i) {
            Gib gib;
            gib.SetPosition(Vector3(Uniform(-2.4f, 2.4f), Uniform(-2.4f, 2.4f), 0));
            gib.SetGibType(i % (kGibSplatter + 1), i % 5 == 0, i % 7 == 0);
            gib.SetGibColor(i % 3);
            gib.position.z = Uniform(0.0875f, 0.6f);
            gib.headRotation = Uniform(0.0f, 359.0f);
            gib.SetLifeTime(Uniform(0.1f, 2.0f));
            lists[i % 3]->add(gib);
        }
        for (int i = 0; i < 1200; ++i) {
            Decal decal;
            decal.SetType(i % 4 == 0 ? kDecalBlast : kDecalSplat);
            decal.SetSize(Uniform(0.02f, 1.0f));
            decal.SetPosition(Vector3(Uniform(-2.4f, 2.4f), Uniform(-2.4f, 2.4f), 0));
            decal.lifeTime = Uniform(0.0f, 3.0f);
            g.decalList.add(decal);
        }
    }

    void FillBuckets() { FillDepthBuckets(*game); }

    // Both drawings see the same random numbers (the room's static, the
    // dying boss's shake).
    Frame Draw(void (*draw)(Gameworld&))
    {
        rand.reset();
        rand = std::make_unique<Randomizer>(11);
        draw(*game);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return ReadFrame();
    }
};

// Corners worked out on the CPU rather than by the matrix stack round off
// a little differently, which moves a texel's weight by a hair here and
// there; anything drawn out of order, left out or tinted wrongly differs
// by far more.
TEST_F(BatchedDraw, ACrowdedFrameLooksAsItDidDrawnOneByOne)
{
    const int kRounding = 4;
    for (int stage : {kLevelConstruct, kLevelWonderland, kLevelSnowy}) {
        Crowd(stage);
        Frame oneByOne = Draw(DrawGameOneByOne);
        Frame batched = Draw([](Gameworld& g) { g.DrawGame(); });
        int most = 0;
        size_t at = 0;
        for (size_t i = 0; i < batched.rgb.size(); ++i)
            if (std::abs(batched.rgb[i] - oneByOne.rgb[i]) > most) {
                most = std::abs(batched.rgb[i] - oneByOne.rgb[i]);
                at = i / 3;
            }
        EXPECT_LE(most, kRounding) << "stage " << stage << ", pixel (" << at % kScreenWidth << ", "
                                   << at / kScreenWidth << ")";
    }
}

} // namespace
