/*
 * Reads the command line into AppOptions. Parse walks the arguments once through ReadOption, which
 * handles plain flags itself and looks up the rest in a table whose rows pair the text shown in
 * errors with a reader that checks and stores the value. Rules that involve several options wait
 * until the walk is over, so they hold whatever the order of the arguments. The first problem
 * found ends the parse with its message in error.
 */
#include "platform/app/AppOptions.h"

#include <strings.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Accepts the text only if all of it is a number: "12x" stops at the x and an empty string leaves
// end at the start, so both fail. errno is cleared first because strtoll sets it on overflow but
// does not reset it on success. out is untouched on failure.
bool ParseInt(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// The range test is written as a negated "inside" check so that NaN, which strtod can read from
// "nan", is refused. It runs on the double, before narrowing to float.
bool ParseFloat(const char* text, double lo, double hi, float& out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(v >= lo && v <= hi)) return false;
    out = static_cast<float>(v);
    return true;
}

// Splits at the first x: "720x1280" gives 720 and 1280. In "720x1280x2" the second half is
// "1280x2", which ParseInt refuses. w and h are written only once both halves have passed.
bool ParseSize(const char* text, int& w, int& h) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    long long a = 0, b = 0;
    const std::string first(text, x);
    if (!ParseInt(first.c_str(), 64, 8192, a) || !ParseInt(x + 1, 64, 8192, b)) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Only the two named renderers can be stored, so a result of Default never comes from the command
// line.
bool ParseRenderer(const char* text, WindowRenderer& out) {
    if (std::strcmp(text, "opengl") == 0) out = WindowRenderer::OpenGl;
    else if (std::strcmp(text, "software") == 0) out = WindowRenderer::Software;
    else return false;
    return true;
}

// The length test asks for at least one character before the extension and keeps the pointer from
// going before the start of the text. Case is ignored, so "a.PNG" passes and ".png" alone does
// not.
bool EndsWithPng(const char* text) {
    const size_t n = std::strlen(text);
    return n > 4 && strcasecmp(text + n - 4, ".png") == 0;
}

/// An option that takes a value: what it allows (for the message) and how it reads it.
struct ValueOption {
    const char* name;
    // Follows "wants" in the error message, so it must match what read accepts.
    const char* allowed;
    bool needsBot;  // only a bot run uses it
    // Returning false makes ReadOption report the value as bad; a reader writes no message itself.
    std::function<bool(const char* value, AppOptions& o)> read;
};

// An int option over a range; the value is stored through `field`.
ValueOption IntOption(const char* name, const char* allowed, long long lo, long long hi, int AppOptions::*field,
                      bool needsBot = false) {
    // The bounds and the member pointer are captured by value, since the reader is called long
    // after this function has returned.
    return {name, allowed, needsBot, [lo, hi, field](const char* v, AppOptions& o) {
                long long n = 0;
                if (!ParseInt(v, lo, hi, n)) return false;
                o.*field = static_cast<int>(n);
                return true;
            }};
}

// Unlike IntOption, this marks each option it makes as needing a bot.
ValueOption FloatOption(const char* name, const char* allowed, double lo, double hi, float AppOptions::*field) {
    return {name, allowed, true, [lo, hi, field](const char* v, AppOptions& o) { return ParseFloat(v, lo, hi, o.*field); }};
}

// Built on the first call and then kept unchanged for the whole run, so the row pointers that
// FindValueOption hands out stay valid.
const std::vector<ValueOption>& ValueOptions() {
    static const std::vector<ValueOption> options = {
        // A run counts its frames in an int: more would wrap around and never (or at once) end.
        IntOption("--frames", "0-2147483647", 0, INT_MAX, &AppOptions::frames),
        {"--screenshot", "a file name ending in .png", false,
         [](const char* v, AppOptions& o) { return EndsWithPng(v) && (o.screenshot = v, true); }},
        {"--seed", "0-4611686018427387904", false,
         [](const char* v, AppOptions& o) {
             long long n = 0;
             // The upper bound is 4611686018427387904, as the allowed text says. It leaves ample
             // room for the play number that AppMain adds to the seed.
             if (!ParseInt(v, 0, 1LL << 62, n)) return false;
             o.seed = static_cast<uint64_t>(n);
             // Lets ChooseSeed tell a seed given as 0 from no seed at all.
             o.seedGiven = true;
             return true;
         }},
        {"--size", "WxH, each 64-8192", false, [](const char* v, AppOptions& o) { return ParseSize(v, o.width, o.height); }},
        IntOption("--safe-top", "pixels 0-4096", 0, 4096, &AppOptions::safeTop),
        // Which levels exist is the game's to say; it checks the number before the play.
        {"--level", "a level number from 1", false,
         [](const char* v, AppOptions& o) {
             long long n = 0;
             // INT_MAX as the upper bound keeps the cast below exact.
             if (!ParseInt(v, 1, INT_MAX, n)) return false;
             o.level = static_cast<int>(n);
             o.levelGiven = true;
             return true;
         }},
        {"--bot", "expert|casual", false,
         [](const char* v, AppOptions& o) {
             if (std::strcmp(v, "expert") != 0 && std::strcmp(v, "casual") != 0) return false;
             o.bot = v;
             return true;
         }},
        FloatOption("--aim-noise", "degrees 0-45", 0, 45, &AppOptions::aimNoise),
        FloatOption("--temperature", "0.01-1000000", 0.01, 1e6, &AppOptions::temperature),
        {"--renderer", "opengl|software", false, [](const char* v, AppOptions& o) { return ParseRenderer(v, o.renderer); }},
        {"--scene", "a scene name", false, [](const char* v, AppOptions& o) { return v[0] != '\0' && (o.scene = v, true); }},
        {"--levels", "A-B", true, [](const char* v, AppOptions& o) { return v[0] != '\0' && (o.levels = v, true); }},
        IntOption("--runs", "1-1000000", 1, 1000000, &AppOptions::runs, true),
        IntOption("--plays", "1-1000000", 1, 1000000, &AppOptions::plays),
        IntOption("--jobs", "1-256", 1, 256, &AppOptions::jobs, true),
        IntOption("--booster-stock", "0-1000", 0, 1000, &AppOptions::boosterStock, true),
        IntOption("--shot-cap", "1-1000000", 1, 1000000, &AppOptions::shotCap, true),
    };
    return options;
}

// Names must match in full; null sends ReadOption on to its unknown argument error.
const ValueOption* FindValueOption(const std::string& name) {
    for (const ValueOption& option : ValueOptions())
        if (name == option.name) return &option;
    return nullptr;
}

/// Reads the option at argv[i] (and its value), moving i past what it used; false and a
/// one-line error on a bad one. `botOnly` collects the options given that need --bot.
bool ReadOption(int argc, const char* const* argv, int& i, AppOptions& o, std::string& botOnly, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--headless") o.headless = true;
    else if (arg == "--render-all") o.renderAll = true;
    else if (arg == "--endless") o.endless = true;
    else if (arg == "--boosters") {
        o.boosters = true;
        // Only the first such option is kept, as the message in Parse names just one.
        if (botOnly.empty()) botOnly = arg;
    }
    else if (arg == "--help" || arg == "-h") o.help = true;
    else if (const ValueOption* option = FindValueOption(arg)) {
        // The next argument is taken as the value whatever it looks like: "--frames --headless"
        // fails with --headless quoted as the bad value.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value || !option->read(value, o)) {
            error = arg + " wants " + option->allowed + (value ? std::string(", not \"") + value + "\"" : ", got nothing");
            return false;
        }
        if (option->needsBot && botOnly.empty()) botOnly = arg;
        // Skips the value; the loop in Parse then steps past it. For "--frames 5" at index 1, i
        // becomes 2 here and 3 in the loop.
        ++i;
    } else {
        error = "unknown argument " + arg;
        return false;
    }
    return true;
}

}  // namespace

// The ranges here are typed by hand, apart from those in the ValueOptions table, so a changed
// limit has to be changed in both places.
const char* AppOptions::Usage() {
    return "usage: kitrescue [--headless] [--frames N] [--screenshot FILE.png] [--seed N] [--size WxH]\n"
           "                 [--safe-top PX] [--level N] [--scene NAME] [--plays N] [--render-all]\n"
           "                 [--renderer opengl|software] [--endless]\n"
           "       kitrescue --bot expert|casual [--aim-noise DEG] [--temperature T] [--level N] ...\n"
           "       kitrescue --bot expert|casual --levels A-B [--runs K] [--jobs J] ...\n"
           "       kitrescue --bot expert|casual --boosters [--booster-stock N] ...\n"
           "       kitrescue --bot expert|casual --endless [--shot-cap N] ...\n"
           "  --headless      no window, as fast as the CPU allows; without --frames it runs until\n"
           "                  the game quits (a bot play quits when it ends, a won one once the\n"
           "                  victory has stored the progress and coins; nothing else does)\n"
           "  --frames N      stop after N logic frames (0-2147483647)\n"
           "  --screenshot F  write the last frame as PNG to F\n"
           "  --safe-top PX   keep PX pixels at the top clear, as a notch would (0-4096)\n"
           "  --level N       start playing level N (without it, and without --scene or --bot,\n"
           "                  the game opens on its splash and home screen)\n"
           "  --endless       play the endless board in the game scene (rows keep coming in)\n"
           "  --bot S         a bot plays: expert or casual; --levels, --runs (1-1000000), --jobs\n"
           "                  (1-256), --aim-noise (0-45) and --temperature need it\n"
           "  --boosters      the bot uses the boosters it owns (off by default, so levels are\n"
           "                  measured without); --booster-stock N (0-1000) gives each play N of each\n"
           "  --shot-cap N    an endless bot play is called off after N shots (default 400)\n"
           "  --help          this text";
}

// Starts at 1 because argv[0] is the program's name. Null comes back with error filled in.
std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::string& error) {
    AppOptions o;
    std::string botOnly;
    for (int i = 1; i < argc; ++i)
        if (!ReadOption(argc, argv, i, o, botOnly, error)) return std::nullopt;
    // Help skips the combination rules below, but only after the whole line was read, so a bad
    // argument anywhere still gives an error instead.
    if (o.help) return o;
    // Checked here rather than in ReadOption because --bot may come after the options that need
    // it. "--jobs 4" alone gives "--jobs needs --bot expert|casual".
    if (!botOnly.empty() && o.bot.empty()) {
        error = botOnly + " needs --bot expert|casual";
        return std::nullopt;
    }
    // A stock of 0 counts as given, so it needs --boosters too.
    if (o.boosterStock >= 0 && !o.boosters) {
        error = "--booster-stock needs --boosters";
        return std::nullopt;
    }
    // "--plays 1" is accepted in a window, as it asks for no more than a single play.
    if (o.plays > 1 && !o.headless) {
        error = "--plays needs --headless";  // a window plays until it is closed
        return std::nullopt;
    }
    if (o.renderer != WindowRenderer::Default && o.headless) {
        error = "--renderer is for a window (headless runs draw in software)";
        return std::nullopt;
    }
    return o;
}
