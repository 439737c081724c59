#pragma once
#include <string>
#include <vector>

class MapData;

/// Judges a parsed level before the game or a level tool accepts it. What would make the level
/// unplayable or unsafe refuses it; what is merely suspicious is a warning, which the game logs
/// and plays on while the level tools fail on it, so that shipped levels never carry one.
class LevelValidator {
public:
    /// Largest |grid_y| of a placed bubble. The tallest shipped level has 9 rows; 999 leaves a
    /// hundredfold room for taller designs while the grid (rows × 12 cells) stays a few hundred
    /// kilobytes and row arithmetic stays far from overflow.
    static constexpr int MAX_ROW = 999;
    /// Largest supply. The supply queue builds every bubble at start; 999 is more than any level
    /// needs and still starts at once.
    static constexpr int MAX_MOVES = 999;
    /// Columns of the grid.
    static constexpr int COLUMNS = 12;

    /// One finding: the key at fault, its value as text and what is wrong with it.
    struct Finding {
        std::string key;
        std::string value;
        std::string problem;
    };
    struct Report {
        std::vector<Finding> refusals;
        std::vector<Finding> warnings;
        bool Refused() const { return !refusals.empty(); }
    };

    /// Why a bubble may not stand in column `x` (empty when it may); the reader asks as it reads.
    static std::string ColumnProblem(int x);
    /// Why a bubble may not stand in row `y` (empty when it may).
    static std::string RowProblem(int y);
    /// Every refusal and warning of the level.
    static Report Check(const MapData& level);
    /// The log line of a finding of the file `name`: file, key, value and problem.
    static std::string Line(const std::string& name, const Finding& finding, bool refusal);
    /// Logs the report's findings (refusals as errors, warnings as warnings) and returns the line
    /// of the first refusal, empty when the level is accepted.
    static std::string LogReport(const std::string& name, const Report& report);

private:
    static void CheckSupply(const MapData& level, Report& report);
    static void CheckCells(const MapData& level, Report& report);
    static void CheckStars(const MapData& level, Report& report);
    static void CheckFills(const MapData& level, Report& report);
    static void CheckContents(const MapData& level, Report& report);
};
