/*
 * Checks which levels count as present, how a request outside them is refused, and which level
 * follows the current one. Each test points KITRESCUE_ASSETS at a temporary folder, so the result
 * depends on the files written there. The last test also supplies level contents, since choosing
 * the next level depends on whether its map is accepted.
 */
#include "scenes/ShippedLevels.h"

#include <gtest/gtest.h>

#include "level/FixtureSource.h"
#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

namespace {

// An asset folder with the files of the given levels only.
void WriteLevels(const ScopedTempDir& dir, std::initializer_list<int> levels) {
    // An empty object is enough, because counting looks at whether the files exist and not at what
    // they hold.
    for (const int level : levels) dir.Write(MapData::ResourceName(level) + ".json", "{}");
}

TEST(ShippedLevelsRangeTest, CountsLevelsUpToTheFirstMissingFile) {
    struct Case {
        std::initializer_list<int> files;
        int count;
        const char* range;
    };
    // Counting starts at 1 and stops at the first gap: {1, 2, 3, 5} gives 3, and {2, 3} gives 0.
    for (const Case& c : {Case{{1, 2, 3, 5}, 3, "1-3"}, Case{{1}, 1, "1"}, Case{{}, 0, "none"}, Case{{2, 3}, 0, "none"},
                          Case{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12, "1-12"}}) {
        ScopedTempDir dir;
        WriteLevels(dir, c.files);
        // Declared after dir, so the variable is restored before the folder goes.
        ScopedEnv assets("KITRESCUE_ASSETS", dir.path());
        EXPECT_EQ(ShippedLevels::Count(), c.count) << c.range;
        EXPECT_EQ(ShippedLevels::Range(), c.range);
    }
}

TEST(ShippedLevelsRangeTest, RefusesLevelsOutsideTheRangeAndNamesIt) {
    ScopedTempDir dir;
    WriteLevels(dir, {1, 2, 3, 4});
    ScopedEnv assets("KITRESCUE_ASSETS", dir.path());
    EXPECT_EQ(ShippedLevels::Refusal(1, 4), "");
    EXPECT_EQ(ShippedLevels::Refusal(3, 3), "");
    EXPECT_EQ(ShippedLevels::Refusal(5, 5), "there is no level 5: the levels are 1-4 (assets/levels/json/Level_W_S.json)");
    // A result of 0 from find means the message starts with this text.
    EXPECT_EQ(ShippedLevels::Refusal(2, 9).find("levels 2-9 do not all exist: the levels are 1-4"), 0u);
    EXPECT_NE(ShippedLevels::Refusal(0, 0), "");
}

TEST(ShippedLevelsNextTest, NextSkipsRefusedLevelsAsMissingOnesAndWrapsToTheFirst) {
    ScopedTempDir dir;
    WriteLevels(dir, {1, 2, 3, 4});
    ScopedEnv assets("KITRESCUE_ASSETS", dir.path());
    Log::SetEcho(false);
    FixtureSource source;
    const std::string good = FixtureSource::Asset(MapData::ResourceName(1));
    nlohmann::json refused = nlohmann::json::parse(good);
    // Turns a good map into one that is refused, while its file still counts as present.
    refused["Level"]["@remainingBubble"] = "-1";
    for (const int level : {1, 3}) source.Add(MapData::ResourceName(level), good);
    for (const int level : {2, 4}) source.Add(MapData::ResourceName(level), refused.dump());
    // From 3, level 4 is refused and the search wraps to 1; 50 lies past the end and also gives 1.
    const std::pair<int, int> cases[] = {{1, 3}, {2, 3}, {3, 1}, {4, 1}, {50, 1}};
    for (const auto& [current, next] : cases) {
        GlobalData::PreloadedMapData.clear();
        EXPECT_EQ(ShippedLevels::NextPlayable(current), next) << current;
        EXPECT_EQ(GlobalData::PreloadedMapData.count(next), 1u) << current;
        // Maps that were tried and refused must not stay in the shared preload table, only the
        // chosen one.
        EXPECT_EQ(GlobalData::PreloadedMapData.count(2) + GlobalData::PreloadedMapData.count(4), 0u);
    }
    source.Add(MapData::ResourceName(1), refused.dump());
    source.Add(MapData::ResourceName(3), refused.dump());
    GlobalData::PreloadedMapData.clear();
    // With all four levels refused the search ends after trying them and returns 0.
    EXPECT_EQ(ShippedLevels::NextPlayable(1), 0);
    GlobalData::PreloadedMapData.clear();
}

}  // namespace
