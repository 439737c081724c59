#include "scenes/ShippedLevels.h"

#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/storage/Resources.h"

int ShippedLevels::Count() {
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
