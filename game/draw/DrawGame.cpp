#include "game/Gameworld.h"

#include "engine/ResourceTables.h"
#include "game/SceneSheets.h"
#include "game/draw/DrawSupport.h"
#include "game/draw/Hud.h"
#include "game/draw/ZombieBatch.h"
#include "platform/Platform.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {
// Gibs and decals go in one batch per list: hundreds of them at a time,
// where a matrix change and a glBegin for each would cost more than the
// quads themselves.
template <typename T>
void DrawBatch(LinkedList<T>& list)
{
    glBegin(GL_QUADS);
    for (list.start(); list.next();)
        list.get()->AddToBatch();
    glEnd();
}

// Gibs of the zombies or of the boss, which are cut from different sheets.
void DrawGibs(LinkedList<Gib>& gibs, bool boss)
{
    glBegin(GL_QUADS);
    for (gibs.start(); gibs.next();)
        if (gibs.get()->IsVask() == boss)
            gibs.get()->AddToBatch();
    glEnd();
}

template <typename T>
void DrawAll(LinkedList<T>& list)
{
    for (list.start(); list.next();)
        list.get()->Draw();
}
} // namespace

// One frame of play: the scene through the game camera, far things first,
// then the head-up display over it. With the depth test mostly off, the
// order of the passes is what puts one thing in front of another.
void Gameworld::DrawGame()
{
    int level = theRoom.GetLevel();

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A 4:3 frame whatever the window's shape.
    gluPerspective(60.0, 1.3333333333333333, 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    NormalBlending();
    camera.Look();

    theRoom.DrawLowerWalls();
    theRoom.DrawFloor();

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    BindSheet(kTexDecals);
    NormalBlending();
    glDisable(GL_DEPTH_TEST);
    DrawBatch(decalList);

    // Zombies waiting behind the doors, drawn before the walls so that a
    // shut door hides them.
    NormalBlending();
    BindSheet(ZombieSheet(level));
    {
        ZombieBatch queued;
        for (LinkedList<Enemy>& queue : doorEnemies)
            for (queue.start(); queue.next();)
                if (queue.get()->GetState() != kZombieDying)
                    queued.Add(*queue.get());
    }

    glEnable(GL_DEPTH_TEST);
    theRoom.Draw();
    glDisable(GL_DEPTH_TEST);

    // Zombies in the arena, from the depth buckets the last update filled:
    // those further up the arena come first, nearer ones over them.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    BindSheet(ZombieSheet(level));
    {
        ZombieBatch arena;
        for (Enemy* enemy : displayEnemies)
            if (enemy != nullptr && enemy->GetState() <= kZombieTeleportIn)
                arena.Add(*enemy);
    }
    DrawGibs(zombieGiblets, false);
    BindSheet(PreviousZombieSheet(level));
    DrawGibs(previousGibs, false);

    NormalBlending();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    BindSheet(HeroineSheet(gameState, playerSelect, stageSelect, level));
    playerOne.Draw();
    DrawBatch(playerGiblets);

    BindSheet(BossSheet(level));
    for (enemies.start(); enemies.next();)
        if (enemies.get()->IsVask())
            enemies.get()->Draw(camera);
    DrawGibs(zombieGiblets, true);
    BindSheet(PreviousBossSheet(level));
    DrawGibs(previousGibs, true);

    BindSheet(kTexPowerups);
    NormalBlending();
    DrawAll(powerups);

    glDisable(GL_DEPTH_TEST);
    AdditiveBlending();
    BindSheet(kTexBullets);
    playerLaser.Draw();
    DrawAll(playerBullets);
    DrawAll(enemyBullets);

    // Grenades, mines and blasts bind their own sheets and blending.
    glEnable(GL_DEPTH_TEST);
    DrawAll(playerGrenades);
    DrawAll(playerMines);
    DrawAll(playerExplodingMines);

    AdditiveBlending();
    BindSheet(kTexBullets);
    DrawAll(railGunTrails);

    DrawHeadUpDisplay(*this);

    glEnable(GL_DEPTH_TEST);
    platform::SwapBuffers();
}
