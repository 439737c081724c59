/*
 * Checks how the game-wide level and tutorial data are filled from named texts. Each test adds
 * texts to the fixture's source, calls a loader, then compares the static GlobalData containers,
 * the log and the source's read counts. That state is shared by the whole program, so it is reset
 * around each test, and within a test wherever a list has to be loaded afresh. Levels and tutorial
 * steps follow the same pattern: a bad entry makes the loader return false, while the good entries
 * are kept.
 */
#include <gtest/gtest.h>

#include "gameplay/PlayStatics.h"
#include "level/FixtureSource.h"
#include "level/LevelDataTest.h"
#include "level/GlobalData.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace {

class GlobalDataTest : public LevelDataTest {
protected:
    // Gives every level from one bound to the other, both included, the same full level text.
    // Adding a name again replaces its text, which is how a bad level gets mended later in a test.
    void AddGoodLevels(int from, int to) {
        for (int level = from; level <= to; ++level) source.Add(MapData::ResourceName(level), good);
    }
    const std::string good = FixtureSource::Fixture("FullLevel.json");
};

TEST_F(GlobalDataTest, StartsOnLevelFiftyInPuzzleMode) {
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 50);
    EXPECT_EQ(GlobalData::gameMode, GlobalData::GameMode::PUZZLE_MODE);
    // Pins the number behind the enumerator, so reordering the modes fails here.
    EXPECT_EQ(static_cast<int>(GlobalData::GameMode::ENDLESS_MODE), 1);
    GlobalData::SetCurrentLevel(7);
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 7);
}

TEST_F(GlobalDataTest, PreloadKeepsGoingPastBadLevelsAndLoadsEachLevelOnce) {
    AddGoodLevels(1, 1);
    // Valid JSON but without the "Level" key, so this level counts as a file that did not load,
    // not as a missing one.
    source.Add(MapData::ResourceName(2), "{\"Levels\": {}}");
    AddGoodLevels(3, 3);

    // Levels 1 and 3 load, 2 is bad and 4 to 300 have no text, so a single failure among them is
    // enough for false.
    EXPECT_FALSE(GlobalData::LoadLevelData());
    EXPECT_FALSE(GlobalData::DataLoaded);
    // A failed level leaves no entry at all in the map, so a lookup must allow for a gap.
    EXPECT_EQ(GlobalData::PreloadedMapData.size(), 2u);
    EXPECT_EQ(GlobalData::PreloadedMapData.count(1), 1u);
    EXPECT_EQ(GlobalData::PreloadedMapData.count(3), 1u);
    EXPECT_EQ(GlobalData::PreloadedMapData.at(3).moves, 25);
    // One bad level plus 297 missing ones (4 to 300) make 298, listed in ascending order: 2 first,
    // then 4.
    ASSERT_EQ(GlobalData::failedLevels.size(), 298u);
    EXPECT_EQ(GlobalData::failedLevels[0], 2);
    EXPECT_EQ(GlobalData::failedLevels[1], 4);
    EXPECT_TRUE(Log::Contains("levels/json/Level_1_2: key \"Level\""));
    EXPECT_TRUE(Log::Contains("297 of 300 levels have no level file, the first is level 4"));
    EXPECT_TRUE(Log::Contains("1 level files did not load, the first is level 2"));
    // Level 300 is Level_30_10, ten levels to a world. Missing levels are summed up in one line,
    // so their names must not flood the log.
    EXPECT_FALSE(Log::Contains("Level_30_10"));

    // Once the files are mended, a second call fetches only what is still missing.
    AddGoodLevels(2, GlobalData::LEVEL_COUNT);
    EXPECT_TRUE(GlobalData::LoadLevelData());
    EXPECT_TRUE(GlobalData::DataLoaded);
    EXPECT_TRUE(GlobalData::failedLevels.empty());
    EXPECT_EQ(GlobalData::PreloadedMapData.size(), 300u);
    // The source counts a request even when it has no text for the name. Level 300 was therefore
    // asked for twice, like the bad level 2, while level 1 was already held and was not read
    // again.
    EXPECT_EQ(source.LoadsOf(MapData::ResourceName(1)), 1);
    EXPECT_EQ(source.LoadsOf(MapData::ResourceName(2)), 2);
    EXPECT_EQ(source.LoadsOf(MapData::ResourceName(300)), 2);

    // With everything loaded, a further call must succeed without touching the source.
    const int loads = source.TotalLoads();
    EXPECT_TRUE(GlobalData::LoadLevelData());
    EXPECT_EQ(source.TotalLoads(), loads);
}

// The sample writes its flags in different letter cases, and all of them must be read as true.
// Arrows belong to their step and keep their own order.
TEST_F(GlobalDataTest, TutorialStepsKeepFileOrderFieldsAndArrows) {
    source.Add("TutorialList", FixtureSource::Fixture("TutorialSample.json"));
    ASSERT_TRUE(GlobalData::LoadTutorial());
    const std::vector<TutorialItem>& steps = GlobalData::lstTutorial;
    ASSERT_EQ(steps.size(), 4u);

    const TutorialItem& first = steps[0];
    EXPECT_EQ(first.tutorialAppear, TutorialAppear::afterReadyGo);
    EXPECT_EQ(first.dismissMethod, DismissMethod::afterClick);
    EXPECT_EQ(first.world, 1);
    EXPECT_EQ(first.level, 1);
    EXPECT_FLOAT_EQ(first.xloc, 0.5f);
    EXPECT_FLOAT_EQ(first.yloc, -1.25f);
    EXPECT_TRUE(first.showOnce);  // "True"
    EXPECT_FALSE(first.disableGameInput);
    EXPECT_EQ(first.text, "tutorial_1_1_1");
    EXPECT_TRUE(first.tutorialArrows.empty());

    const TutorialItem& second = steps[1];
    EXPECT_EQ(second.tutorialAppear, TutorialAppear::afterFirstThrow);
    EXPECT_EQ(second.dismissMethod, DismissMethod::swapClick);
    EXPECT_TRUE(second.showOnce);  // "true"
    EXPECT_TRUE(second.disableGameInput);  // "TRUE"
    EXPECT_TRUE(second.fillHorz);
    // One fill flag must not switch on its neighbours; the third step checks the reverse, with
    // three set and fillHorz clear.
    EXPECT_FALSE(second.fillSnake || second.fillBomb || second.fillFirework);
    ASSERT_EQ(second.tutorialArrows.size(), 1u);
    EXPECT_EQ(second.tutorialArrows[0].direction, Direction::down);
    EXPECT_EQ(second.tutorialArrows[0].hudAnchor, "Bottom");
    EXPECT_EQ(second.tutorialArrows[0].hudSUIButtonOverride, "Swap");
    EXPECT_FLOAT_EQ(second.tutorialArrows[0].xloc, -1.5f);
    EXPECT_FLOAT_EQ(second.tutorialArrows[0].yloc, -3.5f);

    const TutorialItem& third = steps[2];
    EXPECT_EQ(third.tutorialAppear, TutorialAppear::laternFill);
    EXPECT_EQ(third.dismissMethod, DismissMethod::laternToFill);
    EXPECT_EQ(third.world, 2);
    EXPECT_EQ(third.level, 10);
    EXPECT_TRUE(third.fillSnake && third.fillBomb && third.fillFirework);
    EXPECT_FALSE(third.fillHorz);
    EXPECT_EQ(third.useArtPrefab, "CardCombo");
    EXPECT_EQ(third.sui, "RainbowBubble");
    ASSERT_EQ(third.tutorialArrows.size(), 2u);
    EXPECT_EQ(third.tutorialArrows[0].direction, Direction::left);
    EXPECT_EQ(third.tutorialArrows[1].direction, Direction::right);
    EXPECT_FLOAT_EQ(third.tutorialArrows[1].xloc, -2.25f);

    // Triggers that no play raises are still steps of the list.
    EXPECT_EQ(steps[3].tutorialAppear, TutorialAppear::coinStoreOpen);
    EXPECT_EQ(steps[3].dismissMethod, DismissMethod::afterFiveSecond);
}

TEST_F(GlobalDataTest, TutorialLoadsOnce) {
    source.Add("TutorialList", FixtureSource::Fixture("TutorialSample.json"));
    ASSERT_TRUE(GlobalData::LoadTutorial());
    // The second call reports success from the list already held: one read, and still four steps
    // rather than eight.
    EXPECT_TRUE(GlobalData::LoadTutorial());
    EXPECT_EQ(source.LoadsOf("TutorialList"), 1);
    EXPECT_EQ(GlobalData::lstTutorial.size(), 4u);
}

TEST_F(GlobalDataTest, BadTutorialStepIsLoggedAndSkippedAndTheOthersLoad) {
    // A change receives the Tutorial array, bad is the index of the step it spoils, and key is the
    // path the log must show. Indices in the path count from 0, as in the array.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        size_t bad;
        const char* key;
    };
    // Numbers and flags are stored as strings in these files, so even a plain JSON 1 for a level
    // is refused. A fault inside one arrow costs the whole step: dropping the x of arrow 1 in step
    // 2 leaves no step 2 at all.
    const Case cases[] = {
        {"missing text", [](nlohmann::json& s) { s[1].erase("@text"); }, 1, "TutorialList/Tutorial[1]/@text"},
        {"missing world", [](nlohmann::json& s) { s[3].erase("@world"); }, 3, "TutorialList/Tutorial[3]/@world"},
        {"arrow without x", [](nlohmann::json& s) { s[2]["TutorialArrow"][1].erase("@xloc"); }, 2,
         "TutorialList/Tutorial[2]/TutorialArrow[1]/@xloc"},
        {"flag not a flag", [](nlohmann::json& s) { s[0]["@showsOnce"] = "yes"; }, 0, "TutorialList/Tutorial[0]/@showsOnce"},
        {"number of wrong type", [](nlohmann::json& s) { s[0]["@level"] = 1; }, 0, "TutorialList/Tutorial[0]/@level"},
        {"decimal not a number", [](nlohmann::json& s) { s[2]["@yloc"] = "low"; }, 2, "TutorialList/Tutorial[2]/@yloc"},
        {"arrow of wrong type", [](nlohmann::json& s) { s[1]["TutorialArrow"] = "up"; }, 1,
         "TutorialList/Tutorial[1]/TutorialArrow"},
        {"unknown trigger", [](nlohmann::json& s) { s[3]["@tutorialAppear"] = "42"; }, 3,
         "TutorialList/Tutorial[3]/@tutorialAppear"},
        {"unknown dismiss method", [](nlohmann::json& s) { s[0]["@dismissMethod"] = "7"; }, 0,
         "TutorialList/Tutorial[0]/@dismissMethod"},
        {"unknown direction", [](nlohmann::json& s) { s[2]["TutorialArrow"][0]["@direction"] = "9"; }, 2,
         "TutorialList/Tutorial[2]/TutorialArrow[0]/@direction"},
        {"unknown text name", [](nlohmann::json& s) { s[1]["@text"] = "tutorial_1_99_1"; }, 1,
         "TutorialList/Tutorial[1]/@text"},
        {"unknown picture", [](nlohmann::json& s) { s[2]["@useArtPrefab"] = "CardNothing"; }, 2,
         "TutorialList/Tutorial[2]/@useArtPrefab"},
    };
    GlobalData::Reset();
    source.Add("TutorialList", FixtureSource::Fixture("TutorialSample.json"));
    ASSERT_TRUE(GlobalData::LoadTutorial());
    // A copy, because the static list is reset and refilled for each case below.
    const std::vector<TutorialItem> whole = GlobalData::lstTutorial;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalData::Reset();
        Log::Clear();
        // Parsed anew for each case, so one case's damage does not carry over into the next.
        nlohmann::json document = nlohmann::json::parse(FixtureSource::Fixture("TutorialSample.json"));
        c.change(document["TutorialList"]["Tutorial"]);
        source.Add("TutorialList", document.dump());
        EXPECT_FALSE(GlobalData::LoadTutorial());
        // Every other step is there, in file order.
        ASSERT_EQ(GlobalData::lstTutorial.size(), whole.size() - 1);
        // kept trails i by one after the dropped step: with bad = 1, whole[2] is compared with
        // lstTutorial[1]. The size assertion above keeps that index in range.
        for (size_t i = 0, kept = 0; i < whole.size(); ++i) {
            if (i == c.bad) continue;
            EXPECT_EQ(GlobalData::lstTutorial[kept].text, whole[i].text);
            EXPECT_EQ(GlobalData::lstTutorial[kept].level, whole[i].level);
            ++kept;
        }
        // One fault gives exactly one error line; the false result adds no second one.
        ASSERT_EQ(Log::ErrorCount(), 1);
        EXPECT_NE(Log::Lines().back().text.find("skipped"), std::string::npos) << Log::Lines().back().text;
        EXPECT_NE(Log::Lines().back().text.find(c.key), std::string::npos) << Log::Lines().back().text;
    }
}

// Needs no source, since the parser takes a JSON object directly. Direction "3" maps to right, and
// the coordinates are converted from strings.
TEST_F(GlobalDataTest, ParseTutorialArrowReadsOneObject) {
    const nlohmann::json arrow = {{"@direction", "3"}, {"@HUDAnchor", "Top"}, {"@HUDSUIButtonOverride", "Pause"},
                                  {"@xloc", "1.75"}, {"@yloc", "-0.5"}};
    const TutorialArrowItem item = GlobalData::ParseTutorialArrow(arrow);
    EXPECT_EQ(item.direction, Direction::right);
    EXPECT_EQ(item.hudAnchor, "Top");
    EXPECT_EQ(item.hudSUIButtonOverride, "Pause");
    EXPECT_FLOAT_EQ(item.xloc, 1.75f);
    EXPECT_FLOAT_EQ(item.yloc, -0.5f);
}

}  // namespace
