#include <gtest/gtest.h>

#include "gameplay/PlayStatics.h"
#include "level/BubbleIds.h"
#include "level/FixtureSource.h"
#include "level/LevelDataTest.h"
#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

using Cell = std::pair<int, int>;

// The six neighbours of a cell on a grid whose even rows start flush left.
std::vector<Cell> Neighbours(Cell c) {
    const int s = c.second % 2 == 0 ? 1 : 0;
    const int x = c.first, y = c.second;
    return {{x - 1, y}, {x - s, y + 1}, {x + 1 - s, y + 1}, {x + 1, y}, {x + 1 - s, y - 1}, {x - s, y - 1}};
}

// Cells that nothing holds: not linked to the top row nor to a cloud. They would fall at the first pop.
std::vector<Cell> LooseCells(const MapData& data) {
    std::map<Cell, int> ids;
    for (const auto& b : data.bubbleData) ids[{b[0], b[1]}] = b[2];
    std::vector<Cell> todo;
    for (const auto& [cell, id] : ids)
        if (cell.second == data.mapSizeY || id == BubbleId::Cloud) todo.push_back(cell);
    std::set<Cell> held(todo.begin(), todo.end());
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        for (const Cell& n : Neighbours(c))
            if (ids.count(n) != 0 && held.insert(n).second) todo.push_back(n);
    }
    std::vector<Cell> loose;
    for (const auto& entry : ids)
        if (held.count(entry.first) == 0) loose.push_back(entry.first);
    return loose;
}

// Faults of layout that the board would not survive or that a player could never see.
void ExpectSoundLayout(const MapData& data) {
    EXPECT_EQ(data.mapSizeY % 2, 0) << "the top row must start flush left";
    std::set<Cell> cells;
    for (const auto& b : data.bubbleData) {
        EXPECT_TRUE(cells.insert({b[0], b[1]}).second) << "two bubbles in " << b[0] << "," << b[1];
        EXPECT_FALSE(b[0] == 11 && b[1] % 2 == 1) << "column 11 of a shifted row lies past the wall, row " << b[1];
    }
    EXPECT_TRUE(LooseCells(data).empty()) << LooseCells(data).size() << " bubbles hang from nothing";
}

MapData LoadShipped(FixtureSource& source, int level) {
    const std::string name = MapData::ResourceName(level);
    source.Add(name, FixtureSource::Asset(name));
    MapData data;
    EXPECT_TRUE(data.LoadData(level));
    return data;
}

class ShippedLevelsTest : public LevelDataTest {};

TEST_F(ShippedLevelsTest, FirstWorldLevelsLoadAndAreSound) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const MapData data = LoadShipped(source, level);
        EXPECT_EQ(Log::ErrorCount(), 0);
        ExpectSoundLayout(data);
        EXPECT_GE(data.target, 1);
        EXPECT_GT(data.moves, 0);
        EXPECT_TRUE(0 < data.targets[0] && data.targets[0] < data.targets[1] && data.targets[1] < data.targets[2]);

        // The first world teaches plain colours and kits; fire bubbles arrive with level 6, vine
        // bubbles with level 9, lanterns with level 5, each when its help text explains it.
        std::set<int> allowed = {BubbleId::Blue, BubbleId::Red, BubbleId::Yellow, BubbleId::Green};
        if (level >= 6) allowed.insert(BubbleId::Fire);
        if (level >= 9) allowed.insert(BubbleId::Vine);
        std::set<int> colours;
        for (const auto& b : data.bubbleData) {
            EXPECT_EQ(allowed.count(b[2]), 1u) << "identifier " << b[2];
            EXPECT_TRUE(b[3] == BubbleSubtype::None || b[3] == BubbleSubtype::Kit) << "subtype " << b[3];
            if (b[2] <= BubbleId::Green) colours.insert(b[2]);
        }
        EXPECT_EQ(colours.count(data.forcedFirstBubble), 1u) << "the first bubble's colour is not on the board";
        EXPECT_EQ(colours.count(data.forcedSecondBubble), 1u) << "the second bubble's colour is not on the board";
        if (level < 5) {
            EXPECT_EQ(data.bombFill + data.horzFill + data.snakeFill + data.fireFill, 0);
        }
    }
}

TEST_F(ShippedLevelsTest, LanternLevelsCarryWhatTheirHelpTextsPromiseAndTheLanternsFillInAFewGroups) {
    // What the help texts of levels 5 to 10 explain: the fire lantern, fire bubbles, refilling
    // a lantern, the vine lantern, vine bubbles, and lanterns combined.
    struct Case {
        int level;
        std::vector<int> lanterns;  // colours of the lanterns the level must have
        int element;                // an element bubble the board must hold (-1: none)
        int fillsOfOne;             // how often its lantern must be able to fill from the board
    };
    const Case cases[] = {{5, {BubbleId::Red}, -1, 1},          {6, {BubbleId::Red}, BubbleId::Fire, 1},
                          {7, {BubbleId::Red}, -1, 2},          {8, {BubbleId::Green}, -1, 1},
                          {9, {BubbleId::Green}, BubbleId::Vine, 1}, {10, {BubbleId::Red, BubbleId::Green}, -1, 1}};
    constexpr int kMostGroups = 3;  // "a lantern that fills after a few groups"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const MapData data = LoadShipped(source, c.level);
        const std::map<int, float> fills = {{BubbleId::Red, data.bombFill},
                                            {BubbleId::Blue, data.horzFill},
                                            {BubbleId::Green, data.snakeFill},
                                            {BubbleId::Yellow, data.fireFill}};
        std::map<int, int> count;
        for (const auto& b : data.bubbleData) ++count[b[2]];
        for (const auto& [colour, fill] : fills) {
            const bool wanted = std::find(c.lanterns.begin(), c.lanterns.end(), colour) != c.lanterns.end();
            EXPECT_EQ(fill > 0, wanted) << "lantern of colour " << colour;
            if (!wanted) continue;
            // One cleared group adds the level's step: full (0.999) after this many groups.
            const int groups = static_cast<int>(std::ceil(0.999f / fill));
            EXPECT_LE(groups, kMostGroups) << "colour " << colour << " fills by " << fill;
            EXPECT_GE(count[colour], 3 * groups * c.fillsOfOne) << "too few bubbles of colour " << colour;
        }
        for (int element : {BubbleId::Fire, BubbleId::Water, BubbleId::Vine, BubbleId::Sun}) {
            if (element == c.element) {
                EXPECT_GE(count[element], 1) << "no element bubble " << element;
            } else {
                EXPECT_EQ(count[element], 0) << "element bubble " << element;
            }
        }
    }
}

TEST_F(ShippedLevelsTest, TestFixtureLevelsLoadAndAreSound) {
    for (const char* file : {"FullLevel.json", "TinyWin.json", "NoHope.json", "LocksChainsCloud.json",
                             "FireLanternKits.json", "FireVineKits.json"}) {
        SCOPED_TRACE(file);
        source.Add(MapData::ResourceName(1), FixtureSource::Fixture(file));
        MapData data;
        EXPECT_TRUE(data.LoadData(1));
        EXPECT_EQ(Log::ErrorCount(), 0);
        if (std::string(file) != "FullLevel.json") ExpectSoundLayout(data);
    }
}

TEST_F(ShippedLevelsTest, TutorialListMatchesTheLevelsItExplains) {
    source.Add("TutorialList", FixtureSource::Asset("TutorialList"));
    ASSERT_TRUE(GlobalData::LoadTutorial());
    ASSERT_FALSE(GlobalData::lstTutorial.empty());
    for (const TutorialItem& step : GlobalData::lstTutorial) {
        SCOPED_TRACE(step.text);
        ASSERT_EQ(step.world, 1);
        ASSERT_TRUE(step.level >= 1 && step.level <= 10);
        const std::string prefix = "tutorial_1_" + std::to_string(step.level) + "_";
        EXPECT_EQ(step.text.rfind(prefix, 0), 0u) << "a step shows the text of another level";
        // A step that waits for lanterns, or fills them, needs those lanterns in its level:
        // otherwise the wait never ends and the player can no longer shoot.
        const MapData data = LoadShipped(source, step.level);
        EXPECT_TRUE(!step.fillBomb || data.bombFill > 0);
        EXPECT_TRUE(!step.fillHorz || data.horzFill > 0);
        EXPECT_TRUE(!step.fillSnake || data.snakeFill > 0);
        EXPECT_TRUE(!step.fillFirework || data.fireFill > 0);
        if (step.dismissMethod == DismissMethod::laternToFill) {
            EXPECT_TRUE(step.fillBomb || step.fillHorz || step.fillSnake || step.fillFirework);
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
