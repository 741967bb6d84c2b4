#include "engine/Randomizer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SingletonDeathTest, SecondInstanceFailsTheAssertion)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Randomizer first(1);
    EXPECT_EQ(Randomizer::GetSingletonPtr(), &first);
    EXPECT_DEATH({ Randomizer second(2); },
                 "Singleton\\.h:[0-9]+: failed assertion `!ms_Singleton'\n");
}

TEST(Singleton, RecordClearedOnDestruction)
{
    {
        Randomizer once(1);
        EXPECT_NE(Randomizer::GetSingletonPtr(), nullptr);
    }
    EXPECT_EQ(Randomizer::GetSingletonPtr(), nullptr);
}

TEST(Randomizer, ScalingAtTheExtremes)
{
    struct Case {
        long draw;
        int high;
        int low;
        int expectHigh;    // Rand(high)
        int expectLowHigh; // Rand(low, high)
    };
    const Case cases[] = {
        {0, 10, 5, 0, 5},
        {2147483647, 10, 5, 10, 15},           // the one draw that reaches n
        {1073741823, 10, 5, 4, 9},             // u just below one half
        {2147483647, 22500, 2250, 22500, 24750},
        {1234567, 0, 7, 0, 7},                 // a zero width
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Randomizer::Scale(c.draw, c.high), c.expectHigh) << c.draw;
        EXPECT_EQ(Randomizer::Scale(c.draw, c.low, c.high), c.expectLowHigh) << c.draw;
    }
}

// A seeded generator replays: the same seed gives the same numbers, and
// each number is the formula applied to the C generator's draw.
TEST(Randomizer, SeededDrawsFollowTheFormula)
{
    std::srand(42);
    long draws[200];
    for (long& draw : draws)
        draw = std::rand();

    Randomizer rand(42);
    for (int i = 0; i < 200; i += 2) {
        ASSERT_EQ(rand.Rand(100), static_cast<int>(100 * (draws[i] / 2147483647.0)));
        int wide = rand.Rand(2250, 22500);
        ASSERT_EQ(wide, static_cast<int>(22500 * (draws[i + 1] / 2147483647.0) + 2250));
        ASSERT_GE(wide, 2250);
        ASSERT_LE(wide, 24750);
    }
}

} // namespace
