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
};
