/*
 * Calls the firing methods of a Gameworld directly, without a running game, and checks the
 * bullets, beam, mines, grenades, sounds and cool-downs that come of each call. A typical case
 * arms the heroine with Arm, sets the pointer with PointAt, fires once and reads the result
 * through Shots, Target and NewSounds. Arm has to come before PointAt, which works out the pointer
 * from her position. The cases of one test share a world, so shots and sounds pile up unless
 * ClearShots and MarkSounds are called in between.
 */
#include "game/Gameworld.h"

#include "game/GameTypes.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Headings in radians; the game turns shots by degrees of its own, with
// 3.1419 for pi.
double Heading(Vector3 v) { return std::atan2(v.y, v.x); }
double Radians(double gameDegrees) { return gameDegrees * kGamePi / 180.0; }

// Difference of two headings, folded into -pi .. pi.
double Between(double from, double to) { return std::remainder(to - from, 2.0 * M_PI); }

// Each test gets a fixture, and so a Gameworld, of its own; only the cases looped over inside one
// test can affect each other.
class Weapons : public WithServices {
protected:
    // Tests that never call Arm themselves, such as the one that counts dropped mines, rely on
    // this: the default gun, at the origin, ready to fire.
    void SetUp() override { Arm(kGunDefault, 0); }

    // She stands alive and ready to fire at `at` with the gun at its level.
    void Arm(int gun, int level, Vector3 at = Vector3())
    {
        // Mines, their cool-down and the grenade charge are not touched here, so a test that
        // depends on them has to set them itself.
        Player& p = game.playerOne;
        p.alive = true;
        p.playerState = kPlayerNormal;
        p.position = at;
        p.gun = gun;
        p.gunLevel = level;
        p.armageddonTime = 0.0;
        p.lastBulletTime = 0.0;
        // A known facing, so that a test can tell when a call has left the torso alone.
        p.torsoRotation = 3;
        p.isFiring = 0.0;
    }

    // The pointer at (dx, dy) aim pixels from her (y up), left button held.
    void PointAt(double dx, double dy)
    {
        // The inverse of the game's aim: 100 pixels a unit across, 90 a unit up, her origin at
        // (400, 300) and y flipped in a window 600 high. From (0.25, -0.5), an offset of (200, 0)
        // gives x = 400 + 25 + 200 = 625 and y = 600 - (300 - 45) = 345. Rounding rather than
        // truncating keeps float positions such as 0.2f from losing a pixel.
        Vector3 p = game.playerOne.GetPosition();
        int x = static_cast<int>(std::lround(400 + p.x * 100.0 + dx));
        int y = static_cast<int>(std::lround(600 - (300 + p.y * 90.0 + dy)));
        headless::SetMouseState(x, y, SDL_BUTTON(1));
    }

    // No shots, grenades or mines left from an earlier case.
    void ClearShots()
    {
        // Removal happens in the middle of the walk, and next() carries on from there. The laser
        // is no list and is not reset here; the beam test clears its life by hand.
        for (LinkedList<Bullet>* list : {&game.playerBullets, &game.enemyBullets})
            for (list->start(); list->next();)
                list->remove();
        for (LinkedList<Grenade>* list : {&game.playerGrenades, &game.playerMines})
            for (list->start(); list->next();)
                list->remove();
    }

    // Sounds played since MarkSounds.
    void MarkSounds() { soundMark = headless::PlayedSounds().size(); }
    std::vector<int> NewSounds() const
    {
        // Slices the log from the mark on. The log must not have shrunk since MarkSounds, or the
        // start would lie past the end. Without any mark soundMark is 0 and the whole log comes
        // back.
        std::vector<int> ids = headless::PlayedSoundIds();
        return std::vector<int>(ids.begin() + static_cast<long>(soundMark), ids.end());
    }

    // The target the last aim found, relative to her.
    Vector3 Target() const
    {
        // Worth reading only after a call that refreshed mouseX and mouseY. The result is in aim
        // pixels, not world units, and the game's whole-pixel rounding is already in it, so
        // headings can be compared closely.
        Vector3 p = game.playerOne.GetPosition();
        return Vector3(static_cast<float>(game.mouseX - 400 - p.x * 100.0),
                       static_cast<float>(game.mouseY - 300 - p.y * 90.0), 0.0f);
    }

    // A quarter of a unit above her position; slugs, stream bullets, rail slugs and grenades are
    // all measured from this point.
    Vector3 Muzzle() const { return game.playerOne.GetPosition() + Vector3(0, 0, 0.25f); }

    // The heroine's bullets in the order they were fired.
    std::vector<Bullet> Shots()
    {
        // The list hands out the latest bullet first, so putting each one in front turns the order
        // round. The bullets are copies and outlive a later ClearShots, but the walk moves the
        // list's own cursor.
        std::vector<Bullet> shots;
        for (game.playerBullets.start(); game.playerBullets.next();)
            shots.insert(shots.begin(), *game.playerBullets.get());
        return shots;
    }

    Gameworld game;
    size_t soundMark = 0;
};

TEST_F(Weapons, AimComesFromThePointerOrTheFireKeys)
{
    struct Case {
        const char* name;
        int scheme;
        Vector3 at;
        int pointerX, pointerY;  // window pixels, y down
        bool up, down, left, right;
        int mouseX, mouseY;      // aim pixels, y up
    };
    // With keys, the target lies 300 pixels away from a point at (399, 299) plus her offset, cut
    // to whole pixels. Up and left from (0.5, -1) gives -212.13 + 399 + 50 = 236 and 212.13 + 299
    // - 90 = 421. The row where the keys cancel must stay last, because the checks after the loop
    // look at the shot it leaves behind.
    const Case cases[] = {
        {"pointer at the centre", kSchemeKeyboardMouse, Vector3(), 400, 300, false, false, false, false, 400, 300},
        {"pointer flips y", kSchemeKeyboardMouse, Vector3(1, 1, 0), 650, 100, false, false, false, false, 650, 500},
        {"fire right", kSchemeKeyboardOnly, Vector3(), 0, 0, false, false, false, true, 699, 299},
        {"fire up and left", kSchemeKeyboardOnly, Vector3(0.5f, -1, 0), 0, 0, true, false, true, false,
         static_cast<int>(-300 / std::sqrt(2.0) + 399 + 50), static_cast<int>(300 / std::sqrt(2.0) + 299 - 90)},
        {"opposite keys cancel", kSchemeKeyboardOnly, Vector3(0.005f, -0.005f, 0), 0, 0, true, true, true, true, 399,
         298},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arm(kGunDefault, 0, c.at);
        game.controlScheme = c.scheme;
        game.upFire = c.up;
        game.downFire = c.down;
        game.leftFire = c.left;
        game.rightFire = c.right;
        // A marker no SDL button query here would give, so an untouched mask can be told from one
        // that was written.
        game.buttons = 77;
        // The pointer is set for the keyboard rows as well, at (0, 0) with another button, to show
        // that they pay no attention to it.
        headless::SetMouseState(c.pointerX, c.pointerY, SDL_BUTTON(3));
        ClearShots();

        game.FireBullet(0.02);
        EXPECT_EQ(game.mouseX, c.mouseX);
        EXPECT_EQ(game.mouseY, c.mouseY);
        // Only the pointer query writes the button mask.
        EXPECT_EQ(game.buttons, c.scheme == kSchemeKeyboardMouse ? SDL_BUTTON(3) : 77);
        ASSERT_EQ(Shots().size(), 1u);
    }

    // With no net direction the target sits one to two pixels down and left
    // of her, so the shot flies that way.
    Vector3 v = Shots()[0].GetVelocity();
    EXPECT_LT(v.x, 0.0f);
    EXPECT_LT(v.y, 0.0f);
}

TEST_F(Weapons, APointerInABiggerWindowAimsInTheFrame)
{
    // Twice 800 x 600, so window (1000, 400) becomes (500, 200) and, with y flipped, (500, 400).
    // That is 100 pixels right of and above the centre, hence the heading of a quarter pi.
    game.ResizeWindow(1600, 1200);
    headless::SetMouseState(1000, 400, SDL_BUTTON(1));
    game.FireBullet(0.02);
    EXPECT_EQ(game.mouseX, 500);
    EXPECT_EQ(game.mouseY, 400);
    Vector3 v = Shots()[0].GetVelocity();
    EXPECT_NEAR(Heading(v), M_PI / 4, 1e-6);
}

TEST_F(Weapons, TheTorsoTurnsTowardTheTarget)
{
    struct Case {
        double dx, dy;
        int torso;
    };
    // Facings go round in steps of 45 degrees against the clock from 0, straight down: 2 is right,
    // 4 up, 6 left. She stands off the centre, so a direction taken from the middle of the screen
    // instead of from her would fail.
    const Case cases[] = {
        {200, 0, 2}, {0, 200, 4}, {-200, 0, 6}, {0, -200, 0}, {150, 150, 3}, {-150, -150, 7}, {150, -140, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Arm(kGunDefault, 0, Vector3(0.25f, -0.5f, 0));
        PointAt(c.dx, c.dy);
        game.FireBullet(0.02);
        EXPECT_EQ(game.playerOne.torsoRotation, c.torso);
        EXPECT_DOUBLE_EQ(game.playerOne.isFiring, 0.05);
    }

    // The pointer on her own point has no direction: she keeps her facing,
    // and the slug, with no velocity, stays at the muzzle.
    Arm(kGunDefault, 0, Vector3(0.25f, -0.5f, 0));
    // Her position comes to whole pixels here, 25 across and 45 down, so the offset is exactly
    // zero and not just small.
    PointAt(0, 0);
    game.FireBullet(0.02);
    EXPECT_EQ(game.playerOne.torsoRotation, 3);
    // Shots from the loop above are still in the list; back() picks the last one fired.
    Bullet still = Shots().back();
    EXPECT_EQ(still.GetVelocity().x, 0.0f);
    EXPECT_EQ(still.GetVelocity().y, 0.0f);
    // Dividing a zero vector by its length would give NaN, which must not reach the bullet's
    // rotation.
    EXPECT_FALSE(std::isnan(still.GetRotation()));
}

TEST_F(Weapons, ACoolingGunOrADeadHeroineFiresNothingButMinesStillDrop)
{
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "cooling");
        // Only one thing keeps the gun silent in each pass: Arm leaves her alive and cooled down,
        // and then either her life or her cool-down is changed.
        Arm(kGunSpread, 2, Vector3(1, -1, 0));
        game.playerOne.numMines = 2;
        game.playerOne.lastMineTime = 0.0;
        if (dead)
            game.playerOne.alive = false;
        else
            game.playerOne.lastBulletTime = 0.05;
        // Values the aim would overwrite, since PointAt moves the pointer elsewhere. Finding them
        // unchanged shows that the aim was not refreshed at all.
        game.mouseX = 12;
        game.mouseY = 34;
        PointAt(100, 100);
        // The mine of the first pass is still lying there in the second, so the count is compared
        // with the one before the call.
        int minesBefore = 0;
        for (game.playerMines.start(); game.playerMines.next();)
            ++minesBefore;

        game.FireBullet(0.02);

        EXPECT_TRUE(Shots().empty());
        EXPECT_EQ(game.mouseX, 12);
        EXPECT_EQ(game.mouseY, 34);
        EXPECT_EQ(game.playerOne.torsoRotation, 3);
        EXPECT_EQ(game.playerOne.isFiring, 0.0);
        EXPECT_EQ(game.playerOne.GetRemainingMines(), 1);
        game.playerMines.start();
        ASSERT_TRUE(game.playerMines.next());
        EXPECT_EQ(game.playerMines.get()->GetState(), kGrenadeMineArmed);
        EXPECT_FLOAT_EQ(game.playerMines.get()->GetPosition().x, 1.0f);
        EXPECT_FLOAT_EQ(game.playerMines.get()->GetPosition().z, 0.25f);
        int mines = 0;
        for (game.playerMines.start(); game.playerMines.next();)
            ++mines;
        EXPECT_EQ(mines, minesBefore + 1);
    }
}

TEST_F(Weapons, MinesDropEveryFifthOfASecondUntilTheyRunOut)
{
    game.playerOne.numMines = 3;
    PointAt(100, 0);
    int laid = 0;
    // Half a second of held fire at 0.05 s a pass, with her cool-downs
    // counting down as they do in play.
    for (int pass = 0; pass < 20; ++pass) {
        // Counting down comes before firing. A mine laid on pass 0 has its 0.2 s worked off by the
        // steps of passes 1 to 4, so the next falls on pass 4 and the third on pass 8; the later
        // passes show that no fourth follows.
        game.playerOne.Step(0.05f, Vector3(), false, true);
        game.FireBullet(0.05);
        int mines = 0;
        for (game.playerMines.start(); game.playerMines.next();)
            ++mines;
        if (mines > laid) {
            EXPECT_TRUE(pass == 0 || pass == 4 || pass == 8) << pass;
            laid = mines;
        }
    }
    EXPECT_EQ(laid, 3);
    EXPECT_EQ(game.playerOne.GetRemainingMines(), 0);

    // None left: no sound, and the cool-down is left alone.
    MarkSounds();
    // With the cool-down cleared, the empty store is the only thing left to stop a mine.
    game.playerOne.lastMineTime = 0.0;
    game.FireMines();
    EXPECT_TRUE(NewSounds().empty());
    EXPECT_EQ(game.playerOne.GetLastMineTime(), 0.0);
}

// The slug guns: how many slugs, where each points relative to the aim,
// and the record's life carried from one slug to the next.
TEST_F(Weapons, SlugGunsFireAlongTheAimAndInAWideningFan)
{
    struct Case {
        const char* name;
        bool excessive;
        int gun, level;
        double distance;                // of the target, in aim pixels
        std::vector<double> turns;      // degrees from the aim, in firing order
        std::vector<double> lives;
    };
    // Turns run from -2 s in steps of 4 s / 15, and 14 slugs stop short of the far side: for s =
    // 75 from -150 to +110 degrees, for s = 5 from -10 to about +7.3.
    auto fan = [](double s) {
        std::vector<double> turns;
        for (int i = 0; i < 14; ++i)
            turns.push_back(-2 * s + 4 * s * i / 15);
        return turns;
    };
    // Each slug is moved 0.02 s ahead and hands its remaining life to the next, so the third has
    // 100 - 3 x 0.02 = 99.94 left.
    auto lives = [](int n) {
        std::vector<double> l;
        for (int i = 1; i <= n; ++i)
            l.push_back(100.0 - 0.02 * i);
        return l;
    };
    // Spread fires the middle slug first, then pairs to the left and right: 3 slugs at level 0 and
    // 11 at level 4. A nearer target widens the turns, from 5 degrees at 500 pixels to 15 at 400.
    const Case cases[] = {
        {"default", false, kGunDefault, 0, 300, {0}, {99.98}},
        {"default ignores its level", false, kGunDefault, 4, 300, {0}, {99.98}},
        {"spread level 0, 400 px", false, kGunSpread, 0, 400, {0, 15, -15}, lives(3)},
        {"spread level 0, 500 px", false, kGunSpread, 0, 500, {0, 5, -5}, lives(3)},
        {"spread level 4, 100 px", false, kGunSpread, 4, 100,
         {0, 14.25, -14.25, 28.5, -28.5, 42.75, -42.75, 57, -57, 71.25, -71.25}, lives(11)},
        {"excessive fan, 80 px", true, kGunSpread, 0, 80, fan(75), lives(14)},
        {"excessive fan, 500 px", true, kGunSpread, 4, 500, fan(5), lives(14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearShots();
        MarkSounds();
        Arm(c.gun, c.level, Vector3(-0.5f, 0.5f, 0));
        // Down the screen, so the distance is exact in whole pixels.
        PointAt(0, -c.distance);
        if (c.excessive)
            game.FireExcessiveBullet(0.02);
        else
            game.FireBullet(0.02);

        std::vector<Bullet> shots = Shots();
        ASSERT_EQ(shots.size(), c.turns.size());
        double aim = Heading(Target());
        for (size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            Vector3 v = shots[i].GetVelocity();
            EXPECT_NEAR(v.Magnitude(), 1.0, 1e-5);
            // Between folds at half a turn, so expected turns must stay below 180 degrees; the
            // widest here is 150.
            EXPECT_NEAR(Between(aim, Heading(v)), Radians(c.turns[i]), 1e-5);
            EXPECT_NEAR(shots[i].GetLifeTime(), c.lives[i], 1e-9);
            // 0.02 s out from the muzzle.
            Vector3 out = shots[i].GetPosition() - Muzzle();
            // Bullets cover 7 x velocity x time, so at speed 1 this is 7 x 0.02 = 0.14.
            EXPECT_NEAR(out.Magnitude(), 0.14, 1e-4);
            EXPECT_DOUBLE_EQ(shots[i].GetPower(), 3.0);
            EXPECT_FLOAT_EQ(shots[i].GetSize().x, 0.25f);
            EXPECT_FALSE(shots[i].Penetrates());
        }
        EXPECT_DOUBLE_EQ(game.playerOne.GetLastBulletTime(), 0.2);
        // One sound for the whole volley, however many slugs it has.
        EXPECT_EQ(NewSounds(), std::vector<int>{kSndLaser});
    }
}

TEST_F(Weapons, TheExcessiveDefaultGunFiresAnArrowhead)
{
    Arm(kGunDefault, 3, Vector3(0.2f, 0.1f, 0));
    PointAt(0, 250);  // straight up
    game.FireExcessiveBullet(0.02);

    std::vector<Bullet> shots = Shots();
    ASSERT_EQ(shots.size(), 6u);
    // Two arms of three slugs with pre-steps of 0, 0.01 and 0.02 s. Life is carried on through
    // both arms, so it falls to 99.97 on the first, stays there for the slug that opens the
    // second, and ends at 99.94.
    const double lives[6] = {100.0, 99.99, 99.97, 99.97, 99.96, 99.94};
    // The same pre-steps as distances: 7 x 0.01 = 0.07 and 7 x 0.02 = 0.14.
    const double out[3] = {0.0, 0.07, 0.14};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Every slug flies along the aim ...
        Vector3 v = shots[i].GetVelocity();
        EXPECT_NEAR(v.x, 0.0f, 1e-6);
        EXPECT_NEAR(v.y, 1.0f, 1e-6);
        EXPECT_NEAR(shots[i].GetLifeTime(), lives[i], 1e-9);
        // ... from a point trailing back along an arm 150 degrees off it.
        Vector3 from = shots[i].GetPosition() - Muzzle();
        EXPECT_NEAR(from.Magnitude(), out[i % 3], 1e-5);
        // The first slug of each arm sits on the muzzle, and a zero offset has no heading to
        // compare.
        if (i % 3 != 0) {
            // 150 degrees by the game's pi: 150 x 3.1419 / 180 = 2.61825. The first three slugs
            // trail on the left arm, the others on the right.
            double arm = M_PI / 2 + (i < 3 ? 2.61825 : -2.61825);
            EXPECT_NEAR(Between(arm, Heading(from)), 0.0, 1e-5);
        }
    }
    EXPECT_DOUBLE_EQ(game.playerOne.GetLastBulletTime(), 0.2);
    EXPECT_EQ(NewSounds(), std::vector<int>{kSndLaser});
}

// The streams: bullets per call from the step, pre-steps, cool-down,
// punch, speed and jitter.
TEST_F(Weapons, StreamsFireAsManyBulletsAsTheStepHoldsIntervals)
{
    struct Case {
        const char* name;
        bool excessive;
        int gun, level;
        double deltaT;
        int count;
        double spacing;   // pre-step of bullet i is i x spacing
        double coolDown;
        double power;
        double life;
        double speed;
        double jitter;    // per axis, at most
        bool flame;
        int sound;
    };
    // The count is the step over the cool-down, rounded down but at least 1: 0.035 / 0.006 gives
    // 5, and 0.005 / 0.01 still gives 1. The steps are chosen so that no quotient is close to a
    // whole number, where rounding could change the count. Spacing is a separate figure and need
    // not equal the cool-down.
    const Case cases[] = {
        {"machine gun 0", false, kGunMachineGun, 0, 0.035, 3, 0.01, 0.01, 0.4, 100, 1.5, 0.1, false, kSndMachineGun},
        {"machine gun 4", false, kGunMachineGun, 4, 0.035, 5, 0.01, 0.006, 1.0, 100, 1.5, 0.3, false, kSndMachineGun},
        {"machine gun, short step", false, kGunMachineGun, 0, 0.005, 1, 0.01, 0.01, 0.4, 100, 1.5, 0.1, false,
         kSndMachineGun},
        {"flames 4", false, kGunFlamethrower, 4, 0.025, 2, 0.01, 0.01, 2.1, 0.25, 1.27, 0.1, true, kSndFire},
        {"excessive machine gun", true, kGunMachineGun, 4, 0.0375, 7, 0.005, 0.005, 1.0, 100, 1.5, 0.3, false,
         kSndMachineGun},
        {"excessive flames", true, kGunFlamethrower, 0, 0.0125, 2, 0.01, 0.005, 1.0, 0.25, 1.25, 0.1, true, kSndFire},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearShots();
        MarkSounds();
        Arm(c.gun, c.level, Vector3(0.4f, 0.2f, 0));
        PointAt(-120, 90);
        if (c.excessive)
            game.FireExcessiveBullet(c.deltaT);
        else
            game.FireBullet(c.deltaT);

        std::vector<Bullet> shots = Shots();
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.count));
        // The offset (-120, 90) is 150 pixels long, which makes this the unit vector along the
        // aim.
        Vector3 aim(-0.8f, 0.6f, 0.0f);
        bool allAlike = true;
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            const Bullet& b = shots[i];
            // Unlike the slugs, each stream bullet starts from full life and loses only its own
            // pre-step.
            EXPECT_NEAR(b.GetLifeTime(), c.life - i * c.spacing, 1e-9);
            EXPECT_DOUBLE_EQ(b.GetPower(), c.power);
            EXPECT_EQ(b.IsFlame(), c.flame);
            EXPECT_EQ(b.Penetrates(), c.flame);
            // Dividing out the speed and taking away the aim leaves just the random part, which is
            // bounded on each axis by itself.
            Vector3 jitter = b.GetVelocity() / static_cast<float>(c.speed) - aim;
            EXPECT_LE(std::fabs(jitter.x), c.jitter + 1e-5);
            EXPECT_LE(std::fabs(jitter.y), c.jitter + 1e-5);
            // It went out along its own velocity for its pre-step.
            Vector3 expected = Muzzle() + b.GetVelocity() * static_cast<float>(7.0 * i * c.spacing);
            EXPECT_NEAR((b.GetPosition() - expected).Magnitude(), 0.0, 1e-5);
            if (i > 0 && (b.GetVelocity() - shots[0].GetVelocity()).Magnitude() > 1e-6f)
                allAlike = false;
        }
        // A lone bullet has nothing to differ from and would leave allAlike true, so only the
        // longer streams are asked to show some scatter.
        if (c.count > 2) {
            EXPECT_FALSE(allAlike) << "no jitter";
        }
        EXPECT_DOUBLE_EQ(game.playerOne.GetLastBulletTime(), c.coolDown);
        EXPECT_EQ(NewSounds(), std::vector<int>{c.sound});
    }
}

TEST_F(Weapons, RailSlugsStartAtTheMuzzleAndResetTheKillCount)
{
    struct Case {
        bool excessive;
        int level;
        double coolDown;
    };
    // The ordinary rail gun cools faster at a higher level, while the excessive one takes 0.25 s
    // at either.
    const Case cases[] = {{false, 0, 0.8}, {false, 4, 0.2}, {true, 0, 0.25}, {true, 4, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.excessive << " " << c.level);
        ClearShots();
        MarkSounds();
        Arm(kGunRailGun, c.level, Vector3(-1, -1, 0));
        // Any count other than 1 would do: the shot has to put it back to 1.
        game.railGunBonus = 5;
        PointAt(300, 0);
        if (c.excessive)
            game.FireExcessiveBullet(0.02);
        else
            game.FireBullet(0.02);

        std::vector<Bullet> shots = Shots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].GetSize().x, 0.0f);  // what marks a rail slug
        // No pre-step here, unlike the slugs, which start 0.14 out.
        EXPECT_NEAR((shots[0].GetPosition() - Muzzle()).Magnitude(), 0.0, 1e-6);
        EXPECT_NEAR(shots[0].GetVelocity().x, 3.0f, 1e-5);
        EXPECT_TRUE(shots[0].Penetrates());
        EXPECT_DOUBLE_EQ(shots[0].GetPower(), 10.0);
        EXPECT_DOUBLE_EQ(game.playerOne.GetLastBulletTime(), c.coolDown);
        EXPECT_EQ(game.railGunBonus, 1);
        EXPECT_EQ(NewSounds(), (std::vector<int>{kSndRailGun, kSndSmallBoom}));
    }
}

TEST_F(Weapons, BeamsRearmTheOneLaserTowardTheTarget)
{
    struct Case {
        bool excessive;
        int gun, level;
        double width, power;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {false, kGunLaser, 0, 0.025, 8.0, {kSndShortLaser}},
        {false, kGunLaser, 4, 0.125, 14.4, {kSndShortLaser}},
        {false, kGunArmageddon, 4, 0.5, 30.0, {kSndSmallBoom, kSndShortLaser}},
        {true, kGunLaser, 0, 0.125, 15.0, {kSndShortLaser}},
        {true, kGunArmageddon, 0, 1.0, 30.0, {kSndSmallBoom, kSndShortLaser}},
    };
    for (const Case& c : cases) {
        for (double dx : {200.0, -200.0}) {
            SCOPED_TRACE(testing::Message() << c.excessive << " gun " << c.gun << " level " << c.level << " " << dx);
            MarkSounds();
            Arm(c.gun, c.level, Vector3(0.5f, 0.5f, 0));
            // The flag and the beam's life are cleared because both outlast a case; otherwise an
            // earlier beam could satisfy the checks below.
            game.firingArmageddonLaser = false;
            game.playerLaser.SetLifeTime(0.0);
            PointAt(dx, 100);
            if (c.excessive)
                game.FireExcessiveBullet(0.02);
            else
                game.FireBullet(0.02);

            // Beams go into playerLaser and add nothing to the bullet list.
            EXPECT_TRUE(Shots().empty());
            Laser& beam = game.playerLaser;
            EXPECT_DOUBLE_EQ(beam.GetWidth(), c.width);
            EXPECT_DOUBLE_EQ(beam.GetPower(), c.power);
            EXPECT_DOUBLE_EQ(beam.GetLifeTime(), 0.25);
            EXPECT_EQ(beam.armageddon, c.gun == kGunArmageddon);
            EXPECT_EQ(game.firingArmageddonLaser, c.gun == kGunArmageddon);
            EXPECT_DOUBLE_EQ(game.playerOne.GetLastBulletTime(), 0.01);
            EXPECT_EQ(NewSounds(), c.sounds);

            // The beam runs from the muzzle toward the target.
            beam.Step(0.0);
            // The mean of the four corners is the middle of the beam, so its direction from the
            // muzzle is the beam's own, whatever the width.
            Vector3 middle = (beam.GetA() + beam.GetB() + beam.GetC() + beam.GetD()) / 4.0f - Muzzle();
            middle.z = 0.0f;
            double target = Heading(Vector3(static_cast<float>(dx), 100.0f, 0.0f));
            EXPECT_NEAR(Between(target, Heading(middle)), 0.0, 1e-3);
        }
    }
}

TEST_F(Weapons, GrenadesNeedAFullEnoughChargeButAlwaysRefreshTheAim)
{
    struct Case {
        double charge;
        bool alive;
        bool thrown;
    };
    // A charge of 0.85 is just enough and 0.84 is not; the last row shows that a full charge is no
    // use to a dead heroine.
    const Case cases[] = {{0.84, true, false}, {0.85, true, true}, {1.0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.charge << " " << c.alive);
        ClearShots();
        Arm(kGunDefault, 0, Vector3(-0.2f, 0.4f, 0));
        game.playerOne.alive = c.alive;
        game.playerOne.grenadeTimer = c.charge;
        game.grenadeFull = true;
        // Cleared so that SDL_BUTTON(1) afterwards can only have come from a pointer query, even
        // where nothing is thrown.
        game.buttons = 0;
        PointAt(200, -90);

        game.ChuckGrenade();

        EXPECT_EQ(game.mouseX, 400 - 20 + 200);
        EXPECT_EQ(game.mouseY, 300 + 36 - 90);
        EXPECT_EQ(game.buttons, SDL_BUTTON(1));
        int grenades = 0;
        for (game.playerGrenades.start(); game.playerGrenades.next();)
            ++grenades;
        EXPECT_EQ(grenades, c.thrown ? 1 : 0);
        EXPECT_EQ(game.grenadeFull, !c.thrown);
        // A throw uses up the charge; a refused one keeps it as it was.
        EXPECT_DOUBLE_EQ(game.playerOne.GetGrenadeTime(), c.thrown ? 0.0 : c.charge);
        if (c.thrown) {
            game.playerGrenades.start();
            game.playerGrenades.next();
            Grenade* g = game.playerGrenades.get();
            EXPECT_EQ(g->GetState(), kGrenadeFlying);
            EXPECT_NEAR((g->GetPosition() - Muzzle()).Magnitude(), 0.0, 1e-6);
            // Thrown toward the target: a second of flight covers it.
            EXPECT_NEAR(g->GetVelocity().x, 200.0 / 200.0, 1e-4);
            EXPECT_NEAR(g->GetVelocity().y, -90.0 / 180.0, 1e-4);
        }
    }
}

TEST_F(Weapons, TheBossFiresAtWhereTheHeroineStands)
{
    Arm(kGunDefault, 0, Vector3(1.0f, -1.0f, 0));
    Enemy boss;
    boss.position = Vector3(-2.0f, 3.0f, 0.0f);
    game.FireEnemyBullet(boss);

    game.enemyBullets.start();
    ASSERT_TRUE(game.enemyBullets.next());
    Bullet shot = *game.enemyBullets.get();
    EXPECT_FALSE(game.enemyBullets.next());
    Vector3 v = shot.GetVelocity();
    // She is (3, -4) away from the boss, 5 units, but the speed does not depend on that: 2.45 a
    // second, a velocity of 0.35.
    EXPECT_NEAR(v.Magnitude() * 7.0, 2.45, 1e-5);
    EXPECT_NEAR(v.x / v.y, 3.0 / -4.0, 1e-5);
    // The ratio above would also hold for a shot flying the opposite way; the sign settles it.
    EXPECT_GT(v.x, 0.0f);
    EXPECT_NEAR(shot.GetLifeTime(), 99.98, 1e-9);
    EXPECT_DOUBLE_EQ(shot.GetPower(), 3.0);
    EXPECT_FALSE(shot.Penetrates());
    EXPECT_FLOAT_EQ(shot.GetSize().x, 0.15f);
    // The shot has already flown 0.02 s from a quarter unit above the boss, which also accounts
    // for the 99.98 of life.
    Vector3 start = boss.position + Vector3(0, 0, 0.25f) + v * (7.0f * 0.02f);
    EXPECT_NEAR((shot.GetPosition() - start).Magnitude(), 0.0, 1e-5);
    EXPECT_TRUE(NewSounds().empty());

    // From right on top of her there is nowhere to aim; nothing is fired
    // that would hang there for the rest of the game.
    boss.position = Vector3(1.0f, -1.0f, 0.0f);
    game.FireEnemyBullet(boss);
    int count = 0;
    for (game.enemyBullets.start(); game.enemyBullets.next();)
        ++count;
    // The one counted is the first shot, which was never cleared away.
    EXPECT_EQ(count, 1);
}

TEST_F(Weapons, ExcessiveGunsIgnoreTheLevel)
{
    // Laser and Armageddon are left out since they fire no bullets, and the check for an empty
    // result would fail on them.
    for (int gun : {kGunDefault, kGunSpread, kGunMachineGun, kGunRailGun, kGunFlamethrower}) {
        SCOPED_TRACE(gun);
        std::vector<Bullet> fired[2];
        for (int pass = 0; pass < 2; ++pass) {
            ClearShots();
            // The same seed before both passes gives the streams the same jitter, so the results
            // can be compared exactly and only the level differs.
            game.rand->Seed(99);
            Arm(gun, pass == 0 ? 0 : 4, Vector3(0.1f, 0.1f, 0));
            PointAt(150, -60);
            game.FireExcessiveBullet(0.03);
            fired[pass] = Shots();
        }
        // Equal sizes have to be settled first, as the loop indexes both lists by the length of
        // one.
        ASSERT_EQ(fired[0].size(), fired[1].size());
        ASSERT_FALSE(fired[0].empty());
        for (size_t i = 0; i < fired[0].size(); ++i) {
            EXPECT_EQ(fired[0][i].GetPosition().x, fired[1][i].GetPosition().x);
            EXPECT_EQ(fired[0][i].GetVelocity().y, fired[1][i].GetVelocity().y);
            EXPECT_EQ(fired[0][i].GetPower(), fired[1][i].GetPower());
        }
    }
}

} // namespace
