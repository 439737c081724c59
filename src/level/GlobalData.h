#pragma once
#include "level/MapData.h"
#include "level/TutorialArrowItem.h"
#include "level/TutorialItem.h"

#include <nlohmann/json_fwd.hpp>

class AttributeReader;

#include <map>
#include <vector>

/// Game-wide state that outlives scenes: the mode and level about to be played, every parsed
/// level and the tutorial list. Static only; Reset restores the start-up values.
class GlobalData {
public:
    enum class GameMode : int { PUZZLE_MODE = 0, ENDLESS_MODE = 1 };

    /// Number of puzzle levels.
    static constexpr int LEVEL_COUNT = 300;

    static GameMode gameMode;
    /// Puzzle level being played (1-based); read and written through Get/SetCurrentLevel.
    static int Level;
    /// Parsed levels by number; a level whose file did not load is absent.
    static std::map<int, MapData> PreloadedMapData;
    /// True once every level 1 to LEVEL_COUNT has been preloaded.
    static bool DataLoaded;
    /// The tutorial list, in file order.
    static std::vector<TutorialItem> lstTutorial;
    /// Read by the promotion services; never set by the level data.
    static bool nativeLoaded;
    /// Levels that the last preload could not load, in increasing order.
    static std::vector<int> failedLevels;

    static int GetCurrentLevel();
    static void SetCurrentLevel(int lvl);

    /// Preloads every level not loaded yet, unless DataLoaded is already true. A level whose file
    /// is missing or malformed is listed in failedLevels and skipped, and DataLoaded stays false;
    /// the others load all the same. Each malformed file is logged; the missing ones are logged
    /// together in one line. Returns DataLoaded.
    static bool LoadLevelData();
    /// Fills lstTutorial from "TutorialList" unless it already holds a step. A step with a
    /// missing or malformed key, an unknown trigger, dismiss method or direction, or a text or
    /// picture name that names nothing is logged with its index and key and skipped; the other
    /// steps load. Returns false when the file is missing or malformed or a step was skipped.
    static bool LoadTutorial();
    /// Reads one arrow object; throws AttributeError naming a missing or malformed key.
    static TutorialArrowItem ParseTutorialArrow(const nlohmann::json& tutArrowItem);

    /// Back to the start-up values (a new test, a new run).
    static void Reset();

private:
    /// The first of failedLevels that is not in `missing` (0 when there is none).
    static int FirstBad(const std::vector<int>& missing);
    /// Reads and checks one step and appends it; logs and skips it when it is bad.
    static bool LoadStep(const AttributeReader& step);
};
