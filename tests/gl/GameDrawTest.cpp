#include "frontend/GameState.h"
#include "support/GLTest.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

double Brightness(const Frame& frame, Box box)
{
    double sum = 0.0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            sum += frame.At(x, y)[0] + frame.At(x, y)[1] + frame.At(x, y)[2];
    return sum / ((box.right - box.left) * (box.bottom - box.top) * 3.0);
}

// A game in progress on the first stage: the heroine, zombies in the arena
// and behind an open door, the boss, shots, a blast, pick-ups, gore and the
// display.
class GameDraw : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        StartScene();
    }

    template <typename T>
    static void Empty(LinkedList<T>& list)
    {
        for (list.start(); list.next();)
            list.remove();
    }

    void StartScene()
    {
        Gameworld& g = *game;
        Empty(g.enemies);
        Empty(g.doorEnemies[0]);
        Empty(g.playerBullets);
        Empty(g.playerGrenades);
        Empty(g.powerups);
        Empty(g.zombieGiblets);
        Empty(g.decalList);
        g.gameState = g.scoreType = kStateNewGame;
        g.controlScheme = kSchemeKeyboardMouse;
        g.largeCrossHair = 0;
        g.theRoom.SetLevel(kLevelConstruct);
        g.theRoom.OpenDoor(0);
        g.theRoom.Step(1.0f);

        Player& her = g.playerOne;
        her.Reset();
        her.Step(0.02f, Vector3(), false, false);
        while (her.GetState() != kPlayerNormal)
            her.Step(0.1f, Vector3(), false, false);
        her.SetPosition(kHeroineAt);
        her.score = 12345;
        her.remainingLives = 3;
        her.carnageMeter = 2.5;
        her.grenadeTimer = 0.5;
        g.crossHairPosition = Vector3(200, 470, 0);
        g.crossHairRotation = 30.0;

        // Where the game's camera settles over her, easing a quarter of
        // the way each update.
        g.camera.PositionCamera(0, -1, 3, 0, 0, 0, 0, 1, 0);
        for (int update = 0; update < 200; ++update) {
            Vector3 c = g.camera.Position() * 0.75f + kHeroineAt * 0.125f;
            g.camera.PositionCamera(c.x, c.y - 0.15f, 3, c.x, c.y + 0.35f, 0, 0, 1, 0);
        }

        AddZombie(Vector3(-1.2f, 0.9f, 0), kZombieNormal);
        AddZombie(Vector3(1.4f, -0.3f, 0), kZombieNormal);
        AddZombie(Vector3(0.9f, 1.2f, 0), kZombieExploder);
        Enemy boss;
        boss.SetEnemyType(kEnemyVask, 2);
        boss.SetPosition(Vector3(-0.2f, 1.4f, 0));
        g.enemies.add(boss);
        FillBuckets();

        Enemy waiting;
        waiting.SetEnemyType(kEnemyZombie, 1);
        waiting.SetPosition(kQueuedAt);
        g.doorEnemies[0].add(waiting);

        // A fan from her spread gun, fired up and to the right with the
        // fire keys and a little way out.
        her.gun = kGunSpread;
        her.gunLevel = 1;
        g.controlScheme = kSchemeKeyboardOnly;
        g.upFire = g.rightFire = true;
        g.FireBullet(0.02);
        g.upFire = g.rightFire = false;
        g.controlScheme = kSchemeKeyboardMouse;
        for (g.playerBullets.start(); g.playerBullets.next();)
            g.playerBullets.get()->Step(0.05);
        Grenade blast;
        blast.SetPosition(Vector3(1.3f, 0.6f, 0));
        blast.SetState(kGrenadeExploding);
        blast.Step(0.3);
        g.playerGrenades.add(blast);
        Powerup pickup;
        pickup.SetType(kPowerupSpread);
        pickup.SetPosition(Vector3(-1.5f, -1.0f, 0.125f));
        pickup.lifeTime = 3.0;
        g.powerups.add(pickup);
        for (int type = kGibHead; type <= kGibSplatter; ++type) {
            Gib gib;
            gib.SetGibType(type, false, false);
            gib.SetPosition(Vector3(-1.0f + 0.2f * type, -1.6f, 0.0875f));
            g.zombieGiblets.add(gib);
        }
        Decal splat;
        splat.SetType(kDecalSplat);
        splat.SetSize(0.3);
        splat.SetPosition(Vector3(0.5f, -1.2f, 0));
        g.decalList.add(splat);
    }

    Enemy* AddZombie(Vector3 at, int colour)
    {
        Enemy zombie;
        zombie.SetEnemyType(kEnemyZombie, 1);
        zombie.SetPosition(at);
        zombie.SetEnemyColor(colour);
        game->enemies.add(zombie);
        game->enemies.start();
        game->enemies.next();
        return game->enemies.get();
    }

    void FillBuckets() { FillDepthBuckets(*game); }

    // Takes every zombie out of the arena, and out of the depth buckets
    // that would otherwise still point at them.
    void RemoveEnemies()
    {
        Empty(game->enemies);
        FillBuckets();
    }

    // Gives a sheet one plain opaque colour, so that what the display
    // draws with it covers exactly its quads whatever the art looks like.
    void PaintSheet(int textureId, unsigned char grey)
    {
        std::vector<unsigned char> texels(4 * 4 * 4, grey);
        for (int i = 3; i < 64; i += 4)
            texels[i] = 255;
        glBindTexture(GL_TEXTURE_2D, textures->GetTexture(textureId));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }

    Frame Draw()
    {
        game->DrawGame();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // The screen the media library draws into keeps the frame after the
        // swap that ends DrawGame.
        return ReadFrame();
    }

    // The pixel a world point lands on through the game camera.
    void ScreenPoint(Vector3 world, int* x, int* y)
    {
        LoadSceneMatrices(game->camera);
        double fx, fy;
        ProjectToFrame(world, &fx, &fy);
        *x = static_cast<int>(fx);
        *y = static_cast<int>(fy);
    }

    // Where a point of the display's 800 x 600 frame lands on screen, to
    // the nearest pixel edge: the display keeps the camera's look-at, which
    // sways it a little.
    void DisplayPoint(float fx, float fy, int* x, int* y)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, 800.0, 600.0, 0.0, 1.0, 1024.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        game->camera.Look();
        double sx, sy;
        ProjectToFrame(Vector3(fx, fy, 0.0f), &sx, &sy);
        *x = static_cast<int>(std::lround(sx));
        *y = static_cast<int>(std::lround(sy));
    }

    static const Vector3 kHeroineAt;
    static const Vector3 kQueuedAt;

};

const Vector3 GameDraw::kHeroineAt(-0.5f, -0.6f, 0.0f);
const Vector3 GameDraw::kQueuedAt(0.0f, 2.75f, 0.0f);  // just behind the top door

TEST_F(GameDraw, AGameInProgressShowsTheArenaItsActorsAndTheDisplay)
{
    Frame frame = Draw();
    SaveFrame(frame, "game-in-progress");
    EXPECT_GT(Brightness(frame, kWholeFrame), 40.0);

    // The heroine stands where she is.
    game->playerOne.playerState = kPlayerDead;
    Difference her = Compare(frame, Draw());
    game->playerOne.playerState = kPlayerNormal;
    int x, y;
    ScreenPoint(kHeroineAt + Vector3(0, 0, 0.2f), &x, &y);
    EXPECT_GT(her.count, 1000);
    EXPECT_NEAR(her.x, x, 30);
    EXPECT_NEAR(her.y, y, 40);

    // Every piece of the display sits in its own place. The camera's sway
    // moves the display a pixel or two, hence the margins.
    // On a dark, empty arena nothing saturates the additive display.
    PaintSheet(kTexFont, 255);
    PaintSheet(kTexHud, 100);
    PaintSheet(kTexBullets, 255);
    for (int sheet : {kTexConstructFloor, kTexConstructWall, kTexConstructDoor})
        PaintSheet(sheet, 20);
    struct Case {
        const char* name;
        std::function<void(Gameworld&)> change;
        Box within;
        Box expected;
        int slack;
    };
    const Case cases[] = {
        {"score digits run left from the units", [](Gameworld& g) { g.playerOne.score = 0; }, {0, 0, 340, 45},
         {130, 10, 252, 42}, 2},
        // Survival shows her time, its minutes left of where the score's
        // digits end and its colons drawn over them; practice its notice
        // on two lines.
        {"survival time", [](Gameworld& g) { g.scoreType = kStateSurvival; }, {0, 0, 340, 45}, {102, 10, 230, 42}, 2},
        {"practice notice", [](Gameworld& g) { g.scoreType = kStatePractice; }, {0, 0, 340, 65},
         {18, 10, 282, 60}, 2},
        {"three lives", [](Gameworld& g) { g.playerOne.remainingLives = 0; }, {150, 36, 340, 80},
         {217, 40, 289, 72}, 2},
        {"grenade charge from the bottom", [](Gameworld& g) { g.playerOne.grenadeTimer = 0.0; }, {330, 0, 420, 90},
         {343, 42, 407, 74}, 2},
        // 60 pixels of fill per point of carnage, from x 490.
        {"carnage fill", [](Gameworld& g) { g.playerOne.carnageMeter = 2.9; }, {480, 0, 800, 90}, {640, 10, 664, 74},
         2},
        // Turned 30 degrees, the crosshair's corners reach past its square's
        // sides.
        {"small crosshair", [](Gameworld& g) { g.controlScheme = kSchemeKeyboardOnly; }, {100, 370, 300, 570},
         {178, 448, 222, 492}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartScene();
        RemoveEnemies();
        Empty(game->playerGrenades);
        Frame before = Draw();
        c.change(*game);
        Difference change = Compare(before, Draw(), c.within);
        ASSERT_GT(change.count, 50);
        int left, top, right, bottom;
        DisplayPoint(c.expected.left, c.expected.top, &left, &top);
        DisplayPoint(c.expected.right, c.expected.bottom, &right, &bottom);
        // The last covered pixel lies one short of the far edge.
        EXPECT_NEAR(change.left, left, c.slack);
        EXPECT_NEAR(change.right, right - 1, c.slack);
        EXPECT_NEAR(change.top, top, c.slack);
        EXPECT_NEAR(change.bottom, bottom - 1, c.slack);
    }

    // The large crosshair is twice as wide.
    StartScene();
    Frame small = Draw();
    game->largeCrossHair = 1;
    Frame large = Draw();
    game->controlScheme = kSchemeKeyboardOnly;
    Frame none = Draw();
    Difference big = Compare(large, none, {50, 320, 350, 570});
    Difference little = Compare(small, none, {50, 320, 350, 570});
    EXPECT_NEAR(big.right - big.left, 2.0 * (little.right - little.left), 4.0);
    EXPECT_NEAR(big.x, little.x, 1.0);
    EXPECT_NEAR(big.y, little.y, 1.0);
}

// Lit pixels in a box of a frame drawn on the darkened, empty arena.
int LitPixels(const Frame& frame, Box box)
{
    int lit = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            lit += frame.At(x, y)[0] + frame.At(x, y)[1] + frame.At(x, y)[2] > 90;
    return lit;
}

TEST_F(GameDraw, AShakingCameraKeepsTheWholeDisplay)
{
    PaintSheet(kTexFont, 255);
    PaintSheet(kTexHud, 100);
    for (int sheet : {kTexConstructFloor, kTexConstructWall, kTexConstructDoor})
        PaintSheet(sheet, 20);
    RemoveEnemies();
    Empty(game->playerGrenades);
    const Box pieces[] = {{100, 0, 300, 80}, {330, 0, 480, 80}, {480, 0, 800, 80}};

    Vector3 c = game->camera.Position() + Vector3(0, 0.15f, 0);
    Frame steady = Draw();
    // The shake's extremes: eye and look-at thrown 0.05 apart each way.
    for (float eyeX : {-0.05f, 0.049f})
        for (float lookX : {-0.05f, 0.049f})
            for (float eyeY : {-0.05f, 0.049f}) {
                SCOPED_TRACE(testing::Message() << eyeX << " " << lookX << " " << eyeY);
                game->camera.PositionCamera(c.x + eyeX, c.y - 0.15f + eyeY, 3.049f, c.x + lookX,
                                            c.y + 0.35f - eyeY, -0.05f, 0, 1, 0);
                Frame shaken = Draw();
                for (const Box& box : pieces)
                    EXPECT_NEAR(LitPixels(shaken, box), LitPixels(steady, box), 0.1 * LitPixels(steady, box))
                        << "display cut at x " << box.left;
            }
}

TEST_F(GameDraw, ArenaZombiesComeFromTheBucketsFarOnesFirst)
{
    Frame all = Draw();

    // A zombie the last update left out of the buckets is not drawn.
    Enemy* stray = AddZombie(Vector3(-1.6f, -0.2f, 0), kZombieNormal);
    EXPECT_EQ(Compare(all, Draw()).count, 0);
    FillBuckets();
    Difference shown = Compare(all, Draw());
    int x, y;
    ScreenPoint(stray->GetPosition() + Vector3(0, 0, 0.125f), &x, &y);
    EXPECT_GT(shown.count, 300);
    EXPECT_NEAR(shown.x, x, 15);
    EXPECT_NEAR(shown.y, y, 20);
    stray->Kill();
    stray->enemyState = kZombieDying;
    EXPECT_EQ(Compare(all, Draw()).count, 0) << "a dying zombie in the buckets";

    // Two zombies, one just in front of the other: the nearer one covers
    // the red one further up the arena.
    StartScene();
    for (game->enemies.start(); game->enemies.next();)
        game->enemies.remove();
    Enemy* near = AddZombie(Vector3(0.3f, 0.2f, 0), kZombieNormal);
    FillBuckets();
    Frame nearAlone = Draw();
    AddZombie(Vector3(0.32f, 0.3f, 0), kZombieExploder);
    FillBuckets();
    Frame both = Draw();
    ScreenPoint(near->GetPosition() + Vector3(0, 0, 0.125f), &x, &y);
    Box body = {x - 6, y - 6, x + 6, y + 6};
    EXPECT_EQ(Compare(nearAlone, both, body).count, 0) << "the far zombie shows through";
    // Walked the other way round, the red one would be in front.
    std::reverse(std::begin(game->displayEnemies), std::end(game->displayEnemies));
    EXPECT_GT(Compare(nearAlone, Draw(), body).count, 20);
}

TEST_F(GameDraw, QueuesBehindTheDoorsShowThroughAnOpenDoorButNotTheDying)
{
    // From high above, so that the top door shows.
    game->camera.PositionCamera(0, -1.5f, 7.5f, 0, 0, 0, 0, 1, 0);
    Frame withQueue = Draw();
    SaveFrame(withQueue, "game-door-queue");
    for (game->doorEnemies[0].start(); game->doorEnemies[0].next();)
        game->doorEnemies[0].get()->enemyState = kZombieDying;
    Frame dying = Draw();
    game->doorEnemies[0].start();
    game->doorEnemies[0].next();
    game->doorEnemies[0].remove();
    Frame empty = Draw();

    EXPECT_EQ(Compare(dying, empty).count, 0);
    Difference queue = Compare(withQueue, empty);
    int x, y;
    ScreenPoint(kQueuedAt + Vector3(0, 0, 0.125f), &x, &y);
    EXPECT_GT(queue.count, 100);
    EXPECT_NEAR(queue.x, x, 20);
    EXPECT_NEAR(queue.y, y, 20);
}

TEST_F(GameDraw, TheHeroineWearsTheSheetOfHerStageOrHerCostume)
{
    // The default heroine on the second stage of a normal game wears the
    // same sheet as the costume of character 2, and another than character
    // 1's; in survival she keeps the stage chosen in the menus.
    Box her;
    int x, y;
    ScreenPoint(kHeroineAt + Vector3(0, 0, 0.2f), &x, &y);
    her = {x - 30, y - 45, x + 30, y + 35};
    auto drawAs = [&](int state, int character, int stageSelect, int level) {
        game->gameState = game->scoreType = state;
        game->playerSelect = character;
        game->stageSelect = stageSelect;
        game->theRoom.SetLevel(level);
        return Draw();
    };
    auto differs = [&](const Frame& a, const Frame& b) { return Compare(a, b, her).count; };
    Frame stage = drawAs(kStateNewGame, kCharacterDefault, 0, kLevelBiohazard);
    EXPECT_EQ(differs(stage, drawAs(kStateNewGame, kCharacterResidentZel, 0, kLevelBiohazard)), 0);
    EXPECT_GT(differs(stage, drawAs(kStateNewGame, kCharacterDarkShadesZel, 0, kLevelBiohazard)), 100);
    EXPECT_EQ(differs(stage, drawAs(kStateSurvival, kCharacterDefault, kLevelBiohazard, kLevelBiohazard)), 0);
    EXPECT_GT(differs(stage, drawAs(kStateSurvival, kCharacterDefault, kLevelDojo, kLevelBiohazard)), 100);
}

TEST_F(GameDraw, PauseHidesTheBannerAndTheFadeDarkensToGameOver)
{
    game->waveNumber = 5;
    game->wavePosition = Vector3(60, 110, 0);
    Frame plain = Draw();
    game->spawnWave = true;
    Frame banner = Draw();
    SaveFrame(banner, "game-wave-banner");
    Difference words = Compare(plain, banner);
    EXPECT_GT(words.count, 2000);

    game->isPaused = true;
    Frame paused = Draw();
    SaveFrame(paused, "game-paused");
    game->spawnWave = false;
    EXPECT_EQ(Compare(paused, Draw()).count, 0) << "the banner shows while paused";
    Difference notice = Compare(plain, paused);
    EXPECT_GT(notice.count, 2000);
    EXPECT_NEAR(notice.top, 275, 6);
    EXPECT_LE(notice.bottom, 360);
    EXPECT_GE(notice.left, 10);
    // Green writing.
    double green = 0.0, red = 0.0;
    for (int yy = notice.top; yy <= notice.bottom; ++yy)
        for (int xx = notice.left; xx <= notice.right; ++xx) {
            green += paused.At(xx, yy)[1] - plain.At(xx, yy)[1];
            red += paused.At(xx, yy)[0] - plain.At(xx, yy)[0];
        }
    EXPECT_GT(green, 4.0 * std::fabs(red));
    game->isPaused = false;

    // The veil's strength is the fade's seconds over 2.5: a fifth of the
    // way it takes a fifth of the light; at the end only the words show.
    Box scene = {100, 420, 700, 560};
    double lit = Brightness(plain, scene);
    ASSERT_GT(lit, 10.0);
    game->gameState = kStateGameOver;
    game->gameOverAlpha = 0.5;
    Frame fading = Draw();
    EXPECT_NEAR(Brightness(fading, scene) / lit, 0.8, 0.05);
    game->gameOverAlpha = 5.0;
    Frame over = Draw();
    SaveFrame(over, "game-over");
    EXPECT_LT(Brightness(over, scene), 1.0);
    int redText = 0;
    for (int yy = 275; yy < 355; ++yy)
        for (int xx = 50; xx < 780; ++xx) {
            const unsigned char* q = over.At(xx, yy);
            redText += q[0] > 150 && q[1] < 60 && q[2] < 60;
        }
    EXPECT_GT(redText, 3000);
}

} // namespace
