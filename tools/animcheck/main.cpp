// Draws animation states frame by frame into one PNG, to judge clips by eye:
//   animcheck thrower out.png --rig --step 0.05 nem1 nem2 nem3
// Errors the engine logs while playing (missing parts, sprites or states) are printed, and make
// the exit code 1.
#include <iostream>

#include "Filmstrip.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    FilmstripOptions options;
    std::string error;
    if (!FilmstripOptions::Parse(argc, argv, options, error)) {
        std::cerr << "animcheck: " << error << "\n" << FilmstripOptions::Usage();
        return 2;
    }
    Log::SetEcho(false);
    if (!Filmstrip(options).Render(error)) {
        std::cerr << "animcheck: " << error << "\n";
        return 1;
    }
    for (const Log::Line& line : Log::Lines())
        if (line.level == Log::Level::Error) std::cerr << line.text << "\n";
    return Log::ErrorCount() == 0 ? 0 : 1;
}
