/*
 * Loads the puzzle levels and the tutorial list into static state that the rest of the game reads.
 * Both loaders fetch their resources through LevelSource, so its loader has to be plugged in
 * first. Levels are parsed by MapData into a map keyed by number, while tutorial steps pass
 * through AttributeReader and TutorialStepCheck before they join the list. A bad level or step is
 * logged and left out, so the rest still load, and a later LoadLevelData call tries just the
 * levels still absent.
 */
#include "level/GlobalData.h"

#include <algorithm>

#include "level/AttributeError.h"
#include "level/AttributeReader.h"
#include "level/LevelSource.h"
#include "level/TutorialStepCheck.h"
#include "platform/core/LogValue.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

// Reset repeats these start-up values by hand, so a changed default has to be changed there too.
GlobalData::GameMode GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
int GlobalData::Level = 50;
std::map<int, MapData> GlobalData::PreloadedMapData;
bool GlobalData::DataLoaded = false;
std::vector<TutorialItem> GlobalData::lstTutorial;
bool GlobalData::nativeLoaded = false;
std::vector<int> GlobalData::failedLevels;

namespace {

const char* const kTutorialResource = "TutorialList";
// A step names its level as world and stage; a number outside them names no level.
constexpr int kStagesPerWorld = 10;

TutorialArrowItem ReadArrow(const AttributeReader& arrow) {
    TutorialArrowItem item;
    // The cast takes any integer: "7" would give a Direction that matches no enumerator, and this
    // function does not reject it.
    item.direction = static_cast<Direction>(arrow.Integer("@direction"));
    item.hudAnchor = arrow.Text("@HUDAnchor");
    item.hudSUIButtonOverride = arrow.Text("@HUDSUIButtonOverride");
    item.xloc = arrow.Decimal("@xloc");
    item.yloc = arrow.Decimal("@yloc");
    return item;
}

TutorialItem ReadStep(const AttributeReader& step) {
    TutorialItem item;
    item.disableGameInput = step.Flag("@disableGameInput");
    item.dismissMethod = static_cast<DismissMethod>(step.Integer("@dismissMethod"));
    item.fillBomb = step.Flag("@fillBomb");
    item.fillSnake = step.Flag("@fillSnake");
    item.fillHorz = step.Flag("@fillHorz");
    item.fillFirework = step.Flag("@fillFirework");
    item.level = step.Integer("@level", 1, kStagesPerWorld);
    item.showOnce = step.Flag("@showsOnce");
    item.text = step.Text("@text");
    item.tutorialAppear = static_cast<TutorialAppear>(step.Integer("@tutorialAppear"));
    // A step without arrows is valid, hence the test before reading. Passing true lets a single
    // arrow stand as a plain object instead of a list. One malformed arrow throws out of ReadStep
    // and so costs the whole step.
    if (step.Has("TutorialArrow"))
        for (const AttributeReader& arrow : step.Children("TutorialArrow", true)) item.tutorialArrows.push_back(ReadArrow(arrow));
    item.sui = step.Text("@sui");
    item.useArtPrefab = step.Text("@useArtPrefab");
    // With 300 levels and 10 stages per world the accepted worlds are 1 to 30.
    item.world = step.Integer("@world", 1, GlobalData::LEVEL_COUNT / kStagesPerWorld);
    item.xloc = step.Decimal("@xloc");
    item.yloc = step.Decimal("@yloc");
    return item;
}

}  // namespace

int GlobalData::GetCurrentLevel() { return Level; }

void GlobalData::SetCurrentLevel(int lvl) { Level = lvl; }

bool GlobalData::LoadLevelData() {
    if (DataLoaded) return true;
    // Starting afresh keeps a retry from listing levels twice or listing those that load this
    // time.
    failedLevels.clear();
    std::vector<int> missing;
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        if (PreloadedMapData.count(level) != 0) continue;  // loaded by an earlier, partly failed call
        const std::string name = MapData::ResourceName(level);
        // Levels not made yet are expected while the game grows: one line for all of them, so
        // the log still shows a file that is there but bad.
        const std::optional<std::string> text = LevelSource::Load(name);
        MapData data;
        if (!text) missing.push_back(level);
        else if (data.LoadText(*text, name)) PreloadedMapData.emplace(level, std::move(data));
        // The map lookup tells whether LoadText succeeded, since a level is stored only then.
        // Missing levels land in both lists, malformed ones in failedLevels alone.
        if (!text || PreloadedMapData.count(level) == 0) failedLevels.push_back(level);
    }
    DataLoaded = failedLevels.empty();
    if (!missing.empty())
        Log::Warning("level data: " + std::to_string(missing.size()) + " of " + std::to_string(LEVEL_COUNT) +
                     " levels have no level file, the first is level " + std::to_string(missing.front()));
    // Every missing level is also in failedLevels, so the unsigned subtraction cannot wrap. If
    // levels 4, 7 and 9 failed and 4 and 9 are missing, one is bad and FirstBad gives 7.
    const size_t bad = failedLevels.size() - missing.size();
    if (bad != 0)
        Log::Error("level data: " + std::to_string(bad) + " level files did not load, the first is level " +
                   std::to_string(FirstBad(missing)));
    return DataLoaded;
}

// Relies on failedLevels being in increasing order, so the first hit is the lowest level. The
// result 0 cannot be mistaken for a level, as numbering starts at 1.
int GlobalData::FirstBad(const std::vector<int>& missing) {
    for (int level : failedLevels)
        if (std::find(missing.begin(), missing.end(), level) == missing.end()) return level;
    return 0;
}

bool GlobalData::LoadTutorial() {
    if (!lstTutorial.empty()) return true;
    const std::optional<nlohmann::json> document = LevelSource::LoadJson(kTutorialResource, "tutorial list");
    if (!document) return false;
    try {
        // The readers point into the parsed JSON rather than owning it, so the document must
        // outlive them.
        const AttributeReader root(*document, "");
        bool whole = true;
        // LoadStep stands on the left of && so that it runs for every step; the other way round,
        // the first failure would short-circuit the rest.
        for (const AttributeReader& step : root.Child("TutorialList").Children("Tutorial", false))
            whole = LoadStep(step) && whole;
        return whole;
    } catch (const AttributeError& e) {
        Log::Error(std::string("tutorial list ") + kTutorialResource + ": key " + e.what());
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("tutorial list ") + kTutorialResource + ": " + LogValue::Short(e.what(), LogValue::kMaxMessageChars));
    }
    return false;
}

bool GlobalData::LoadStep(const AttributeReader& step) {
    // One bad step costs only that step: the others still teach their levels.
    try {
        // Appending comes last, so a step that throws while being read or checked leaves the list
        // untouched.
        TutorialItem item = ReadStep(step);
        TutorialStepCheck::Check(item, step);
        lstTutorial.push_back(std::move(item));
        return true;
    } catch (const AttributeError& e) {
        Log::Error(std::string("tutorial list ") + kTutorialResource + ": step skipped, key " + e.what());
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("tutorial list ") + kTutorialResource + ": step skipped, " +
                   LogValue::Short(e.what(), LogValue::kMaxMessageChars));
    }
    return false;
}

TutorialArrowItem GlobalData::ParseTutorialArrow(const nlohmann::json& tutArrowItem) {
    return ReadArrow(AttributeReader(tutArrowItem, "TutorialArrow"));
}

// The map and DataLoaded must be cleared together: with the flag still true, LoadLevelData would
// return at once and leave the map empty.
void GlobalData::Reset() {
    gameMode = GameMode::PUZZLE_MODE;
    Level = 50;
    PreloadedMapData.clear();
    DataLoaded = false;
    lstTutorial.clear();
    nativeLoaded = false;
    failedLevels.clear();
}
