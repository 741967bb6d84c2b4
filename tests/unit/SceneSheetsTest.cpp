#include "game/SceneSheets.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneSheets, TheHeroineDressesForHerStageUnlessSheWearsACostume)
{
    struct Case {
        int state, character, stageSelect, level;
        int sheet;
    };
    const Case cases[] = {
        // A normal game follows the stage being played ...
        {kStateNewGame, kCharacterDefault, kLevelConstruct, kLevelConstruct, kTexConstructZel},
        {kStateNewGame, kCharacterDefault, kLevelConstruct, kLevelBiohazard, kTexBiohazardZel},
        {kStateNewGame, kCharacterDefault, kLevelConstruct, kLevelSnowy, kTexSnowyZel},
        // ... survival and practice the stage chosen in the menus.
        {kStateSurvival, kCharacterDefault, kLevelDojo, kLevelConstruct, kTexDojoZel},
        {kStatePractice, kCharacterDefault, kLevelWonderland, kLevelConstruct, kTexWonderlandZel},
        // A costume holds in every mode.
        {kStateNewGame, kCharacterSuperSaiyan, kLevelConstruct, kLevelDojo, kTexSaiyan},
        {kStateSurvival, kCharacterSuperSaiyan, kLevelDojo, kLevelDojo, kTexSaiyan},
        {kStatePractice, kCharacterDarkShadesZel, kLevelSnowy, kLevelSnowy, kTexConstructZel},
        {kStateNewGame, kCharacterZelLee, kLevelConstruct, kLevelConstruct, kTexSnowyZel},
        // The fade after a game shows the stage's heroine whatever she wore.
        {kStateGameOver, kCharacterSuperSaiyan, kLevelConstruct, kLevelGameGrid, kTexGameGridZel},
        // Values no menu gives read no table past its end.
        {kStateNewGame, 12, kLevelConstruct, kLevelBiohazard, kTexBiohazardZel},
        {kStateSurvival, -3, 9, kLevelConstruct, kTexGameGridZel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.character << " " << c.stageSelect << " " << c.level);
        EXPECT_EQ(HeroineSheet(c.state, c.character, c.stageSelect, c.level), c.sheet);
    }
}

TEST(SceneSheets, GibsOfTheStageBeforeKeepItsLook)
{
    EXPECT_EQ(ZombieSheet(kLevelGameGrid), kTexGameGridEnemy);
    EXPECT_EQ(BossSheet(kLevelWonderland), kTexWonderlandBoss);
    // The stage before the first is the last.
    EXPECT_EQ(PreviousZombieSheet(kLevelConstruct), kTexSnowyEnemy);
    EXPECT_EQ(PreviousBossSheet(kLevelConstruct), kTexSnowyBoss);
    for (int stage = 1; stage < kNumLevels; ++stage) {
        EXPECT_EQ(PreviousZombieSheet(stage), ZombieSheet(stage - 1));
        EXPECT_EQ(PreviousBossSheet(stage), BossSheet(stage - 1));
    }
}

} // namespace
