/*
 * Turns the JSON of a puzzle level into one checked record. LoadData and LoadText differ only in
 * where the document comes from; both pass it to LoadDocument, which fills a separate record
 * through ReadLevel, has LevelValidator judge it and only then moves it over this one. The raw
 * cannon and random texts have to be stored before the two Analysic methods turn them into slots.
 * Faults found while reading travel up as exceptions and become a refusal with a false result in
 * LoadDocument.
 */
#include "level/MapData.h"

#include "level/AttributeError.h"
#include "level/AttributeReader.h"
#include "level/BubbleIds.h"
#include "level/LevelSource.h"
#include "level/LevelValidator.h"
#include "platform/core/LogValue.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <utility>

namespace {

// Number of entries read from each cannon list and of slots built from them; a shorter list is
// refused.
constexpr size_t kCannonSlotCount = 6;

// An entry of a chance list counts only as on or off; its size is no weight.
bool IsOn(const std::string& entry) { return entry != "0"; }

// Cannon and random slots list their colours in this order: blue, red, yellow, green, purple, pink.
constexpr int kColourOrder[] = {BubbleId::Blue,  BubbleId::Red,    BubbleId::Yellow,
                                BubbleId::Green, BubbleId::Purple, BubbleId::Pink};

// chances[c] is the split chance list of colour kColourOrder[c].
void AppendOnColours(std::vector<int>& slot, const std::vector<std::vector<std::string>>& chances, size_t entry) {
    // With entry 2 on for blue and yellow alone, slot 2 gains Blue, then Yellow. Each chances[c]
    // must have an item at `entry`; the callers see to that by giving Entries their slot count as
    // the minimum.
    for (size_t c = 0; c < chances.size(); ++c)
        if (IsOn(chances[c][entry])) slot.push_back(kColourOrder[c]);
}

}  // namespace

std::string MapData::ResourceName(int level) {
    // Integer division rounds up here: level 10 gives 19 / 10 = 1, level 11 gives 20 / 10 = 2.
    const int world = (level + 9) / 10;
    // Stages run from 1 to 10, so level 20 is stage 10 of world 2 and level 21 is stage 1 of world
    // 3.
    const int stage = level % 10 == 0 ? 10 : level % 10;
    return "levels/json/Level_" + std::to_string(world) + "_" + std::to_string(stage);
}

int MapData::ForcedColour(int value) {
    const bool valid = (value >= BubbleId::Blue && value <= BubbleId::DrawnPurple) || value == BubbleId::Purple ||
                       value == BubbleId::Pink;
    // The draw leaves out every purple and pink, though a file may ask for them. Loading the same
    // file twice can give different colours.
    return valid ? value : Random::Range(BubbleId::Blue, BubbleId::Green + 1);
}

bool MapData::LoadData(int level, std::string* reason) {
    const std::string name = ResourceName(level);
    const std::optional<nlohmann::json> document = LevelSource::LoadJson(name, "level file", reason);
    // An empty optional ends the load here, before LoadDocument can touch the record.
    return document && LoadDocument(*document, name, reason);
}

void MapData::LoadEndlessMapData() {
    *this = MapData();
    // The reset above already restores the default; setting it again keeps the endless parity
    // right even if that default changes.
    isStartWithLeft = true;
}

bool MapData::LoadText(const std::string& text, const std::string& name, std::string* reason) {
    const std::optional<nlohmann::json> document = LevelSource::ParseJson(text, "level file", name, reason);
    return document && LoadDocument(*document, name, reason);
}

bool MapData::LoadDocument(const nlohmann::json& document, const std::string& name, std::string* reason) {
    // Parse into a fresh record so that a bad file leaves this one untouched.
    MapData parsed;
    // Both the attribute reader and the JSON library may throw while the level is read; either way
    // `parsed` is dropped and this record stays as it was.
    try {
        parsed.ReadLevel(AttributeReader(document, "").Child("Level"), name);
    } catch (const AttributeError& e) {
        LevelSource::Refuse("level file " + name + ": key " + e.what(), reason);
        return false;
    } catch (const nlohmann::json::exception& e) {
        // The library's message can quote text from the file, so its length is bounded before it
        // is logged.
        LevelSource::Refuse("level file " + name + ": " + LogValue::Short(e.what(), LogValue::kMaxMessageChars), reason);
        return false;
    }
    // The report is empty unless the level is refused, so a level with mere warnings still loads.
    const std::string refusal = LevelValidator::LogReport(name, LevelValidator::Check(parsed));
    if (!refusal.empty()) {
        // The report has been logged by now, so it is only copied out and does not go through
        // Refuse, which would log it again.
        if (reason) *reason = refusal;
        return false;
    }
    *this = std::move(parsed);
    return true;
}

void MapData::ReadLevel(const AttributeReader& level, const std::string& name) {
    // The parity is not an attribute of the file; it is the same for every puzzle level.
    isStartWithLeft = true;
    targets = {level.Integer("@star1"), level.Integer("@star2"), level.Integer("@star3")};
    moves = level.Integer("@remainingBubble");
    gift = level.Text("@giftBubbleDatabase");
    ReadRawTexts(level);
    bombFill = level.Decimal("@bombFill");
    horzFill = level.Decimal("@horzFill");
    snakeFill = level.Decimal("@snakeFill");
    fireFill = level.Decimal("@fireFill");
    // A number that is no supply colour, such as 5, is replaced here and does not refuse the
    // level; only an attribute that cannot be read as an integer does.
    forcedFirstBubble = ForcedColour(level.Integer("@forcedFirstBubble"));
    forcedSecondBubble = ForcedColour(level.Integer("@forcedSecondBubble"));
    ReadBubbles(level, name);
}

void MapData::ReadRawTexts(const AttributeReader& level) {
    cannonRange = level.Text("@cannonRange");
    cannonFreq = level.Text("@cannonFreq");
    cannonPinkChance = level.Text("@cannonPinkChance");
    cannonPurpleChance = level.Text("@cannonPurpleChance");
    cannonGreenChance = level.Text("@cannonGreenChance");
    cannonYellowChance = level.Text("@cannonYellowChance");
    cannonBlueChance = level.Text("@cannonBlueChance");
    cannonRedChance = level.Text("@cannonRedChance");
    // Takes its input from the eight members filled above, not from arguments, so it must come
    // after those reads.
    AnalysicCanonData();
    randomRedChance = level.Text("@randomRedChance");
    randomBlueChance = level.Text("@randomBlueChance");
    randomGreenChance = level.Text("@randomGreenChance");
    randomYellowChance = level.Text("@randomYellowChance");
    randomPurpleChance = level.Text("@randomPurpleChance");
    randomPinkChance = level.Text("@randomPinkChance");
    AnalysicRandomData();
}

// Collects the placed bubbles and derives `target` and `mapSizeY` in the same pass, which is why
// all three are reset together.
void MapData::ReadBubbles(const AttributeReader& level, const std::string& name) {
    bubbleData.clear();
    target = 0;
    mapSizeY = 0;
    std::set<std::pair<int, int>> cells;
    for (const AttributeReader& bubble : level.Children("Bubble", false)) {
        const int typeID = bubble.Integer("@typeID");
        const int subtype = bubble.Integer("@normalBubbleSubType");
        const int gridX = bubble.Integer("@grid_x");
        const int gridY = bubble.Integer("@grid_y");
        const int dataValue = bubble.Integer("@dataValue");
        // A position out of range refuses the whole level, unlike a duplicate cell further down,
        // which costs only the later record.
        if (const std::string problem = LevelValidator::ColumnProblem(gridX); !problem.empty())
            throw AttributeError(bubble.PathOf("@grid_x"), problem);
        if (const std::string problem = LevelValidator::RowProblem(gridY); !problem.empty())
            throw AttributeError(bubble.PathOf("@grid_y"), problem);
        // A cell holds one bubble; a second record for it would leave a bubble off the grid.
        if (!cells.emplace(gridX, gridY).second) {
            Log::Error("level file " + name + ": a second bubble for cell (" + std::to_string(gridX) + ", " +
                       std::to_string(gridY) + ") is left out; the first one stays");
            // Skipping before the lines below matters: a kit that never reaches the grid must not
            // raise `target`, or the level would ask for a rescue that cannot happen.
            continue;
        }
        if (subtype == BubbleSubtype::Kit) ++target;
        if (gridY > mapSizeY) mapSizeY = gridY;
        bubbleData.push_back({gridX, gridY, typeID, subtype, dataValue});
    }
}

// Splits a list after checking that it is long enough, so callers may index the result up to
// minEntries - 1. `key` includes the "@" and is used only for the error's path.
std::vector<std::string> MapData::Entries(const std::string& text, const char* key, size_t minEntries) {
    const size_t count = AttributeReader::EntryCount(text);
    if (count < minEntries)
        throw AttributeError(std::string("Level/") + key,
                             "has " + std::to_string(count) + " entries, needs at least " + std::to_string(minEntries));
    // Entries past those needed are allowed and never read.
    return AttributeReader::Split(text, minEntries);
}

void MapData::AnalysicCanonData() {
    const std::vector<std::string> ranges = Entries(cannonRange, "@cannonRange", kCannonSlotCount);
    const std::vector<std::string> freqs = Entries(cannonFreq, "@cannonFreq", kCannonSlotCount);
    // The rows must stay in the order of kColourOrder, because AppendOnColours finds the colour by
    // position alone. Swapping two rows would silently swap their colours.
    const std::pair<const std::string*, const char*> colourTexts[] = {
        {&cannonBlueChance, "@cannonBlueChance"},     {&cannonRedChance, "@cannonRedChance"},
        {&cannonYellowChance, "@cannonYellowChance"}, {&cannonGreenChance, "@cannonGreenChance"},
        {&cannonPurpleChance, "@cannonPurpleChance"}, {&cannonPinkChance, "@cannonPinkChance"}};
    std::vector<std::vector<std::string>> chances;
    for (const auto& [text, key] : colourTexts) chances.push_back(Entries(*text, key, kCannonSlotCount));

    std::vector<std::vector<int>> slots;
    for (size_t i = 0; i < kCannonSlotCount; ++i) {
        // Range and frequency take indexes 0 and 1, and colours follow from index 2. Range 3,
        // frequency 1 and only blue and pink on give {3, 1, Blue, Pink}.
        std::vector<int> slot = {AttributeReader::ParseInteger(ranges[i], "Level/@cannonRange"),
                                 AttributeReader::ParseInteger(freqs[i], "Level/@cannonFreq")};
        AppendOnColours(slot, chances, i);
        slots.push_back(std::move(slot));
    }
    // Assigned only once all six slots are built, so a throw on the way leaves `canon` unchanged.
    canon = std::move(slots);
}

void MapData::AnalysicRandomData() {
    // The pink list alone sets the number of slots. The other five must be at least as long, and
    // their surplus entries are ignored.
    const size_t slotCount = AttributeReader::EntryCount(randomPinkChance);
    // Only the random identifiers own slots; a longer list would build slots that nothing uses.
    if (slotCount > MAX_RANDOM_SLOTS)
        throw AttributeError("Level/@randomPinkChance", "has " + std::to_string(slotCount) + " entries, at most " +
                                                            std::to_string(MAX_RANDOM_SLOTS));
    const std::vector<std::string> pink = AttributeReader::Split(randomPinkChance);
    const std::pair<const std::string*, const char*> colourTexts[] = {
        {&randomBlueChance, "@randomBlueChance"},     {&randomRedChance, "@randomRedChance"},
        {&randomYellowChance, "@randomYellowChance"}, {&randomGreenChance, "@randomGreenChance"},
        {&randomPurpleChance, "@randomPurpleChance"}};
    std::vector<std::vector<std::string>> chances;
    for (const auto& [text, key] : colourTexts) chances.push_back(Entries(*text, key, slotCount));
    // Pink comes last to match its place in kColourOrder; it is absent from the table above
    // because it has been split already.
    chances.push_back(pink);

    std::vector<std::vector<int>> slots;
    for (size_t i = 0; i < slotCount; ++i) {
        std::vector<int> slot;
        AppendOnColours(slot, chances, i);
        // A slot with no colour on is still added, since leaving it out would shift the later
        // slots to the wrong random identifiers.
        slots.push_back(std::move(slot));
    }
    randomlist = std::move(slots);
}
