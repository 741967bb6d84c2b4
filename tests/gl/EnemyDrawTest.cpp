/*
 * Draws enemies onto a black frame through Enemy::Draw, reads the pixels back and judges the
 * pictures by how many pixels are lit, where they lie and what colours they hold. Zombie and Boss
 * build an enemy in a fixed pose, DrawOnBlack paints it with the scene's GL state, and InkOf or
 * Compare turns the resulting frame into numbers. The caller binds the sheet before drawing,
 * picked by stage from the two tables. Galleries and arena pictures are also saved for looking at,
 * with looser checks or none.
 */
#include "game/Enemy.h"
#include "game/GameTypes.h"
#include "game/Room.h"
#include "support/GLTest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Indexed by stage number, here and in the boss table, so the order must follow the level
// constants. A missing entry would compile and silently become 0.
const int kZombieSheets[kNumLevels] = {kTexConstructEnemy, kTexBiohazardEnemy, kTexWonderlandEnemy,
                                       kTexGameGridEnemy,  kTexDojoEnemy,      kTexSnowyEnemy};
const int kBossSheets[kNumLevels] = {kTexConstructBoss, kTexBiohazardBoss, kTexWonderlandBoss,
                                     kTexGameGridBoss,  kTexDojoBoss,      kTexSnowyBoss};

bool Lit(const Frame& frame, int x, int y)
{
    // The sum must pass 12, so a texel of (4, 4, 4) still counts as black while (5, 4, 4) is lit.
    // Faint remains of blending are thus left out of the count and the centre.
    const unsigned char* p = frame.At(x, y);
    return p[0] + p[1] + p[2] > 12;
}

// What an enemy drew on black: how many pixels, their centre, their mean
// and their largest colour values.
struct Ink {
    int count = 0;
    double x = 0.0, y = 0.0;
    double mean[3] = {0, 0, 0};
    int most[3] = {0, 0, 0};
};

// Sums over the lit pixels first and divides at the end, so the centre and the mean ignore the
// black around the enemy.
Ink InkOf(const Frame& frame)
{
    Ink ink;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (!Lit(frame, x, y))
                continue;
            ++ink.count;
            ink.x += x;
            ink.y += y;
            for (int c = 0; c < 3; ++c) {
                ink.mean[c] += frame.At(x, y)[c];
                // Taken from lit pixels alone. A largest value of 0 means that no lit pixel has
                // any of that channel, which is stricter than a low mean.
                ink.most[c] = std::max(ink.most[c], static_cast<int>(frame.At(x, y)[c]));
            }
        }
    // Without this guard an empty frame would give 0/0, and the fade-in test, which multiplies
    // count by mean, would get NaN instead of 0.
    if (ink.count > 0) {
        ink.x /= ink.count;
        ink.y /= ink.count;
        for (double& m : ink.mean)
            m /= ink.count;
    }
    return ink;
}

int Differing(const Frame& a, const Frame& b) { return Compare(a, b).count; }

// The game's camera over the centre of the arena, or a higher one for the
// galleries.
CCamera Camera(float height = 3.0f)
{
    CCamera camera;
    // The arguments are eye, look-at and up. The eye moves back as it rises: height 3 puts it at y
    // -0.15, height 6 at y -0.3, both looking at y 0.35.
    camera.PositionCamera(0, -0.15f * height / 3.0f, height, 0, 0.35f, 0, 0, 1, 0);
    return camera;
}

void Clear()
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Where a world point lands in the frame through the camera, rows top
// first.
void ScreenPoint(CCamera camera, Vector3 world, double* x, double* y)
{
    // Replaces the current GL matrices, so drawing that follows must load its own, as DrawOnBlack
    // does.
    LoadSceneMatrices(camera);
    ProjectToFrame(world, x, y);
}

Enemy Zombie(int color, int sector, int frame, Vector3 where)
{
    Enemy zombie;
    zombie.SetEnemyType(kEnemyZombie, 0);
    zombie.SetPosition(where);
    zombie.SetEnemyColor(color);
    // Full alpha, since a lower one dims the picture, as the fade-in test shows. Facing and frame
    // are likewise written straight into the fields, so no animation step has a say in the result.
    zombie.teleportAlpha = 1.0;
    zombie.enemyState = kZombieSeek;
    zombie.spriteRotation = sector;
    zombie.spriteFrame = frame;
    return zombie;
}

Enemy Boss(int sector, Vector3 where)
{
    Enemy boss;
    boss.SetEnemyType(kEnemyVask, 0);
    boss.SetPosition(where);
    boss.spriteRotation = sector;
    // Both fields are angles whose sine sets the strength, so a quarter turn gives 1. Tests that
    // want the glow or the flame gone overwrite them with -pi/2 or 0.
    boss.vaskGlow = kGamePi / 2;      // the glow at its brightest
    boss.vaskExhaust = kGamePi / 2;  // the flame at its longest
    return boss;
}

class EnemyDraw : public GLTest {
protected:
    void Bind(int textureId) { glBindTexture(GL_TEXTURE_2D, textures->GetTexture(textureId)); }

    // As the scene draws them: normal blending, white, no depth test, the
    // farther ones first.
    void DrawOnBlack(std::vector<Enemy> enemies, int sheet, CCamera camera = Camera())
    {
        Clear();
        LoadSceneMatrices(camera);
        // Set afresh on every call, because a zombie draws with whatever blend it finds.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DEPTH_TEST);
        glColor4f(1, 1, 1, 1);
        Bind(sheet);
        // With the depth test off, later enemies cover earlier ones, so a larger y goes first. The
        // sort is stable, which keeps enemies of equal y in the order given, and it works on the
        // function's own copy of the list.
        std::stable_sort(enemies.begin(), enemies.end(),
                         [](const Enemy& a, const Enemy& b) { return a.GetPosition().y > b.GetPosition().y; });
        for (Enemy& enemy : enemies)
            enemy.Draw(camera);
        glEnable(GL_DEPTH_TEST);
    }

};

TEST_F(EnemyDraw, EveryStageHasAZombieForEachFacingAndFrameTintedByItsColour)
{
    const Vector3 at(0.3f, 0.2f, 0);
    for (int stage = 0; stage < kNumLevels; ++stage) {
        SCOPED_TRACE(stage);
        int sheet = kZombieSheets[stage];

        // The gallery: facings across, the three frames of a plain zombie,
        // then an exploder and a teleporter, from the top.
        std::vector<Enemy> gallery;
        const int colors[5] = {kZombieNormal, kZombieNormal, kZombieNormal, kZombieExploder, kZombieTeleporter};
        const int frames[5] = {0, 1, 2, 1, 2};
        // The grid is centred on the origin: sectors 0 to 7 run from x -2.45 to 2.45, rows 0 to 4
        // from y 1.9 to -1.9. The camera at height 6 takes it in.
        for (int row = 0; row < 5; ++row)
            for (int sector = 0; sector < 8; ++sector)
                gallery.push_back(Zombie(colors[row], sector, frames[row],
                                         Vector3(-2.45f + 0.7f * sector, 1.9f - 0.95f * row, 0)));
        DrawOnBlack(gallery, sheet, Camera(6.0f));
        SaveFrame(ReadFrame(), "enemy-zombies-stage-" + std::to_string(stage));

        // Each of the 24 cells is a picture of its own, standing where the
        // zombie stands.
        double cx, cy;
        // Aims 0.125 above the floor point the zombie stands on, the spot its picture is expected
        // to centre around.
        ScreenPoint(Camera(), at + Vector3(0, 0, 0.125f), &cx, &cy);
        std::vector<Frame> cells;
        for (int sector = 0; sector < 8; ++sector)
            for (int frame = 0; frame < 3; ++frame) {
                SCOPED_TRACE(testing::Message() << "sector " << sector << " frame " << frame);
                DrawOnBlack({Zombie(kZombieNormal, sector, frame, at)}, sheet);
                cells.push_back(ReadFrame());
                Ink ink = InkOf(cells.back());
                EXPECT_GT(ink.count, 1500);
                EXPECT_NEAR(ink.x, cx, 25.0);
                EXPECT_NEAR(ink.y, cy, 45.0);
                // Untinted: no channel is shut out.
                for (int c = 0; c < 3; ++c)
                    EXPECT_GT(ink.mean[c], 40.0) << c;
            }
        // 24 cells make 276 pairs. Starting b at a + 1 skips comparing a cell with itself, which
        // would differ in 0 pixels and fail.
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b)
                EXPECT_GT(Differing(cells[a], cells[b]), 30) << "cells " << a << " and " << b;

        // The exploder is pure red; the teleporter mostly blue.
        DrawOnBlack({Zombie(kZombieExploder, 2, 1, at)}, sheet);
        Ink red = InkOf(ReadFrame());
        // Needed beside the zero checks: an empty frame also has largest values of 0 and would
        // pass them.
        EXPECT_GT(red.count, 1500);
        EXPECT_EQ(red.most[1], 0);
        EXPECT_EQ(red.most[2], 0);
        DrawOnBlack({Zombie(kZombieTeleporter, 2, 2, at)}, sheet);
        Ink blue = InkOf(ReadFrame());
        EXPECT_GT(blue.count, 1500);
        EXPECT_GT(blue.mean[2], 1.8 * blue.mean[0]);
        EXPECT_GT(blue.mean[2], 1.8 * blue.mean[1]);
    }
}

TEST_F(EnemyDraw, TheDyingAndTheUnseenDrawNothingAndATeleporterFadesIn)
{
    int sheet = kZombieSheets[kLevelConstruct];
    Enemy dying = Zombie(kZombieNormal, 0, 0, Vector3());
    // Drawn straight after Kill with no step between, so the zombie has to vanish at once.
    dying.Kill();
    DrawOnBlack({dying}, sheet);
    EXPECT_EQ(InkOf(ReadFrame()).count, 0);

    std::vector<double> brightness;
    for (double alpha : {0.0, 0.5, 1.0}) {
        Enemy teleporter = Zombie(kZombieTeleporter, 0, 2, Vector3());
        teleporter.enemyState = kZombieTeleportIn;
        teleporter.teleportAlpha = alpha;
        DrawOnBlack({teleporter}, sheet);
        Ink ink = InkOf(ReadFrame());
        // Count times mean is the total blue light. On black, normal blending scales it with
        // alpha, so alpha 0.5 should give about half the total of alpha 1; the check below accepts
        // 0.38 to 0.62.
        brightness.push_back(ink.count * ink.mean[2]);
    }
    EXPECT_EQ(brightness[0], 0.0);
    EXPECT_NEAR(brightness[1] / brightness[2], 0.5, 0.12);
}

TEST_F(EnemyDraw, AZombieKeepsTheBlendAndTheBossLeavesItNormalBothLeaveTheMatrix)
{
    Enemy wreck = Boss(4, Vector3(-0.5f, 0.5f, 0));
    wreck.enemyState = kVaskDying;
    struct Case {
        Enemy enemy;
        int sheet;
        GLint destination;  // of the blend afterwards, from additive before
    };
    const Case cases[] = {
        {Zombie(kZombieExploder, 3, 1, Vector3(0.5f, 0.5f, 0)), kZombieSheets[kLevelDojo], GL_ONE},
        {Boss(1, Vector3(0, 0.5f, 0)), kBossSheets[kLevelDojo], GL_ONE_MINUS_SRC_ALPHA},
        {wreck, kBossSheets[kLevelDojo], GL_ONE_MINUS_SRC_ALPHA},
    };
    LoadSceneMatrices(Camera());
    GLfloat before[16], after[16];
    // Read once before the loop, so a matrix left changed by one case would also show in the cases
    // after it.
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    // A copy, so that drawing works on its own enemy and the table stays as written.
    for (Case c : cases) {
        SCOPED_TRACE(c.enemy.GetState());
        Bind(c.sheet);
        // Back to additive for each case, since the boss before it leaves normal blending behind.
        // Starting from a different destination is what shows whether Draw set the blend or left
        // it alone.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        c.enemy.Draw(Camera());
        GLint source = 0, destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        EXPECT_EQ(source, GL_SRC_ALPHA);
        EXPECT_EQ(destination, c.destination);
        // Compared exactly, which holds when the matrix is saved and restored; undoing a transform
        // by its inverse could leave rounding errors.
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after[i], before[i]) << i;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(EnemyDraw, EveryStageHasABossForEachFacingWithFlameGlowAndHitFlash)
{
    const Vector3 at(-0.2f, 0.3f, 0);
    for (int stage = 0; stage < kNumLevels; ++stage) {
        SCOPED_TRACE(stage);
        int sheet = kBossSheets[stage];

        // The gallery: eight facings in two rows, then a fresh hit, a faded
        // one and the shaking wreck.
        std::vector<Enemy> gallery;
        // Four to a row: sector 5 lands in column 1 of the second row, at x -0.7, y 0.3.
        for (int sector = 0; sector < 8; ++sector)
            gallery.push_back(Boss(sector, Vector3(-2.1f + 1.4f * (sector % 4), 1.6f - 1.3f * (sector / 4), 0)));
        for (int i = 0; i < 3; ++i) {
            Enemy boss = Boss(0, Vector3(-1.4f + 1.4f * i, -1.25f, 0));
            // The first boss gets 1.0 and the second 0.5; the third also gets 0.5 here, but the
            // branch below sets it back to 0 so that the wreck shows untinted.
            boss.redShade = i == 0 ? 1.0 : 0.5;
            if (i == 2) {
                boss.redShade = 0.0;
                boss.enemyState = kVaskDying;
            }
            gallery.push_back(boss);
        }
        DrawOnBlack(gallery, sheet, Camera(6.0f));
        SaveFrame(ReadFrame(), "enemy-bosses-stage-" + std::to_string(stage));

        double cx, cy;
        ScreenPoint(Camera(), at + Vector3(0, 0, 0.125f), &cx, &cy);
        std::vector<Frame> facings;
        for (int sector = 0; sector < 8; ++sector) {
            SCOPED_TRACE(sector);
            DrawOnBlack({Boss(sector, at)}, sheet);
            facings.push_back(ReadFrame());
            Ink ink = InkOf(facings.back());
            EXPECT_GT(ink.count, 4000);
            EXPECT_NEAR(ink.x, cx, 25.0);
            EXPECT_NEAR(ink.y, cy, 60.0);
            EXPECT_GT(ink.mean[1], 30.0);
        }
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                EXPECT_GT(Differing(facings[a], facings[b]), 100) << "facings " << a << " and " << b;

        // A fresh hit turns every layer pure red.
        Enemy hit = Boss(0, at);
        // The zero checks on green and blue cover the glow and the flame too, as Boss sets both at
        // full strength.
        hit.redShade = 1.0;
        DrawOnBlack({hit}, sheet);
        Ink red = InkOf(ReadFrame());
        EXPECT_GT(red.count, 4000);
        EXPECT_EQ(red.most[1], 0);
        EXPECT_EQ(red.most[2], 0);

        // The glow lies in a band below the middle of the body; with its
        // sine below zero it is gone.
        Enemy dark = Boss(0, at);
        dark.vaskGlow = -kGamePi / 2;
        DrawOnBlack({dark}, sheet);
        Frame withoutGlow = ReadFrame();
        // The frame of facing 0 serves as the lit picture. The dark boss has the same place,
        // facing and flame, so what differs is the glow.
        Frame withGlow = facings[0];
        Difference glow = Compare(withGlow, withoutGlow);
        EXPECT_GT(glow.count, 300);
        // Rows count from the top, so a larger y is lower in the frame.
        EXPECT_GT(glow.y, cy);
        EXPECT_NEAR(glow.x, cx, 25.0);

        // A flame of length 0 leaves the jet's root only.
        Enemy idle = Boss(0, at);
        idle.vaskExhaust = 0.0;
        DrawOnBlack({idle}, sheet);
        // The frame compared against has the flame at full length, so losing the flame must cost
        // more than 200 lit pixels.
        EXPECT_LT(InkOf(ReadFrame()).count, InkOf(withGlow).count - 200);
    }
}

TEST_F(EnemyDraw, TheDyingBossShakesFromFrameToFrame)
{
    Enemy wreck = Boss(2, Vector3(0.4f, 0.1f, 0));
    wreck.enemyState = kVaskDying;
    std::vector<double> xs;
    // The same wreck is drawn six times with no step between, so any shift of its centre comes
    // from Draw itself. The spread must be wide enough to see, yet small enough to keep the wreck
    // near its place.
    for (int i = 0; i < 6; ++i) {
        DrawOnBlack({wreck}, kBossSheets[kLevelSnowy]);
        Ink ink = InkOf(ReadFrame());
        EXPECT_GT(ink.count, 2000);
        xs.push_back(ink.x);
    }
    double lowest = *std::min_element(xs.begin(), xs.end());
    double highest = *std::max_element(xs.begin(), xs.end());
    EXPECT_GT(highest - lowest, 5.0);
    EXPECT_LT(highest - lowest, 120.0);
}

// For the eye: each stage's room with a crowd, a queue in a doorway and the
// boss, drawn in the scene's order.
TEST_F(EnemyDraw, ACrowdInEachArena)
{
    for (int stage = 0; stage < kNumLevels; ++stage) {
        SCOPED_TRACE(stage);
        Room room;
        room.SetLevel(stage);
        room.OpenDoor(4);
        room.Step(1.0f);
        CCamera camera = Camera();

        // Draws the same room with or without enemies, so that comparing the two frames measures
        // what the enemies add.
        auto draw = [&](bool withEnemies) {
            Clear();
            LoadSceneMatrices(camera);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            room.DrawLowerWalls();
            room.DrawFloor();
            glEnable(GL_DEPTH_TEST);
            room.Draw();
            // The enemies go by painting order from here on, without being tested against the
            // depth the room has written.
            glDisable(GL_DEPTH_TEST);
            if (withEnemies) {
                glColor4f(1, 1, 1, 1);
                Bind(kZombieSheets[stage]);
                for (int i = 0; i < 9; ++i) {
                    // Zombies 1 and 5 are teleporters, 3 and 7 exploders, the rest plain. Zombie
                    // 4, for example, is plain, with facing 4 and frame 1, at x 0, y 1.0.
                    int color = i % 4 == 3 ? kZombieExploder : i % 4 == 1 ? kZombieTeleporter : kZombieNormal;
                    Enemy zombie = Zombie(color, (i * 3) % 8, i % 3,
                                          Vector3(-1.4f + 0.35f * i, 1.3f - 0.3f * (i % 3), 0));
                    zombie.Draw(camera);
                }
                Bind(kBossSheets[stage]);
                // Painted last because at y -0.4 it stands nearer than the zombies, whose lowest y
                // is 0.7.
                Boss(0, Vector3(0.2f, -0.4f, 0)).Draw(camera);
            }
            glEnable(GL_DEPTH_TEST);
            return ReadFrame();
        };
        Frame empty = draw(false);
        Frame crowd = draw(true);
        SaveFrame(crowd, "enemy-arena-stage-" + std::to_string(stage));
        EXPECT_GT(Differing(empty, crowd), 15000);
    }
}

} // namespace
