#include "bot/BotResult.h"

#include <cstdio>
#include <sstream>

std::string BotResult::Line() const {
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.3f", wallSeconds);
    std::ostringstream out;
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
    auto field = [&in](const char* name, auto& value) {
        std::string key;
        return static_cast<bool>(in >> key) && key == name && static_cast<bool>(in >> value);
    };
    if (!field("level", r.level) || !field("seed", r.seed) || !(in >> outcome)) return std::nullopt;
    if (outcome != "won" && outcome != "lost") return std::nullopt;
    r.won = outcome == "won";
    if (!field("score", r.score) || !field("stars", r.stars) || !field("shots", r.shots) ||
        !field("supply", r.supplyLeft) || !field("frames", r.frames) || !field("lanterns", r.lanterns))
        return std::nullopt;
    std::string key;
    if (!(in >> key)) return std::nullopt;
    if (key == "boosters") {
        if (!(in >> r.boosters) || !(in >> key)) return std::nullopt;
        r.boostersCounted = true;
    }
    if (key != "wall" || !(in >> r.wallSeconds)) return std::nullopt;
    return r;
}
