#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// Which SDL renderer a window draws with.
enum class WindowRenderer {
    Default,   // the first one SDL can make (OpenGL on a desktop), else software
    OpenGl,    // OpenGL or fail: render checks must not fall back unnoticed
    Software,  // SDL's software renderer onto the window's surface
};

/// The command line of the program.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // -1: run until the window closes
    std::string screenshot;
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 540;
    int height = 960;
    int safeTop = 0;         // pixels at the top kept clear as for a notch
    int level = 1;
    bool levelGiven = false;  // --level was on the command line (a play starts on that level)
    std::string bot;       // "", "expert" or "casual"
    float aimNoise = -1;     // casual bot: aim spread in degrees (-1: the strength's own)
    float temperature = -1;  // casual bot: softmax temperature of the shot choice (-1: its own)
    bool boosters = false;   // the bot uses the boosters it owns (off: levels are measured without)
    int boosterStock = -1;   // with --boosters: each play starts owning this many of each (-1: as stored)
    std::string levels;    // "A-B" for batch bot runs
    int runs = 1;
    int plays = 1;           // headless: plays one after another, seeds counting up from --seed
    int jobs = 0;            // batch bot runs: child processes at once (0: one per core)
    bool renderAll = false;  // headless: render every frame, not only the captured one
    std::string scene;       // a registered scene to start in instead of build index 0
    bool endless = false;    // --endless: an endless play in the game scene instead of a level
    int shotCap = 400;       // endless bot plays: shots after which the play is called off
    bool help = false;       // --help: print the usage and end
    WindowRenderer renderer = WindowRenderer::Default;

    /// True when the run will draw frames: a window, a headless screenshot or --render-all.
    bool Draws() const { return !headless || renderAll || !screenshot.empty(); }

    /// Parses argv; on a bad argument returns nothing and sets error to a one-line message.
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
    /// The usage text of --help (several lines, no newline at the end).
    static const char* Usage();
};
