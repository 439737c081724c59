/*
 * Turns the command line into a FilmstripOptions. Parse sorts the arguments into plain words and
 * options with a value, hands each such pair to SetOption, and assigns the plain words by position
 * at the end, so options may stand anywhere between them. SetOption stores texts itself and passes
 * checked numbers on to SetNumber.
 */
#include "FilmstripOptions.h"

#include <sstream>

namespace {

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    // Empty items are dropped: "a,,b/c" gives "a" and "b/c", and an empty text gives an empty
    // list.
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

bool ReadNumber(const std::string& text, float& out) {
    std::istringstream in(text);
    // The eof test demands that the number uses up the whole text, so "0.05" passes while "12px"
    // and an empty text fail.
    return static_cast<bool>(in >> out) && in.eof();
}

}  // namespace

const char* FilmstripOptions::Usage() {
    return "usage: animcheck <controller> <out.png> [--rig] [--children a,b/c] [--root-sprite name] [--hide part]\n"
           "                 [--columns n] [--step seconds] [--spacing units] [--scale k] [--baseline fraction]\n"
           "                 <state>...\n";
}

bool FilmstripOptions::SetNumber(const std::string& option, float value) {
    // The cast cuts off fractions: 2.7 becomes 2 columns.
    if (option == "--columns") columns = static_cast<int>(value);
    else if (option == "--step") step = value;
    else if (option == "--spacing") spacing = value;
    else if (option == "--scale") scale = value;
    else if (option == "--baseline") baseline = value;
    else return false;
    return true;
}

bool FilmstripOptions::SetOption(const std::string& option, const std::string& value, std::string& error) {
    float number = 0;
    if (option == "--children") children = SplitList(value);
    else if (option == "--root-sprite") rootSprite = value;
    else if (option == "--hide") hidePart = value;
    else if (!ReadNumber(value, number) || number <= 0) error = option + " needs a number above 0, not '" + value + "'";
    else if (!SetNumber(option, number)) error = "unknown option " + option;
    // Success is read from the message, so error must be empty on entry. Parse keeps to this by
    // stopping at the first failure.
    return error.empty();
}

bool FilmstripOptions::Parse(int argc, char** argv, FilmstripOptions& out, std::string& error) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> plain;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--rig") {
            out.rig = true;
        } else if (args[i].rfind("--", 0) != 0) {
            // Searching backwards from position 0 tests just the prefix. A word with a single dash
            // therefore counts as plain.
            plain.push_back(args[i]);
        } else if (i + 1 == args.size()) {
            error = args[i] + " needs a value";
            return false;
        } else if (!out.SetOption(args[i], args[i + 1], error)) {
            return false;
        } else {
            // Steps over the value just used, which would otherwise be read as an argument of its
            // own.
            ++i;
        }
    }
    if (plain.size() < 3) {
        error = "name a controller, an output file and at least one state";
        return false;
    }
    out.controller = plain[0];
    out.outPath = plain[1];
    out.states.assign(plain.begin() + 2, plain.end());
    return true;
}
