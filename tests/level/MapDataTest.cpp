/*
 * Exercises MapData::LoadData from the resource name to the filled record, with a FixtureSource
 * serving the JSON text. A test adds text under a level's resource name, loads that level by
 * number and compares the fields; variants are the full fixture with a change made to its JSON
 * tree. Failures are judged by the return value together with the error lines in Log. Log and
 * Random are static state shared between tests, so both are reset before each one.
 */
#include <gtest/gtest.h>

#include "level/BubbleIds.h"
#include "level/FixtureSource.h"
#include "level/MapData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;
using Slots = std::vector<std::vector<int>>;
const char* const kLevel1 = "levels/json/Level_1_1";

// The source is a member, so texts added by one test are gone in the next; only the static log and
// random state need resetting by hand.
class MapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // A fixed seed makes the random replacement colours repeat from run to run, so the test
        // that expects more than one colour gives a steady result.
        Random::InitState(7);
    }
    // The full fixture with one change applied, as level 1's text.
    void UseVariant(const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json document = nlohmann::json::parse(FixtureSource::Fixture("FullLevel.json"));
        change(document);
        // Adding under a name already in use has to replace the earlier text: several tests load
        // the plain fixture as level 1 and then a variant of it.
        source.Add(kLevel1, document.dump());
    }
    static void SetAttribute(nlohmann::json& document, const std::string& key, const std::string& value) {
        // Attributes are JSON strings even where they hold numbers; a bare number is itself one of
        // the faults tested below.
        document["Level"][key] = value;
    }
    FixtureSource source;
};

TEST_F(MapDataTest, ResourceNameFollowsWorldAndStage) {
    // Ten stages make a world, counted from 1. Level 20 gives world (20 - 1) / 10 + 1 = 2 and
    // stage (20 - 1) % 10 + 1 = 10, so multiples of ten stay in the earlier world.
    const std::pair<int, const char*> cases[] = {
        {1, "levels/json/Level_1_1"},   {9, "levels/json/Level_1_9"},   {10, "levels/json/Level_1_10"},
        {11, "levels/json/Level_2_1"},  {20, "levels/json/Level_2_10"}, {21, "levels/json/Level_3_1"},
        {300, "levels/json/Level_30_10"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(MapData::ResourceName(level), name) << level;
}

TEST_F(MapDataTest, FullFileFillsEveryField) {
    // Level 13 is world 2, stage 3, so this load also depends on the name mapping.
    source.Add("levels/json/Level_2_3", FixtureSource::Fixture("FullLevel.json"));
    MapData data;
    ASSERT_TRUE(data.LoadData(13));
    EXPECT_EQ(source.LoadsOf("levels/json/Level_2_3"), 1);
    EXPECT_EQ(Log::ErrorCount(), 0);

    EXPECT_TRUE(data.isStartWithLeft);
    EXPECT_EQ(data.targets, (std::array<int, 3>{1200, 2500, 4000}));
    EXPECT_EQ(data.moves, 25);
    EXPECT_EQ(data.gift, "51|2|1,5|-1|0:9|-1|1:10|-1|1:12|-1|1");
    EXPECT_FLOAT_EQ(data.bombFill, 0.25f);
    EXPECT_FLOAT_EQ(data.horzFill, 0);
    EXPECT_FLOAT_EQ(data.snakeFill, 0.125f);
    EXPECT_FLOAT_EQ(data.fireFill, 1.5f);
    EXPECT_EQ(data.forcedFirstBubble, DrawnPurple);
    EXPECT_EQ(data.forcedSecondBubble, Pink);
    // Two of the bubbles below are kits; the Badboon does not count towards the target. The 6
    // after it is the highest row, not the number of rows, since rows run down to -1.
    EXPECT_EQ(data.target, 2);
    EXPECT_EQ(data.mapSizeY, 6);
    // Records keep the order of the file. Only the LockRow bubble has a fifth value, the colour
    // Green; the others hold -1 there.
    const std::vector<std::array<int, 5>> bubbles = {{0, 6, Red, None, -1},
                                                     {11, 6, Yellow, Kit, -1},
                                                     {5, 5, LockRow, None, Green},
                                                     {3, 0, Blue, Kit, -1},
                                                     {4, -1, RandomA, Badboon, -1}};
    EXPECT_EQ(data.bubbleData, bubbles);
}

TEST_F(MapDataTest, CannonSlotsTakeRangeFrequencyAndColoursInIdentifierOrder) {
    MapData data;
    source.Add(kLevel1, FixtureSource::Fixture("FullLevel.json"));
    ASSERT_TRUE(data.LoadData(1));
    // "100" is as on as "1"; the slot order is blue, red, yellow, green, purple, pink.
    EXPECT_EQ(data.canon, (Slots{{3, 2, Blue},
                                 {4, 2, Red},
                                 {5, 3, Yellow},
                                 {6, 3, Green},
                                 {7, 4, Purple, Pink},
                                 {8, 4, Blue, Red, Yellow, Green}}));

    // Each chance list has seven entries but there are six slots, so the lone 1 in seventh place
    // must switch nothing on. The slots stay, holding only range and frequency.
    UseVariant([](nlohmann::json& d) {
        for (const char* key : {"@cannonPinkChance", "@cannonPurpleChance", "@cannonGreenChance", "@cannonYellowChance",
                                "@cannonBlueChance", "@cannonRedChance"})
            SetAttribute(d, key, "0,0,0,0,0,0,1");
    });
    ASSERT_TRUE(data.LoadData(1));
    EXPECT_EQ(data.canon, (Slots{{3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}}));
}

TEST_F(MapDataTest, RandomSlotsAreCountedByThePinkList) {
    MapData data;
    source.Add(kLevel1, FixtureSource::Fixture("FullLevel.json"));
    ASSERT_TRUE(data.LoadData(1));
    // Three pink entries give three slots although red and blue are longer; the last is empty.
    EXPECT_EQ(data.randomlist, (Slots{{Blue, Red}, {Yellow, Pink}, {}}));

    // One pink entry leaves one slot, however long the other lists are. Its 0 keeps pink out but
    // still counts as a slot, and purple's 7 is as on as a 1.
    UseVariant([](nlohmann::json& d) {
        SetAttribute(d, "@randomPinkChance", "0");
        SetAttribute(d, "@randomPurpleChance", "7");
    });
    ASSERT_TRUE(data.LoadData(1));
    EXPECT_EQ(data.randomlist, (Slots{{Blue, Red, Purple}}));
}

TEST_F(MapDataTest, ForcedColoursOutsideTheSetBecomeRandomColours) {
    // Values that must survive are tried on the first forced bubble, values that must be replaced
    // on the second. Both purple identifiers are kept as they are, not turned into one another.
    for (const int kept : {Blue, Green, DrawnPurple, Purple, Pink}) {
        UseVariant([&](nlohmann::json& d) { SetAttribute(d, "@forcedFirstBubble", std::to_string(kept)); });
        MapData data;
        ASSERT_TRUE(data.LoadData(1));
        EXPECT_EQ(data.forcedFirstBubble, kept);
    }
    for (const char* replaced : {"5", "-1", "68"}) {
        std::set<int> seen;
        UseVariant([&](nlohmann::json& d) { SetAttribute(d, "@forcedSecondBubble", replaced); });
        // Each load draws afresh. With four colours to draw from, 40 loads that all agree would
        // mean a fixed replacement.
        for (int run = 0; run < 40; ++run) {
            MapData data;
            ASSERT_TRUE(data.LoadData(1));
            // Blue to Green are identifiers 0 to 3, so a replacement of Purple or Pink would fail
            // here.
            EXPECT_GE(data.forcedSecondBubble, Blue);
            EXPECT_LE(data.forcedSecondBubble, Green);
            seen.insert(data.forcedSecondBubble);
        }
        EXPECT_GT(seen.size(), 1u) << replaced << " must give a random colour, not a fixed one";
    }
}

TEST_F(MapDataTest, BadFilesAreLoggedWithTheKeyAndLeaveTheRecordAlone) {
    // The change edits the whole document, not just its Level object, so a case can also break the
    // root. The key is the path the log line must contain, with list entries counted from 0.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* key;
    };
    const Case cases[] = {
        {"no Level", [](nlohmann::json& d) {
             // A braced list of pairs that begin with a string becomes a JSON object, so this
             // moves the level under a wrong name. It is built apart because assigning to d
             // destroys the tree being copied.
             nlohmann::json renamed = {{"Levels", d["Level"]}};
             d = renamed;
         }, "\"Level\""},
        {"number instead of text", [](nlohmann::json& d) { d["Level"]["@star2"] = 2500; }, "Level/@star2"},
        {"missing supply", [](nlohmann::json& d) { d["Level"].erase("@remainingBubble"); }, "Level/@remainingBubble"},
        {"integer with letters", [](nlohmann::json& d) { SetAttribute(d, "@star1", "12a"); }, "Level/@star1"},
        {"fill not a number", [](nlohmann::json& d) { SetAttribute(d, "@bombFill", "fast"); }, "Level/@bombFill"},
        {"short cannon list", [](nlohmann::json& d) { SetAttribute(d, "@cannonFreq", "1,2,3"); }, "Level/@cannonFreq"},
        {"cannon range not numeric", [](nlohmann::json& d) { SetAttribute(d, "@cannonRange", "1,2,x,4,5,6"); },
         "Level/@cannonRange"},
        {"random list shorter than pink", [](nlohmann::json& d) { SetAttribute(d, "@randomRedChance", "1,0"); },
         "Level/@randomRedChance"},
        {"bubble without row", [](nlohmann::json& d) { d["Level"]["Bubble"][1].erase("@grid_y"); },
         "Level/Bubble[1]/@grid_y"},
        {"column off the grid", [](nlohmann::json& d) { d["Level"]["Bubble"][0]["@grid_x"] = "12"; },
         "Level/Bubble[0]/@grid_x"},
        {"bubbles not a list", [](nlohmann::json& d) { d["Level"]["Bubble"] = d["Level"]["Bubble"][0]; },
         "Level/Bubble"},
    };
    // Level 2 stays sound throughout and fills the record before each bad load of level 1.
    source.Add("levels/json/Level_1_2", FixtureSource::Fixture("FullLevel.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapData data;
        ASSERT_TRUE(data.LoadData(2));
        // Clearing after the good load leaves only lines from the bad one, so the count of one
        // below means one fault gives one line.
        Log::Clear();
        UseVariant(c.change);
        EXPECT_FALSE(data.LoadData(1));
        // This has to be an ASSERT: with no line logged, back() below would be called on an empty
        // list.
        ASSERT_EQ(Log::ErrorCount(), 1);
        EXPECT_NE(Log::Lines().back().text.find(kLevel1), std::string::npos) << Log::Lines().back().text;
        EXPECT_NE(Log::Lines().back().text.find(c.key), std::string::npos) << Log::Lines().back().text;
        // Values left from level 2. A loader that emptied the record before it met the fault would
        // show up here.
        EXPECT_EQ(data.moves, 25);
        EXPECT_EQ(data.bubbleData.size(), 5u);
    }
}

TEST_F(MapDataTest, ASecondRecordForACellIsLoggedAndTheFirstKept) {
    UseVariant([](nlohmann::json& d) {
        nlohmann::json& bubbles = d["Level"]["Bubble"];
        nlohmann::json kitOverLock = bubbles[2];  // cell (5, 5)
        kitOverLock["@typeID"] = "3";
        kitOverLock["@normalBubbleSubType"] = "51";
        nlohmann::json overTop = bubbles[0];  // cell (0, 6)
        overTop["@typeID"] = "2";
        // One duplicate directly follows its original and the other comes last, so comparing
        // neighbouring records alone would miss the second.
        bubbles.insert(bubbles.begin() + 3, kitOverLock);
        bubbles.push_back(overTop);
    });
    MapData data;
    // Unlike the faults in the table above, a repeated cell is logged as an error and yet the load
    // succeeds.
    ASSERT_TRUE(data.LoadData(1));
    // The same five records as in the unchanged fixture, written as plain numbers: 19 is LockRow,
    // 51 is Kit and 27 is RandomA.
    const std::vector<std::array<int, 5>> bubbles = {
        {0, 6, 1, 0, -1}, {11, 6, 2, 51, -1}, {5, 5, 19, 0, 3}, {3, 0, 0, 51, -1}, {4, -1, 27, 14, -1}};
    EXPECT_EQ(data.bubbleData, bubbles);
    EXPECT_EQ(data.target, 2);  // the left-out kit is not to be rescued
    ASSERT_EQ(Log::ErrorCount(), 2);
    for (const char* cell : {"(5, 5)", "(0, 6)"}) {
        EXPECT_TRUE(Log::Contains(std::string("level file ") + kLevel1 + ": a second bubble for cell " + cell +
                                  " is left out; the first one stays"))
            << cell;
    }
}

TEST_F(MapDataTest, MissingOrNonJsonResourceIsLoggedByName) {
    MapData data;
    EXPECT_FALSE(data.LoadData(1));
    EXPECT_TRUE(Log::Contains(std::string(kLevel1) + ": resource not found"));
    // The text breaks off where a value is due, so the resource is found but cannot be parsed.
    source.Add(kLevel1, "{\"Level\": {\"@star1\": ");
    EXPECT_FALSE(data.LoadData(1));
    EXPECT_TRUE(Log::Contains(std::string(kLevel1) + ": not JSON"));
    // The log is not cleared between the two loads: one line for each failure.
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_TRUE(data.bubbleData.empty());
}

}  // namespace
