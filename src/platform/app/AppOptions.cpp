#include "platform/app/AppOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool ParseInt(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseFloat(const char* text, double lo, double hi, float& out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(v >= lo && v <= hi)) return false;
    out = static_cast<float>(v);
    return true;
}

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

}  // namespace

const char* AppOptions::Usage() {
    return "usage: kitrescue [--headless] [--frames N] [--screenshot FILE] [--seed N] [--size WxH] [--safe-top PX] "
           "[--level N] [--bot expert|casual] [--aim-noise DEG] [--temperature T] [--levels A-B] [--runs K] "
           "[--jobs J] [--plays N] [--render-all] [--scene NAME]";
}

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        auto needs = [&](bool ok) {
            if (!ok) error = "bad or missing value for " + arg;
            return ok;
        };
        if (arg == "--headless") o.headless = true;
        else if (arg == "--render-all") o.renderAll = true;
        else if (arg == "--frames") { if (!needs(value && ParseInt(value, 0, 1LL << 40, n))) return std::nullopt; o.frames = static_cast<int>(n); ++i; }
        else if (arg == "--screenshot") { if (!needs(value != nullptr)) return std::nullopt; o.screenshot = value; ++i; }
        else if (arg == "--seed") { if (!needs(value && ParseInt(value, 0, 1LL << 62, n))) return std::nullopt; o.seed = static_cast<uint64_t>(n); o.seedGiven = true; ++i; }
        else if (arg == "--size") { if (!needs(value && ParseSize(value, o.width, o.height))) return std::nullopt; ++i; }
        else if (arg == "--safe-top") { if (!needs(value && ParseInt(value, 0, 4096, n))) return std::nullopt; o.safeTop = static_cast<int>(n); ++i; }
        else if (arg == "--level") { if (!needs(value && ParseInt(value, 1, 300, n))) return std::nullopt; o.level = static_cast<int>(n); ++i; }
        else if (arg == "--bot") { if (!needs(value && (std::strcmp(value, "expert") == 0 || std::strcmp(value, "casual") == 0))) return std::nullopt; o.bot = value; ++i; }
        else if (arg == "--aim-noise") { if (!needs(value && ParseFloat(value, 0, 45, o.aimNoise))) return std::nullopt; ++i; }
        else if (arg == "--temperature") { if (!needs(value && ParseFloat(value, 0.01, 1e6, o.temperature))) return std::nullopt; ++i; }
        else if (arg == "--scene") { if (!needs(value != nullptr && value[0] != '\0')) return std::nullopt; o.scene = value; ++i; }
        else if (arg == "--levels") { if (!needs(value != nullptr)) return std::nullopt; o.levels = value; ++i; }
        else if (arg == "--runs") { if (!needs(value && ParseInt(value, 1, 1000000, n))) return std::nullopt; o.runs = static_cast<int>(n); ++i; }
        else if (arg == "--plays") { if (!needs(value && ParseInt(value, 1, 1000000, n))) return std::nullopt; o.plays = static_cast<int>(n); ++i; }
        else if (arg == "--jobs") { if (!needs(value && ParseInt(value, 1, 256, n))) return std::nullopt; o.jobs = static_cast<int>(n); ++i; }
        else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    if (o.plays > 1 && !o.headless) {
        error = "--plays needs --headless";  // a window plays until it is closed
        return std::nullopt;
    }
    return o;
}
