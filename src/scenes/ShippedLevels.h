#pragma once
#include <string>

/// The levels that ship with the game: levels 1 to Count(), whose files are in the asset folder.
/// The game numbers more levels than have been made so far; the command line offers only these.
class ShippedLevels {
public:
    /// How many levels exist: level 1, 2, ... up to the last before the first missing file.
    static int Count();
    /// "1-10": the numbers of the levels that exist.
    static std::string Range();
    /// Empty when levels first to last all exist; else a one-line reason naming the range that does.
    static std::string Refusal(int first, int last);
    /// Empty when the file of the level exists and its level is accepted; else a one-line reason
    /// that names the file, the key at fault and its value.
    static std::string LevelRefusal(int level);
    /// The level that Next plays after `current`: the next one that loads (loaded into
    /// GlobalData::PreloadedMapData if it is not there yet), after the last made the first again;
    /// a level whose file is refused is skipped as a missing one is. 0 when no level loads.
    static int NextPlayable(int current);
};
