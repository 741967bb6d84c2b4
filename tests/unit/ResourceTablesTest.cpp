/*
 * Checks the tables that turn texture, sound and song ids into bundle paths. Sample ids are tied
 * to known paths and the counts are fixed, then a walk over the three tables tests that paths
 * share one prefix and do not repeat.
 */
#include "engine/ResourceTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string kPrefix = "Quorvath.app/Contents/Resources/";

TEST(ResourceTables, SizesAndSpotIds)
{
    struct Case {
        const char* const* table;
        int id;
        const char* path;
    };
    const Case cases[] = {
        {kTextureTable, kTexFloor, "Images/floor.png"},
        {kTextureTable, kTexFont, "Images/font.png"},
        {kTextureTable, kTexPlayerMask, "Images/pmask.bmp"},
        {kTextureTable, kTexBiohazardZel, "Levels/2biohazard/zel.png"},
        {kTextureTable, kTexStreetsWall, "Levels/7streets/wall.jpg"},
        {kTextureTable, kTexGlass, "Images/glass.png"},
        {kSoundTable, kSndLaser, "Sounds/laser.wav"},
        {kSoundTable, kSndConstructBoss, "Levels/4construct/boss.wav"},
        {kSoundTable, kSndGrenadeFull, "Sounds/grenadefull.wav"},
        {kSongTable, kSongTitle, "Music/requiem.ogg"},
        {kSongTable, kSongGame, "Music/bastards.ogg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table[c.id], kPrefix + c.path);

    EXPECT_EQ(kNumTextures, 73);
    EXPECT_EQ(kNumSounds, 40);
    EXPECT_EQ(kNumSongs, 2);
    EXPECT_EQ(kTexBiohazardZel, 24);
    EXPECT_EQ(kSndConstructBoss, 27);
    // 72 and 39 are the last slots of tables of 73 and 40 entries, so an entry added or dropped
    // moves them.
    EXPECT_EQ(kTexGlass, 72);
    EXPECT_EQ(kSndGrenadeFull, 39);
}

TEST(ResourceTables, EveryPathIsUniqueAndUnderTheTree)
{
    // One set serves the three calls below, so a path found in two different tables fails as well.
    std::set<std::string> seen;
    auto check = [&](const char* const* table, int count, const char* extension) {
        for (int i = 0; i < count; ++i) {
            std::string path = table[i];
            // A backward search from position 0 can only match at the start, so 0 means the prefix
            // leads.
            EXPECT_EQ(path.rfind(kPrefix, 0), 0u) << path;
            EXPECT_TRUE(seen.insert(path).second) << "twice: " << path;
            if (extension) {
                EXPECT_EQ(path.substr(path.size() - 4), extension) << path;
            }
        }
    };
    // Textures mix .png, .bmp and .jpg, so no single extension is asked of them.
    check(kTextureTable, kNumTextures, nullptr);
    check(kSoundTable, kNumSounds, ".wav");
    check(kSongTable, kNumSongs, ".ogg");
}

} // namespace
