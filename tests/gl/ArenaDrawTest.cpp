/*
 * Draws a posed arena with real OpenGL calls and judges the result by the pixels read back. One
 * class sets up the room and its actors once, draws them in a fixed order, and projects world
 * points into the frame with the same camera. The tests mostly draw a scene twice with a single
 * thing changed, then check how many pixels differ and whether they lie near the projected point.
 * This works because nothing else is stepped between two compared frames.
 */
#include "engine/LinkedList.h"
#include "game/Bullet.h"
#include "game/Decal.h"
#include "game/Gib.h"
#include "game/Grenade.h"
#include "game/Laser.h"
#include "game/Player.h"
#include "game/Powerup.h"
#include "game/Railtrail.h"
#include "game/Room.h"
#include "support/GLTest.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Indexed by the level number that Room::GetLevel() returns, so the entries here and in the next
// table must follow the order of the levels.
const int kStageZombies[kNumLevels] = {kTexConstructEnemy, kTexBiohazardEnemy, kTexWonderlandEnemy,
                                       kTexGameGridEnemy,  kTexDojoEnemy,      kTexSnowyEnemy};
const int kStageHeroines[kNumLevels] = {kTexConstructZel, kTexBiohazardZel, kTexWonderlandZel,
                                        kTexGameGridZel,  kTexDojoZel,      kTexSnowyZel};

// Turns the game's own texture id into the GL texture through the manager singleton, which must
// exist by then.
void Bind(int textureId)
{
    glBindTexture(GL_TEXTURE_2D, TextureMgr::GetSingletonPtr()->GetTexture(textureId));
}

// Which parts of the scene to draw, so that a test can take one away and
// see where its pixels were.
struct Cast {
    // The tests fill this by position: Cast{false, true} drops the heroine and Cast{true, false}
    // the blast, so the order of the two fields matters.
    bool heroine = true;
    bool blast = true;
};

// The arena of one stage with a bit of everything in it, drawn the way the
// game draws a frame: room, decals, walls, gibs, heroine, pick-ups, shots,
// grenades, trails.
class Arena {
public:
    explicit Arena(int stage)
    {
        room.SetLevel(stage);
        room.OpenDoor(0);
        room.Step(1.0f);
        // Set by hand after the step, so that no step moves this door and it is drawn half way.
        room.doors[6] = true;
        room.doorPosition[6] = 0.5f;

        heroine.Step(0.02f, Vector3(), false, false);
        // Idle steps until she reaches the normal state. The loop has no limit of its own, so it
        // relies on stepping alone getting her there.
        while (heroine.GetState() != kPlayerNormal)
            heroine.Step(0.1f, Vector3(), false, false);
        heroine.stridePosition = 1.2;
        heroine.Step(0.01f, Vector3(1, 1, 0), false, false);
        // Comes after the walking step, which was given a direction and could move her; the tests
        // look for her at exactly this point.
        heroine.SetPosition(kHeroineAt);

        // The slugs stand on a diagonal from the heroine, 0.3 apart on both axes: (-0.1, -0.3),
        // (0.2, 0.0) and (0.5, 0.3). Each is a local that ends with its pass through the loop, so
        // the list has to keep its own copy.
        for (int i = 0; i < 3; ++i) {
            Bullet slug;
            slug.SetSize(0.2, 0.06);
            slug.SetTexturePos(Vector3(0.75f, 0.5f, 0), Vector3(1.0f, 0.53125f, 0));
            slug.SetLifeTime(100.0);
            slug.SetPosition(kHeroineAt + Vector3(0.3f + 0.3f * i, 0.3f + 0.3f * i, 0.25f));
            slug.SetRotation(-45.0);
            bullets.add(slug);
        }
        Bullet flame;
        // Stays 0.01 inside the quarter-wide cell that starts at (0.75, 0.25).
        flame.SetTexturePos(Vector3(0.76f, 0.26f, 0), Vector3(0.99f, 0.49f, 0));
        flame.SetLifeTime(0.1);
        flame.MakeFlame();
        flame.SetPosition(Vector3(0.5f, -0.9f, 0.25f));
        bullets.add(flame);

        laser.SetWidth(0.06);
        laser.SetLifeTime(0.2);
        laser.SetPosition(kHeroineAt + Vector3(0, 0, 0.25f));
        laser.SetRotation(60.0);
        laser.Step(0.0);

        Railtrail trail;
        trail.SetPosition(Vector3(1.4f, -0.2f, 0));
        trail.SetRotation(20.0);
        trail.SetLifeTime(0.3);
        trails.add(trail);

        Grenade blast;
        blast.SetPosition(kBlastAt);
        // Draw() recognises the blast by this state when a test leaves it out, so no other entry
        // of the grenades list may be given it.
        blast.SetState(kGrenadeExploding);
        blast.Step(0.3);
        grenades.add(blast);
        Grenade thrown;
        thrown.SetPosition(Vector3(0.2f, 0.4f, 0.7f));
        thrown.Chuck(Vector3(100, 100, 0));
        grenades.add(thrown);
        Grenade mine;
        mine.SetMine(Vector3(1.3f, 0.9f, 0.25f));
        mines.add(mine);

        for (int type = kPowerupSpread; type <= kPowerupOneUp; ++type) {
            Powerup pickup;
            pickup.SetType(type);
            // A type with value 1 lands at x = -1.6 and each following one 0.4 further right, so
            // the pictures stand side by side.
            pickup.SetPosition(Vector3(-1.6f + 0.4f * (type - 1), -1.3f, 0.125f));
            pickup.lifeTime = 3.0;  // showing its first picture
            powerups.add(pickup);
        }

        for (int type = kGibHead; type <= kGibSplatter; ++type) {
            Gib gib;
            gib.SetGibType(type, false, false);
            // Four to a row: type 5 gets x = 0.6 + 0.3 = 0.9 and y = 1.3 + 0.35 = 1.65, since type
            // / 4 is an integer division.
            gib.SetPosition(Vector3(0.6f + 0.3f * (type % 4), 1.3f + 0.35f * (type / 4), 0.0875f));
            gibs.add(gib);
        }

        Decal scorch;
        scorch.SetType(kDecalBlast);
        scorch.SetSize(1.0);
        // The scorch mark shares the blast's spot but is drawn whatever the cast, so it cancels
        // out when frames with and without the blast are compared.
        scorch.SetPosition(kBlastAt);
        decals.add(scorch);
        for (int i = 0; i < 3; ++i) {
            Decal splat;
            splat.SetType(kDecalSplat);
            splat.SetSize(0.15 + 0.05 * i);
            splat.SetPosition(Vector3(0.7f + 0.35f * i, 1.0f, 0));
            decals.add(splat);
        }
    }

    // Later parts paint over earlier ones wherever the depth test is off, so the order of the
    // blocks is part of the picture. Nothing is stepped here, which lets a test call this
    // repeatedly and get the same scene.
    void Draw(const Cast& cast)
    {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_DEPTH_TEST);
        LoadSceneMatrices(camera);

        room.DrawLowerWalls();
        room.DrawFloor();

        glColor4f(1, 1, 1, 1);
        Bind(kTexDecals);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Decals lie in the plane of the floor, where a depth test could let the two flicker
        // through each other. Without it they simply cover the floor.
        glDisable(GL_DEPTH_TEST);
        // The cursor lives in the list: start() puts it before the first element and next() both
        // advances and reports whether there is one. Two nested walks over the same list would
        // disturb each other.
        for (decals.start(); decals.next();)
            decals.get()->Draw();

        glEnable(GL_DEPTH_TEST);
        room.Draw();
        // Switching the test off also stops depth writes. Gibs, heroine, pick-ups and shots are
        // therefore not hidden by the walls, and they leave nothing in the depth buffer that could
        // hide the grenades drawn later.
        glDisable(GL_DEPTH_TEST);

        glColor4f(1, 1, 1, 1);
        Bind(kStageZombies[room.GetLevel()]);
        for (gibs.start(); gibs.next();)
            gibs.get()->Draw();

        if (cast.heroine) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glColor4f(1, 1, 1, 1);
            Bind(kStageHeroines[room.GetLevel()]);
            heroine.Draw();
        }

        Bind(kTexPowerups);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (powerups.start(); powerups.next();)
            powerups.get()->Draw();

        // Additive from here: the colour is added to what is already there, so black parts of the
        // bullet sheet leave no mark.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        Bind(kTexBullets);
        laser.Draw();
        for (bullets.start(); bullets.next();)
            bullets.get()->Draw();

        glEnable(GL_DEPTH_TEST);
        // Without the blast only the exploding grenade is skipped; the thrown one is drawn in both
        // frames and so does not count as a difference.
        for (grenades.start(); grenades.next();)
            if (cast.blast || grenades.get()->GetState() != kGrenadeExploding)
                grenades.get()->Draw();
        for (mines.start(); mines.next();)
            mines.get()->Draw();

        // Set again so that the trails do not depend on the blending or texture that the grenades
        // and mines left behind.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        Bind(kTexBullets);
        for (trails.start(); trails.next();)
            trails.get()->Draw();
        glEnable(GL_DEPTH_TEST);
        // Waits until the drawing is complete before the caller reads the frame.
        glFinish();
    }

    // Where a world point lands in the frame (rows top first), with the
    // camera's matrices.
    void ScreenPoint(Vector3 world, int* x, int* y)
    {
        // ProjectToFrame() is given no camera, so the matrices are loaded first instead of relying
        // on what the last drawing left.
        LoadSceneMatrices(camera);
        double fx, fy;
        ProjectToFrame(world, &fx, &fy);
        *x = static_cast<int>(fx);
        *y = static_cast<int>(fy);
    }

    static const Vector3 kHeroineAt;
    static const Vector3 kBlastAt;

    // Used by both Draw() and ScreenPoint(). A test that moves it gets expected positions that
    // still match the picture.
    CCamera camera = GameCamera();
    Room room;
    Player heroine;
    Laser laser;
    LinkedList<Bullet> bullets;
    LinkedList<Railtrail> trails;
    LinkedList<Grenade> grenades;
    // Kept apart from the grenades although the type is the same; the cast has no influence on
    // this list.
    LinkedList<Grenade> mines;
    LinkedList<Powerup> powerups;
    LinkedList<Gib> gibs;
    LinkedList<Decal> decals;
};

const Vector3 Arena::kHeroineAt(-0.4f, -0.6f, 0.0f);
const Vector3 Arena::kBlastAt(-1.1f, 0.9f, 0.0f);

// Standard deviation of brightness, taken as the plain sum of the three channels. A frame that is
// half 0 and half 60 has mean 30 and mean square 1800, so the result is the root of 1800 - 900,
// which is 30. A frame of one even colour gives 0.
double Spread(const Frame& frame)
{
    double sum = 0.0, squares = 0.0;
    const int n = frame.width * frame.height;
    for (int i = 0; i < n; ++i) {
        double luma = frame.rgb[i * 3] + frame.rgb[i * 3 + 1] + frame.rgb[i * 3 + 2];
        sum += luma;
        squares += luma * luma;
    }
    double mean = sum / n;
    return std::sqrt(squares / n - mean * mean);
}

using ArenaDraw = GLTest;

TEST_F(ArenaDraw, EveryStageShowsItsRoomAndTheActorsWhereTheyStand)
{
    double floorColours[kNumLevels][3];
    for (int stage = 0; stage < kNumLevels; ++stage) {
        SCOPED_TRACE(stage);
        Arena arena(stage);
        arena.Draw(Cast());
        Frame frame = ReadFrame();
        SaveFrame(frame, "arena-stage-" + std::to_string(stage));
        // Comes after the read, because the contents of the back buffer are not defined once it
        // has been swapped. The draws that follow begin with a clear.
        SDL_GL_SwapBuffers();

        // A blank or nearly even picture fails here, before any positions are looked at.
        EXPECT_GT(Spread(frame), 20.0);

        // A patch of bare floor between the centre and the top door.
        int x, y;
        arena.ScreenPoint(Vector3(0.0f, 1.2f, 0.0f), &x, &y);
        // Kept for every stage until the loop is over, when the floors are compared with each
        // other.
        frame.Mean(x, y, 6, floorColours[stage]);

        // Taking the heroine away changes the pixels round where she stands.
        arena.Draw(Cast{false, true});
        Difference heroine = Compare(frame, ReadFrame());
        // Her position is on the floor, so the expected centre is raised by 0.2 towards the middle
        // of her body.
        arena.ScreenPoint(Arena::kHeroineAt + Vector3(0, 0, 0.2f), &x, &y);
        EXPECT_GT(heroine.count, 1500);
        EXPECT_NEAR(heroine.x, x, 30.0);
        EXPECT_NEAR(heroine.y, y, 40.0);

        // And the grenade's blast is a ball of fire over its own spot.
        arena.Draw(Cast{true, false});
        Difference blast = Compare(frame, ReadFrame());
        arena.ScreenPoint(Arena::kBlastAt, &x, &y);
        EXPECT_GT(blast.count, 10000);
        EXPECT_NEAR(blast.x, x, 40.0);
        EXPECT_NEAR(blast.y, y, 40.0);
    }

    // Starting b at a + 1 checks each pair of stages once and never a stage against itself.
    for (int a = 0; a < kNumLevels; ++a)
        for (int b = a + 1; b < kNumLevels; ++b) {
            // Sum of the absolute channel differences. Means of (100, 90, 80) and (102, 93, 82)
            // differ by 2 + 3 + 2 = 7 and pass, while (102, 92, 81) gives 5 and fails.
            double distance = 0.0;
            for (int c = 0; c < 3; ++c)
                distance += std::fabs(floorColours[a][c] - floorColours[b][c]);
            EXPECT_GT(distance, 6.0) << "stages " << a << " and " << b << " share a floor";
        }
}

TEST_F(ArenaDraw, EachDoorSlidesInItsOwnWall)
{
    // From high above, so that the whole octagon shows.
    Arena arena(kLevelConstruct);
    arena.camera.PositionCamera(0, -1.5f, 7.5f, 0, 0, 0, 0, 1, 0);
    // The constructor left door 0 open and door 6 half way, so all of them are closed and given a
    // second to move before the reference frame is taken.
    for (int door = 0; door < kNumDoors; ++door)
        arena.room.CloseDoor(door);
    arena.room.Step(1.0f);
    arena.Draw(Cast());
    Frame shut = ReadFrame();

    // The two pictures from this block are only saved for looking at; nothing is checked on them.
    arena.room.OpenDoor(0);
    arena.room.OpenDoor(5);
    arena.room.doors[2] = true;
    arena.room.doorPosition[2] = 0.5f;
    arena.room.Step(1.0f);
    arena.Draw(Cast());
    SaveFrame(ReadFrame(), "arena-overview");
    arena.room.SetLightState(kLightsSiren);
    arena.room.Step(0.2f);
    arena.Draw(Cast());
    SaveFrame(ReadFrame(), "arena-siren");
    // Lights and doors go back to how the reference frame needs them. A leftover of either would
    // count as a difference for every door in the loop below.
    arena.room.SetLightState(kLightsSteady);
    for (int door = 0; door < kNumDoors; ++door)
        arena.room.CloseDoor(door);
    arena.room.Step(1.0f);

    for (int door = 0; door < kNumDoors; ++door) {
        SCOPED_TRACE(door);
        arena.room.OpenDoor(door);
        arena.room.Step(1.0f);
        arena.Draw(Cast());
        Difference open = Compare(shut, ReadFrame());
        // Closed again before the next pass, so that each comparison with the shut frame shows a
        // single door.
        arena.room.CloseDoor(door);
        arena.room.Step(1.0f);

        int x, y;
        // Half a unit above the door's wall point, where the centre of the changed pixels is
        // expected. A door that opened in another wall would miss it by more than the tolerance.
        arena.ScreenPoint(arena.room.wallPoints[door] + Vector3(0, 0, 0.5f), &x, &y);
        EXPECT_GT(open.count, 300);
        EXPECT_NEAR(open.x, x, 25.0);
        EXPECT_NEAR(open.y, y, 25.0);
    }
}

TEST_F(ArenaDraw, RoomDrawingLeavesTheMatrixAsItFoundIt)
{
    Room room;
    room.Staticize();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A view that is not the identity, so that a room which ended by resetting the matrix would be
    // noticed too.
    gluLookAt(0, -1, 3, 0, 0, 0, 0, 1, 0);
    GLfloat before[16], after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    room.DrawLowerWalls();
    room.DrawFloor();
    room.Draw();
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    // Compared with a tolerance because moving a float matrix away and back need not restore the
    // last bits.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(after[i], before[i], 1e-4) << i;
    // Also catches an unbalanced matrix stack, since popping too often or pushing too deep raises
    // a GL error.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ArenaDraw, AGrenadeNeverSetUpDrawsNothingAndCopiesDrawLikeTheOriginal)
{
    // Draws one grenade alone on black from the game's camera, so that frames from different calls
    // can be compared pixel by pixel.
    auto drawOnly = [](Grenade& grenade) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        LoadSceneMatrices(GameCamera());
        grenade.Draw();
        glFinish();
        return ReadFrame();
    };

    Grenade never;
    never.SetPosition(Vector3(0, 0, 0));
    Frame nothing = drawOnly(never);
    // Zero spread only proves that the frame has one even brightness; the single pixel read next
    // rules out that it is a bright one.
    EXPECT_EQ(Spread(nothing), 0.0);
    EXPECT_EQ(nothing.At(400, 300)[0], 0);

    Grenade blast;
    blast.SetState(kGrenadeBigBlast);
    Frame original = drawOnly(blast);
    // Makes sure the original shows up at all, otherwise the equality below could hold between two
    // empty frames.
    EXPECT_GT(Compare(nothing, original).count, 1000);
    LinkedList<Grenade> list;
    list.add(blast);
    list.start();
    list.next();
    // No tolerance here: the grenade taken from the list must give exactly the same pixels.
    EXPECT_EQ(Compare(original, drawOnly(*list.get())).count, 0);
    // Arena::Draw() turns the depth test on once before the grenades and mines, so a grenade that
    // left it off would change how the next ones are drawn.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

} // namespace
