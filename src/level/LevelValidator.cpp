#include "level/LevelValidator.h"

#include "level/BubbleIds.h"
#include "level/MapData.h"
#include "platform/core/Log.h"

#include <map>

namespace {

constexpr const char* kStarKeys[] = {"Level/@star1", "Level/@star2", "Level/@star3"};
constexpr const char* kSubtypeKey = "Level/Bubble/@normalBubbleSubType";
// Unknown subtypes named one by one; a hostile file can carry thousands.
constexpr size_t kListedSubtypes = 3;

bool KnownSubtype(int subtype) {
    return subtype == BubbleSubtype::None || subtype == BubbleSubtype::Kit || subtype == BubbleSubtype::Badboon ||
           subtype == BubbleSubtype::Plus || subtype == BubbleSubtype::LanternFill;
}

std::string Cell(const std::array<int, 5>& bubble) {
    // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict) on a literal + a temporary string.
    std::string cell(1, '(');
    cell += std::to_string(bubble[0]);
    cell += ", ";
    cell += std::to_string(bubble[1]);
    cell += ')';
    return cell;
}

}  // namespace

LevelValidator::Report LevelValidator::Check(const MapData& level) {
    Report report;
    CheckSupply(level, report);
    CheckCells(level, report);
    CheckStars(level, report);
    CheckFills(level, report);
    CheckContents(level, report);
    return report;
}

void LevelValidator::CheckSupply(const MapData& level, Report& report) {
    // No supply is a play that never ends; a huge one builds every queued bubble at start.
    if (level.moves < 1 || level.moves > MAX_MOVES)
        report.refusals.push_back({"Level/@remainingBubble", std::to_string(level.moves),
                                   "the supply must be 1 to " + std::to_string(MAX_MOVES)});
}

std::string LevelValidator::ColumnProblem(int x) {
    // The board indexes its grid by column; a column off the grid would write outside it.
    if (x >= 0 && x < COLUMNS) return {};
    return std::to_string(x) + " lies outside columns 0 to " + std::to_string(COLUMNS - 1);
}

std::string LevelValidator::RowProblem(int y) {
    // The board's grid spans every row from the top row down to the lowest one.
    if (y >= -MAX_ROW && y <= MAX_ROW) return {};
    return std::to_string(y) + " lies outside rows " + std::to_string(-MAX_ROW) + " to " + std::to_string(MAX_ROW);
}

void LevelValidator::CheckCells(const MapData& level, Report& report) {
    // Records built by code rather than read from a file have had no reader to check them.
    int faults = 0;
    for (const auto& bubble : level.bubbleData) {
        const std::string column = ColumnProblem(bubble[0]);
        const std::string row = RowProblem(bubble[1]);
        if (column.empty() && row.empty()) continue;
        if (faults++ == 0)
            report.refusals.push_back({column.empty() ? "Level/Bubble/@grid_y" : "Level/Bubble/@grid_x",
                                       std::to_string(column.empty() ? bubble[1] : bubble[0]),
                                       "cell " + Cell(bubble) + ": " + (column.empty() ? row : column)});
    }
    // A hostile file can put every bubble off the grid: one finding names the first, counting the rest.
    if (faults > 1) report.refusals.back().problem += " (and " + std::to_string(faults - 1) + " more)";
}

void LevelValidator::CheckStars(const MapData& level, Report& report) {
    for (size_t i = 0; i < level.targets.size(); ++i) {
        const std::string value = std::to_string(level.targets[i]);
        if (level.targets[i] <= 0)
            report.warnings.push_back({kStarKeys[i], value, "a star target must be positive"});
        else if (i > 0 && level.targets[i] <= level.targets[i - 1])
            report.warnings.push_back({kStarKeys[i], value,
                                       std::string("a star target must be above ") + kStarKeys[i - 1] + " (" +
                                           std::to_string(level.targets[i - 1]) + ")"});
    }
}

void LevelValidator::CheckFills(const MapData& level, Report& report) {
    const std::pair<const char*, float> fills[] = {{"Level/@bombFill", level.bombFill},
                                                   {"Level/@horzFill", level.horzFill},
                                                   {"Level/@snakeFill", level.snakeFill},
                                                   {"Level/@fireFill", level.fireFill}};
    for (const auto& [key, fill] : fills)
        if (!(fill >= 0 && fill <= 1))
            report.warnings.push_back({key, std::to_string(fill), "a lantern's fill step must be 0 to 1"});
}

void LevelValidator::CheckContents(const MapData& level, Report& report) {
    if (level.bubbleData.empty()) {
        report.warnings.push_back({"Level/Bubble", "[]", "the board is empty"});
        return;
    }
    if (level.target == 0)
        report.warnings.push_back({kSubtypeKey, "no " + std::to_string(BubbleSubtype::Kit),
                                   "no bubble carries a kit, so the level cannot be won"});
    std::map<int, int> unknown;
    for (const auto& bubble : level.bubbleData)
        if (!KnownSubtype(bubble[3])) ++unknown[bubble[3]];
    size_t listed = 0;
    for (const auto& [subtype, count] : unknown) {
        if (listed++ == kListedSubtypes) {
            report.warnings.push_back({kSubtypeKey, "...", std::to_string(unknown.size() - kListedSubtypes) +
                                                               " more subtypes that nothing uses"});
            break;
        }
        report.warnings.push_back({kSubtypeKey, std::to_string(subtype),
                                   "nothing uses this subtype (" + std::to_string(count) + " bubbles carry it)"});
    }
}

std::string LevelValidator::Line(const std::string& name, const Finding& finding, bool refusal) {
    return "level file " + name + ": key " + finding.key + " = " + finding.value + ": " + finding.problem +
           (refusal ? "; the level is refused" : "");
}

std::string LevelValidator::LogReport(const std::string& name, const Report& report) {
    for (const Finding& finding : report.warnings) Log::Warning(Line(name, finding, false));
    for (const Finding& finding : report.refusals) Log::Error(Line(name, finding, true));
    return report.Refused() ? Line(name, report.refusals.front(), true) : std::string();
}
