#pragma once
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

class AttributeReader;

/// One puzzle level as its level file describes it: the starting bubbles, the supply, the star
/// thresholds, the lanterns, the forced first colours and the pools of cannons and random bubbles.
class MapData {
public:
    /// Row parity of the grid: rows with even grid_y start flush left (every puzzle level).
    bool isStartWithLeft = true;
    /// Score thresholds for one, two and three stars.
    std::array<int, 3> targets{};
    /// Bubbles the player may shoot.
    int moves = 0;
    /// Largest grid_y of any placed bubble (0 if none is larger): the top row.
    int mapSizeY = 0;
    /// Fill steps of the red, blue, green and yellow lanterns; 0 leaves the lantern out.
    float bombFill = 0;
    float horzFill = 0;
    float snakeFill = 0;
    float fireFill = 0;
    /// Colours of the first two supply bubbles.
    int forcedFirstBubble = 0;
    int forcedSecondBubble = 0;
    /// Kits to rescue: the placed bubbles whose subtype is 51.
    int target = 0;
    /// One record per placed bubble, in file order: grid_x, grid_y, typeID, subtype, dataValue.
    std::vector<std::array<int, 5>> bubbleData;
    /// Six cannon slots, one per cannon identifier 78 to 83: [range, frequency, colours...].
    std::vector<std::vector<int>> canon;
    /// Random slots: slot i lists the colours that the i-th random identifier may become.
    std::vector<std::vector<int>> randomlist;
    /// The gift database, unparsed: four ":"-separated sections of "A|B|flag" entries.
    std::string gift;

    /// Most random slots a level may list: 13 random identifiers own one each (the shipped levels
    /// list 13); the bound leaves room for more identifiers.
    static constexpr size_t MAX_RANDOM_SLOTS = 64;

    /// Reads and parses the level's resource into this record and has LevelValidator judge it. A
    /// missing resource, a malformed file or a refused level is logged as an error naming the
    /// resource, the key at fault and its value; the record is then left as it was, the line goes
    /// to `reason` when one is given and the result is false. Warnings are logged only.
    bool LoadData(int level, std::string* reason = nullptr);
    /// As LoadData, from the text of a level file known in the log as `name`.
    bool LoadText(const std::string& text, const std::string& name, std::string* reason = nullptr);
    /// The record of an endless board, which builds its own rows: empty, with the row parity of
    /// every puzzle level (even grid_y rows flush left).
    void LoadEndlessMapData();
    /// Builds `canon` from the eight raw cannon texts; throws AttributeError on a short or
    /// non-numeric list.
    void AnalysicCanonData();
    /// Builds `randomlist` from the six raw random texts; throws AttributeError when a list is
    /// shorter than "@randomPinkChance".
    void AnalysicRandomData();

    /// Resource name of a level: "levels/json/Level_<world>_<stage>", world = ceil(level / 10),
    /// stage = level mod 10 with 10 in place of 0.
    static std::string ResourceName(int level);
    /// A forced supply colour as the file gives it, or a random colour 0 to 3 when the value is
    /// not one of 0 to 4, 69 or 70.
    static int ForcedColour(int value);

private:
    bool LoadDocument(const nlohmann::json& document, const std::string& name, std::string* reason);
    /// name: the level file, for the log.
    void ReadLevel(const AttributeReader& level, const std::string& name);
    void ReadRawTexts(const AttributeReader& level);
    void ReadBubbles(const AttributeReader& level, const std::string& name);
    static std::vector<std::string> Entries(const std::string& text, const char* key, size_t minEntries);

    std::string cannonRange, cannonFreq, cannonPinkChance, cannonPurpleChance, cannonGreenChance,
        cannonYellowChance, cannonBlueChance, cannonRedChance;
    std::string randomRedChance, randomBlueChance, randomGreenChance, randomYellowChance, randomPurpleChance,
        randomPinkChance;
};
