// Level files and tutorial lists that a hostile or careless hand wrote: none may abort, hang or
// start a level that cannot be played, and every refusal or warning names file, key and value.
#include <gtest/gtest.h>

#include "gameplay/PlayStatics.h"
#include "level/FixtureSource.h"
#include "level/LevelDataTest.h"
#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

// The resource name of level 1, used both to add a text and to look for the file's name in log
// lines.
const char* const kLevel1 = "levels/json/Level_1_1";
// A log line's value is cut to a short prefix; the rest of a line is the file, the key and words.
constexpr size_t kLongestLine = 300;

class HostileLevelTest : public LevelDataTest {
protected:
    // Shipped level 1 (which carries no warning) with one change, as level 1's text.
    void UseVariant(const std::function<void(nlohmann::json&)>& change) {
        // Starts from the shipped text on every call, so changes from earlier calls do not add up.
        // Adding it under the same name replaces the previous variant.
        nlohmann::json document = nlohmann::json::parse(FixtureSource::Asset(kLevel1));
        change(document);
        source.Add(kLevel1, document.dump());
    }
    // Shipped level 1 with the text of one attribute's value (quotes included) replaced by raw text.
    void UseRawValue(const std::string& key, const std::string& raw) {
        nlohmann::json document = nlohmann::json::parse(FixtureSource::Asset(kLevel1));
        // A number such as 1e400 does not fit the double that a JSON value holds, so it cannot be
        // set through the document. A marker string is set instead and swapped for the raw text
        // after dumping.
        document["Level"][key] = "@@";
        std::string text = document.dump();
        // The 4 covers the marker with both its quotes, so raw decides the type: 1e400 becomes a
        // bare number, while "1e400" with its own quotes stays a string. The first match is
        // replaced, so the marker must not occur earlier in the text.
        text.replace(text.find("\"@@\""), 4, raw);
        source.Add(kLevel1, text);
    }
    // Returns copies, so the result stays usable after the log is cleared.
    static std::vector<Log::Line> LinesAt(Log::Level level) {
        std::vector<Log::Line> found;
        for (const Log::Line& line : Log::Lines())
            if (line.level == level) found.push_back(line);
        return found;
    }
};

// A change to a sound level and the key and value that its log line must name.
struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> change;
    const char* key;
    const char* value;
};

TEST_F(HostileLevelTest, UnplayableLevelsAreRefusedWithFileKeyAndValue) {
    // Each helper returns a change that has captured its value. The pointers refer to string
    // literals, which outlive the table.
    const auto supply = [](const char* v) { return [v](nlohmann::json& d) { d["Level"]["@remainingBubble"] = v; }; };
    const auto row = [](const char* v) { return [v](nlohmann::json& d) { d["Level"]["Bubble"][2]["@grid_y"] = v; }; };
    // The refused values sit just outside the accepted ones: 0 and 1000 for a supply of 1 to 999,
    // and -1000 and 1000 for rows. The extremes near the limits of int are there as well, where
    // arithmetic on a row could overflow.
    const Case cases[] = {
        {"largest supply", supply("2147483647"), "Level/@remainingBubble", "2147483647"},
        {"supply that takes seconds to build", supply("100000"), "Level/@remainingBubble", "100000"},
        {"supply just past the bound", supply("1000"), "Level/@remainingBubble", "1000"},
        {"no supply", supply("0"), "Level/@remainingBubble", "0"},
        {"negative supply", supply("-1"), "Level/@remainingBubble", "-1"},
        {"row near 2^31", row("2147483646"), "Level/Bubble[2]/@grid_y", "2147483646"},
        {"largest row", row("2147483647"), "Level/Bubble[2]/@grid_y", "2147483647"},
        {"row near -2^31", row("-2147483648"), "Level/Bubble[2]/@grid_y", "-2147483648"},
        {"row just past the bound", row("1000"), "Level/Bubble[2]/@grid_y", "1000"},
        {"row just below the bound", row("-1000"), "Level/Bubble[2]/@grid_y", "-1000"},
        {"row past int", row("2147483648"), "Level/Bubble[2]/@grid_y", "2147483648"},
        {"column off the grid", [](nlohmann::json& d) { d["Level"]["Bubble"][0]["@grid_x"] = "-1"; },
         "Level/Bubble[0]/@grid_x", "-1"},
        {"supply in scientific notation", supply("1e3"), "Level/@remainingBubble", "1e3"},
        {"more random slots than random identifiers", [](nlohmann::json& d) {
             // A "1" followed by 64 commas makes 65 entries, the later ones empty. All six lists
             // get the same length, yet the error names the pink one.
             for (const char* key : {"@randomRedChance", "@randomBlueChance", "@randomGreenChance", "@randomYellowChance",
                                     "@randomPurpleChance", "@randomPinkChance"})
                 d["Level"][key] = "1" + std::string(64, ',');
         }, "Level/@randomPinkChance", "65 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, errors of earlier cases would break the count of exactly one.
        Log::Clear();
        UseVariant(c.change);
        MapData data;
        std::string reason;
        EXPECT_FALSE(data.LoadData(1, &reason));
        ASSERT_EQ(Log::ErrorCount(), 1);
        // Has to be a copy: the vector returned by LinesAt is gone at the end of this statement,
        // and a reference into it would dangle.
        const std::string line = LinesAt(Log::Level::Error).front().text;
        // The caller's reason and the logged line are the same text, so a caller can show it
        // without composing its own.
        EXPECT_EQ(reason, line);
        for (const char* part : {kLevel1, c.key, c.value}) EXPECT_NE(line.find(part), std::string::npos) << line;
        // A refused level keeps none of its board, even when the fault is in bubble 2 and the two
        // before it were sound.
        EXPECT_TRUE(data.bubbleData.empty());
    }
}

TEST_F(HostileLevelTest, ListsAreReadOnlyAsFarAsTheyAreUsed) {
    // A million entries past the six cannon slots (and the bound of random slots) are never read.
    UseVariant([](nlohmann::json& d) {
        // The first six entries fill the six slots, and slot 5 must hold 6. The million empty
        // entries after them are neither stored nor reported as faults.
        d["Level"]["@cannonRange"] = "1,2,3,4,5,6" + std::string(1000000, ',');
        for (const char* key : {"@randomRedChance", "@randomBlueChance", "@randomGreenChance", "@randomYellowChance",
                                "@randomPurpleChance"})
            d["Level"][key] = std::string(1000000, ',');
        // 63 commas make 64 entries, one fewer than the 65 refused above. The other five lists run
        // to a million and one entries, and the level still loads.
        d["Level"]["@randomPinkChance"] = std::string(63, ',');
    });
    MapData data;
    ASSERT_TRUE(data.LoadData(1));
    EXPECT_EQ(data.canon.size(), 6u);
    EXPECT_EQ(data.canon[5][0], 6);
    EXPECT_EQ(data.randomlist.size(), MapData::MAX_RANDOM_SLOTS);
}

TEST_F(HostileLevelTest, SupplyAndRowsAtTheirBoundsAreAccepted) {
    // The smallest and largest supply that still load; 0 and 1000 are refused.
    for (const char* moves : {"1", "999"}) {
        UseVariant([moves](nlohmann::json& d) { d["Level"]["@remainingBubble"] = moves; });
        MapData data;
        EXPECT_TRUE(data.LoadData(1)) << moves;
        EXPECT_EQ(std::to_string(data.moves), moves);
    }
    UseVariant([](nlohmann::json& d) {
        d["Level"]["Bubble"][0]["@grid_y"] = "999";
        d["Level"]["Bubble"][1]["@grid_y"] = "-999";
    });
    MapData data;
    ASSERT_TRUE(data.LoadData(1));
    // The size follows the highest row, 999, and the row at -999 is accepted beside it.
    EXPECT_EQ(data.mapSizeY, 999);
    // The log is not cleared within this test, so this covers all three loads.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(HostileLevelTest, NumbersTooLargeForADoubleRefuseTheLevel) {
    // A double ends near 1.8e308. The bare numbers, including one nested in a value that should be
    // a plain number, already fail as JSON, while the quoted ones are valid strings that fail on
    // conversion. Since no key is known when the JSON itself fails, only the file name is expected
    // in the line.
    const std::pair<const char*, std::string> cases[] = {
        {"@star1", "1e400"},
        {"@remainingBubble", "-1e400"},
        {"@bombFill", "[1, {\"x\": 1e999}]"},
        {"@star2", "\"1e400\""},
        {"@bombFill", "\"1e400\""},
    };
    for (const auto& [key, raw] : cases) {
        SCOPED_TRACE(raw);
        Log::Clear();
        UseRawValue(key, raw);
        MapData data;
        EXPECT_FALSE(data.LoadData(1));
        ASSERT_EQ(Log::ErrorCount(), 1);
        EXPECT_NE(Log::Lines().back().text.find(kLevel1), std::string::npos) << Log::Lines().back().text;
    }
}

TEST_F(HostileLevelTest, PreloadGoesOnPastANumberTooLargeForADouble) {
    UseRawValue("@star3", "1e400");
    source.Add(MapData::ResourceName(2), FixtureSource::Asset(MapData::ResourceName(2)));
    // False is certain here, because levels 3 to 300 have no text. The two counts below carry the
    // test: level 1 is left out, and level 2 after it still loads.
    EXPECT_FALSE(GlobalData::LoadLevelData());
    EXPECT_EQ(GlobalData::PreloadedMapData.count(1), 0u);
    EXPECT_EQ(GlobalData::PreloadedMapData.count(2), 1u);
}

TEST_F(HostileLevelTest, ALongValueIsQuotedOnlyByItsPrefix) {
    const std::string digits(1024 * 1024, '7');
    // Paired with keys by index: a long quoted integer, a long string that is no number, a bare
    // number too large for a double, and plain text. The loop takes the first three, which must be
    // refused; the fourth is used after it.
    const std::string cases[] = {"\"" + digits + "\"", "\"1" + digits + "x\"", digits + "e400", "\"" + digits + "\""};
    const char* keys[] = {"@star1", "@bombFill", "@star2", "@giftBubbleDatabase"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(keys[i]);
        Log::Clear();
        UseRawValue(keys[i], cases[i]);
        MapData data;
        EXPECT_FALSE(data.LoadData(1));
        ASSERT_EQ(Log::ErrorCount(), 1);
        const std::string& line = Log::Lines().back().text;
        // The message is cut too, so a failure does not print a megabyte.
        EXPECT_LT(line.size(), kLongestLine) << line.substr(0, kLongestLine);
        // The dots show that the value was cut off rather than quoted in full.
        EXPECT_NE(line.find("7777777777...") , std::string::npos) << line.substr(0, kLongestLine);
    }
    // The gift database is any text: long is no fault, and nothing is logged of it.
    Log::Clear();
    UseRawValue(keys[3], cases[3]);
    MapData data;
    EXPECT_TRUE(data.LoadData(1));
    // The text is kept whole: its size is that of the digits, without the JSON quotes.
    EXPECT_EQ(data.gift.size(), digits.size());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(HostileLevelTest, SuspiciousLevelsPlayWithAWarningNamingFileKeyAndValue) {
    // Both pointers are captured by value and refer to literals, so the returned change can run
    // later.
    const auto set = [](const char* k, const char* v) { return [k, v](nlohmann::json& d) { d["Level"][k] = v; }; };
    // Sets every bubble's subtype to "0", which leaves the board without a 51; the warning then
    // says which number is absent.
    const auto noKits = [](nlohmann::json& d) {
        for (auto& b : d["Level"]["Bubble"]) b["@normalBubbleSubType"] = "0";
    };
    const Case cases[] = {
        {"second star not above the first", set("@star2", "9750"), "Level/@star2", "9750"},
        {"third star below the second", set("@star3", "100"), "Level/@star3", "100"},
        {"negative star", set("@star1", "-5"), "Level/@star1", "-5"},
        {"zero star", set("@star1", "0"), "Level/@star1", "0"},
        {"fill above one", set("@bombFill", "1.5"), "Level/@bombFill", "1.5"},
        {"negative fill", set("@fireFill", "-0.25"), "Level/@fireFill", "-0.25"},
        {"no kit", noKits, "Level/Bubble/@normalBubbleSubType", "no 51"},
        {"a subtype nothing uses", [](nlohmann::json& d) { d["Level"]["Bubble"][3]["@normalBubbleSubType"] = "7"; },
         "Level/Bubble/@normalBubbleSubType", "7"},
        {"empty board", [](nlohmann::json& d) { d["Level"]["Bubble"] = nlohmann::json::array(); }, "Level/Bubble",
         "board is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Clear();
        UseVariant(c.change);
        MapData data;
        EXPECT_TRUE(data.LoadData(1));
        EXPECT_EQ(Log::ErrorCount(), 0);
        const std::vector<Log::Line> warnings = LinesAt(Log::Level::Warning);
        // Exactly one warning, so a fault must not set off related ones. An empty board has no kit
        // either, yet it is reported only as empty.
        ASSERT_EQ(warnings.size(), 1u);
        for (const char* part : {kLevel1, c.key, c.value})
            EXPECT_NE(warnings.front().text.find(part), std::string::npos) << warnings.front().text;
    }
}

TEST_F(HostileLevelTest, ShippedLevelsCarryNoWarning) {
    for (int level = 1; level <= 10; ++level) {
        const std::string name = MapData::ResourceName(level);
        source.Add(name, FixtureSource::Asset(name));
        MapData data;
        EXPECT_TRUE(data.LoadData(level)) << name;
    }
    // The log gathers over all ten levels and is checked once. The streamed front() is evaluated
    // only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
}

// Unlike a bad field, which costs one step, a number that breaks the JSON itself refuses the list
// as a whole, so the error names the file.
TEST_F(HostileLevelTest, TutorialListWithANumberTooLargeForADoubleIsRefused) {
    std::string text = FixtureSource::Asset("TutorialList");
    // The last one has about a million digits inside an object, to check that the error line stays
    // short for such a value too.
    const std::string raws[] = {"1e400", "[-1e400]", "{\"a\": 1" + std::string(1 << 20, '0') + "e400}"};
    for (const std::string& raw : raws) {
        SCOPED_TRACE(raw.substr(0, 20));
        // Empties what an earlier case may have left, so that this case reads its own text.
        GlobalData::lstTutorial.clear();
        Log::Clear();
        nlohmann::json document = nlohmann::json::parse(text);
        document["TutorialList"]["Tutorial"][1]["@xloc"] = "@@";
        std::string hostile = document.dump();
        hostile.replace(hostile.find("\"@@\""), 4, raw);
        source.Add("TutorialList", hostile);
        EXPECT_FALSE(GlobalData::LoadTutorial());
        ASSERT_EQ(Log::ErrorCount(), 1);
        EXPECT_NE(Log::Lines().back().text.find("TutorialList"), std::string::npos);
        EXPECT_LT(Log::Lines().back().text.size(), kLongestLine);
    }
}

TEST_F(HostileLevelTest, TutorialStepsNamingNoLevelAreSkipped) {
    // These lie just outside worlds 1 to 30 and levels 1 to 10, which together make the 300
    // levels. The lowest int is tried as well, since computing a level number from it could
    // overflow.
    const std::pair<const char*, const char*> cases[] = {
        {"@level", "0"}, {"@level", "11"}, {"@world", "0"}, {"@world", "31"}, {"@world", "-2147483648"}};
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + " " + value);
        GlobalData::lstTutorial.clear();
        Log::Clear();
        nlohmann::json document = nlohmann::json::parse(FixtureSource::Asset("TutorialList"));
        document["TutorialList"]["Tutorial"][2][key] = value;
        source.Add("TutorialList", document.dump());
        EXPECT_FALSE(GlobalData::LoadTutorial());
        // Only the changed step is missing; the expected size is taken from the document, so it
        // follows the shipped list when steps are added.
        EXPECT_EQ(GlobalData::lstTutorial.size(), document["TutorialList"]["Tutorial"].size() - 1);
        ASSERT_EQ(Log::ErrorCount(), 1);
        const std::string& line = Log::Lines().back().text;
        EXPECT_NE(line.find(std::string("Tutorial[2]/") + key), std::string::npos) << line;
        EXPECT_NE(line.find(value), std::string::npos) << line;
    }
}

}  // namespace
