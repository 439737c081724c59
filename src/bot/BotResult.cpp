/*
 * Turns the result of a bot play into one line of space-separated words and reads such a line
 * back. Writer and reader are kept in step by hand: the reader expects the names in the order the
 * writer puts them, so a field added, renamed or moved on one side has to change on the other.
 * Level plays and endless plays have separate layouts, told apart by the word after "bot".
 */
#include "bot/BotResult.h"

#include <cstdio>
#include <sstream>

namespace {
// Three fixed decimals, so a time does not come back exactly: 0.41234 is written as "0.412".
std::string Wall(double seconds) {
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.3f", seconds);
    return wall;
}

// Succeeds only when the next word equals `name` and a value of the right type follows. The word
// is consumed even on a mismatch, so a caller cannot try a second name at the same place; that is
// why Parse reads the optional boosters by hand.
template <class T>
bool Field(std::istream& in, const char* name, T& value) {
    std::string key;
    return static_cast<bool>(in >> key) && key == name && static_cast<bool>(in >> value);
}

std::optional<BotResult> ParseEndless(std::istream& in) {
    BotResult r;
    r.endless = true;
    std::string outcome;
    if (!Field(in, "seed", r.seed) || !(in >> outcome) || (outcome != "lost" && outcome != "capped")) return std::nullopt;
    r.capped = outcome == "capped";
    if (!Field(in, "score", r.score) || !Field(in, "best", r.best) || !Field(in, "shots", r.shots) ||
        !Field(in, "rows", r.rows) || !Field(in, "frames", r.frames) || !Field(in, "wall", r.wallSeconds))
        return std::nullopt;
    return r;
}
}  // namespace

std::string BotResult::Line() const {
    const std::string wall = Wall(wallSeconds);
    std::ostringstream out;
    if (endless) {
        out << "bot endless seed " << seed << (capped ? " capped" : " lost") << " score " << score << " best " << best
            << " shots " << shots << " rows " << rows << " frames " << frames << " wall " << wall;
        return out.str();
    }
    out << "bot level " << level << " seed " << seed << (won ? " won" : " lost") << " score " << score << " stars "
        << stars << " shots " << shots << " supply " << supplyLeft << " frames " << frames << " lanterns " << lanterns;
    if (boostersCounted) out << " boosters " << boosters;
    out << " wall " << wall;
    return out.str();
}

std::optional<BotResult> BotResult::Parse(const std::string& line) {
    std::istringstream in(line);
    std::string word, outcome;
    BotResult r;
    if (!(in >> word) || word != "bot") return std::nullopt;
    // The extraction above stops before the space, so the space is skipped first. Peeking then
    // picks the layout without consuming the word, which the level branch still has to read as its
    // "level" name.
    if (in >> std::ws, in.peek() == 'e') {
        if (!(in >> word) || word != "endless") return std::nullopt;
        return ParseEndless(in);
    }
    auto field = [&in](const char* name, auto& value) { return Field(in, name, value); };
    if (!field("level", r.level) || !field("seed", r.seed) || !(in >> outcome)) return std::nullopt;
    if (outcome != "won" && outcome != "lost") return std::nullopt;
    r.won = outcome == "won";
    if (!field("score", r.score) || !field("stars", r.stars) || !field("shots", r.shots) ||
        !field("supply", r.supplyLeft) || !field("frames", r.frames) || !field("lanterns", r.lanterns))
        return std::nullopt;
    std::string key;
    if (!(in >> key)) return std::nullopt;
    // "boosters" may be absent, so this key is either that or already "wall". After "boosters 2"
    // the next key is read, and both forms meet at the same check below.
    if (key == "boosters") {
        if (!(in >> r.boosters) || !(in >> key)) return std::nullopt;
        r.boostersCounted = true;
    }
    if (key != "wall" || !(in >> r.wallSeconds)) return std::nullopt;
    return r;
}
