/*
 * Finds which levels can be offered or played by probing the level resources. Count tries the
 * names from level 1 upwards, and Range, Refusal and NextPlayable work within its result, while
 * LevelRefusal parses the text of one level to learn why it would be turned down. The count is
 * taken afresh on each call; the state kept between calls is GlobalData::PreloadedMapData, which
 * NextPlayable fills.
 */
#include "scenes/ShippedLevels.h"

#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

#include <optional>

int ShippedLevels::Count() {
    // The first gap ends the count: with levels 1, 2 and 4 present the result is 2, and level 4 is
    // not offered.
    int count = 0;
    while (count < GlobalData::LEVEL_COUNT && Resources::Has(MapData::ResourceName(count + 1))) ++count;
    return count;
}

std::string ShippedLevels::Range() {
    const int count = Count();
    return count == 0 ? "none" : count == 1 ? "1" : "1-" + std::to_string(count);
}

std::string ShippedLevels::Refusal(int first, int last) {
    const int count = Count();
    if (first >= 1 && last <= count) return {};
    const std::string asked = first == last ? "there is no level " + std::to_string(first)
                                            : "levels " + std::to_string(first) + "-" + std::to_string(last) +
                                                  " do not all exist";
    return asked + ": the levels are " + Range() + " (assets/levels/json/Level_W_S.json)";
}

std::string ShippedLevels::LevelRefusal(int level) {
    const std::string name = MapData::ResourceName(level);
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) return "there is no level " + std::to_string(level) + ": the levels are " + Range();
    MapData map;
    std::string reason;
    if (map.LoadText(*text, name, &reason)) return {};
    return "level " + std::to_string(level) + " cannot be played: " + reason;
}

// `start` is the zero-based index of the level after `current`. With 10 levels, current 3 tries 4
// first, while current 10, 0 or 25 starts again at 1.
int ShippedLevels::NextPlayable(int current) {
    const int count = Count();
    // Fewer levels are made than numbered: after the last one made comes the first.
    const int start = current >= 1 && current < count ? current : 0;
    // One full round, so `current` itself comes last: from 3 of 10, step 9 gives (3 + 9) % 10 + 1
    // = 3. With a count of 0 the body, and so the modulo, is not reached.
    for (int step = 0; step < count; ++step) {
        const int level = (start + step) % count + 1;
        // A map already preloaded is taken as it is, without loading it again.
        if (GlobalData::PreloadedMapData.count(level) != 0) return level;
        MapData map;
        if (map.LoadData(level)) {
            GlobalData::PreloadedMapData[level] = map;
            return level;
        }
        Log::Warning("Next: level " + std::to_string(level) + " cannot be played and is skipped");
    }
    return 0;
}
