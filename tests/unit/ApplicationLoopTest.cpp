/*
 * Drives the game's main loop headless, under a clock the tests control, and checks when it
 * changes state, plays sounds and moves its timers. Run installs a frame hook that logs each new
 * state with its tick, then lets the test's step look at or change the game and say whether to go
 * on. SecondsIn and TicksOf turn that log and the record of played sounds into times once the loop
 * has ended. Frame length and starting clock have to be set before Run, because it returns only
 * when the loop is over.
 */
#include "game/Gameworld.h"
#include "support/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct StateChange {
    int state;
    Uint32 ticks;
};

class ApplicationLoop : public WithServices {
protected:
    // Runs the loop until the hook asks to stop or the frame limit hits.
    void Run(std::function<bool(Gameworld&)> step, int frameLimit = 20000)
    {
        headless::SetFrameLimit(frameLimit);
        // The hook holds step by reference, so it is good only while this call runs. The state is
        // logged before step is called, so a state that step sets itself appears in the log one
        // frame later.
        headless::SetFrameHook([&](Gameworld& g) {
            if (changes.empty() || changes.back().state != g.gameState)
                changes.push_back({g.gameState, headless::Ticks()});
            if (!step(g))
                g.Quit();
        });
        game.ApplicationLoop();
    }

    // Seconds from the first frame of one state to the first of the next.
    double SecondsIn(int state) const
    {
        // Only the first visit counts, and it needs a later entry to end it: a state never seen,
        // or the last one logged, gives -1. Entries at 4500 and 12000 ticks give 7.5.
        for (size_t i = 0; i + 1 < changes.size(); ++i)
            if (changes[i].state == state)
                return (changes[i + 1].ticks - changes[i].ticks) / 1000.0;
        return -1.0;
    }

    std::vector<Uint32> TicksOf(int soundId) const
    {
        std::vector<Uint32> ticks;
        for (const headless::PlayedSound& sound : headless::PlayedSounds())
            if (sound.soundId == soundId)
                ticks.push_back(sound.ticks);
        return ticks;
    }

    Gameworld game;
    // Kept over a second Run in the same test, like the game itself.
    std::vector<StateChange> changes;
};

TEST_F(ApplicationLoop, IntroRunsItsTimingsIntoTheTitle)
{
    headless::SetFrameMilliseconds(10);
    Run([](Gameworld& g) { return !(g.gameState == kStateTitleMenu && g.titleAnimationTimer > 3.0); });

    ASSERT_GE(changes.size(), 5u);
    EXPECT_EQ(changes[0].state, kStateWarning);
    EXPECT_EQ(changes[1].state, kStateSplash1);
    EXPECT_EQ(changes[2].state, kStateSplash2);
    EXPECT_EQ(changes[3].state, kStateSplash3);
    EXPECT_EQ(changes[4].state, kStateTitleMenu);
    // The first frame comes after the first 5 ms have gathered.
    EXPECT_NEAR(changes[1].ticks / 1000.0, 4.5, 0.016);
    // Changes are seen only at frames 10 ms apart, so a length can be off by one frame; 0.011
    // allows that and a little rounding.
    EXPECT_NEAR(SecondsIn(kStateSplash1), 7.5, 0.011);
    EXPECT_NEAR(SecondsIn(kStateSplash2), 7.5, 0.011);
    EXPECT_NEAR(SecondsIn(kStateSplash3), 9.0, 0.011);

    std::vector<Uint32> statics = TicksOf(kSndStatic);
    ASSERT_EQ(statics.size(), 1u);
    EXPECT_NEAR(statics[0] / 1000.0, 4.0, 0.011);

    std::vector<Uint32> swords = TicksOf(kSndSword);
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_EQ(swords[0], changes[4].ticks - 10); // played in the pass that switched

    std::vector<Uint32> entrance = TicksOf(kSnd357Mag);
    ASSERT_EQ(entrance.size(), 1u);
    EXPECT_NEAR((entrance[0] - swords[0]) / 1000.0, 2.5, 0.011);
    EXPECT_EQ(headless::PlayedSongs(), std::vector<int>{kSongTitle});
    EXPECT_GT(game.arenaFadeIn, 0.0);

    // The heartbeat: on the first pass of the first splash, then every 1.6 s
    // through the splashes, and on the title only until its entrance.
    std::vector<Uint32> beats = TicksOf(kSndHeartbeat);
    // The splashes last 7.5 + 7.5 + 9 = 24 s. With a beat at 0 and every 1.6 s after, the
    // fifteenth falls at 22.4 s, still inside them.
    ASSERT_GE(beats.size(), 15u);
    EXPECT_EQ(beats[0], changes[1].ticks); // the pass after the switch
    for (size_t i = 1; i < beats.size(); ++i) {
        EXPECT_NEAR((beats[i] - beats[i - 1]) / 1000.0, 1.6, 0.011);
        EXPECT_LT(beats[i], entrance[0]);
    }
}

TEST_F(ApplicationLoop, FirstStartSwitchesToFullScreenUnlessStoredWindowed)
{
    Run([](Gameworld&) { return false; });
    EXPECT_EQ(headless::FullscreenSwitches(), 1);
    EXPECT_EQ(game.runningFullScreen, 1);
}

TEST_F(ApplicationLoop, StoredWindowedSettingStaysWindowed)
{
    game.hasFullscreenSetting = true;
    game.prefsFullscreen = false;
    Run([](Gameworld&) { return false; });
    EXPECT_EQ(headless::FullscreenSwitches(), 0);
    EXPECT_EQ(game.runningFullScreen, 0);
}

TEST_F(ApplicationLoop, StepsAreAtLeastFiveAndAtMostAHundredMilliseconds)
{
    // No retrace to wait on: frames come every 5 ms of sleeping, no sooner.
    headless::SetFrameMilliseconds(0);
    // One second in steps of 5 ms makes 200 frames; the 2 allow for the edges.
    Run([](Gameworld& g) { return g.titleAnimationTimer < 1.0; });
    EXPECT_NEAR(headless::FramesDrawn(), 200, 2);

    // A stall of 0.3 s moves the timers by 0.1 s only.
    double before = 0.0;
    double after = 0.0;
    int frame = 0;
    // The first Run ended by quitting, so the flag is raised again to let the same game loop a
    // second time. The title timer carries on from there, which is why only a difference is
    // compared.
    game.applicationRunning = true;
    Run([&](Gameworld& g) {
        ++frame;
        if (frame == 10) {
            before = g.titleAnimationTimer;
            // The clock jumps inside frame 10, so the stall falls into the step that frame 11
            // sees.
            headless::AdvanceTicks(300);
        } else if (frame == 11) {
            after = g.titleAnimationTimer;
            return false;
        }
        return true;
    });
    EXPECT_NEAR(after - before, 0.1, 1e-9);
}

TEST_F(ApplicationLoop, ClockWrapGivesASmallStep)
{
    // The 32-bit millisecond clock is 25 ms short of wrapping, so about the third 10 ms frame
    // crosses zero. A step computed wrongly there would show as a jump above 0.011.
    headless::SetTicks(0xFFFFFFFFu - 25);
    headless::SetFrameMilliseconds(10);
    double last = -1.0;
    bool allSmall = true;
    Run([&](Gameworld& g) {
        if (last >= 0.0)
            allSmall = allSmall && g.titleAnimationTimer - last < 0.011;
        last = g.titleAnimationTimer;
        return g.titleAnimationTimer < 0.1;
    });
    EXPECT_TRUE(allSmall);
    EXPECT_LT(headless::Ticks(), 1000u); // it did wrap
}

TEST_F(ApplicationLoop, StoryFlashesThreeTimesThenReturnsToTheTitle)
{
    headless::SetFrameMilliseconds(10);
    Uint32 storyStart = 0;
    Run([&](Gameworld& g) {
        // Jumps from the first warning frame into the story, with the timer at zero, so that the
        // flashes can be measured from storyStart.
        if (g.gameState == kStateWarning) {
            g.gameState = kStateStory;
            g.titleAnimationTimer = 0.0;
            storyStart = headless::Ticks();
        }
        return g.gameState != kStateTitleMenu;
    });
    std::vector<Uint32> kills = TicksOf(kSndKill);
    ASSERT_EQ(kills.size(), 3u);
    const double expected[] = {0.1767, 0.8433, 1.51};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR((kills[i] - storyStart) / 1000.0, expected[i], 0.021);
    EXPECT_EQ(game.gameState, kStateTitleMenu);
    // The same 2.5 s at which the intro's title makes its entrance, so coming back from the story
    // skips the wait.
    EXPECT_DOUBLE_EQ(game.titleAnimationTimer, 2.5);
    EXPECT_EQ(headless::PlayedSongs(), std::vector<int>{kSongTitle});
}

TEST_F(ApplicationLoop, QuitStateEndsTheLoopAfterThatPass)
{
    headless::SetFrameMilliseconds(10);
    int framesAfterQuit = 0;
    Run([&](Gameworld& g) {
        // Tested before the state is changed below, so the frame that asks to quit is not counted
        // itself. The one counted is the pass that handles the request.
        if (g.gameState == kStateQuit || !g.applicationRunning)
            ++framesAfterQuit;
        if (g.gameState == kStateWarning)
            g.gameState = kStateQuit;
        return true;
    });
    EXPECT_EQ(framesAfterQuit, 1);
    EXPECT_FALSE(game.applicationRunning);
    EXPECT_TRUE(game.gameOver);
}

TEST_F(ApplicationLoop, CloseRequestAndCommandQQuit)
{
    struct Case {
        std::function<void()> push;
    };
    const Case cases[] = {
        {[] { headless::PushQuit(); }},
        {[] { headless::PushKey(SDLK_q, KMOD_LMETA); }},
        {[] { headless::PushKey(SDLK_q, KMOD_LMETA | KMOD_MODE); }}, // an extra lock bit
    };
    for (const Case& c : cases) {
        Gameworld fresh;
        headless::SetFrameLimit(1000);
        int frames = 0;
        headless::SetFrameHook([&](Gameworld&) {
            if (++frames == 3)
                c.push();
        });
        // A request that went unheeded would run to the limit of 1000 frames and fail the count
        // below.
        fresh.ApplicationLoop();
        EXPECT_EQ(frames, 4); // the pass that took the request still draws
        EXPECT_FALSE(fresh.applicationRunning);
    }
}

} // namespace
