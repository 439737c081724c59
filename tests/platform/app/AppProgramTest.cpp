// Runs the built program the way a player or CI does and checks what it leaves behind.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "support/ScopedTempDir.h"

namespace {

struct ProgramRun {
    // The value -1 marks a command that did not exit normally; real exit codes run from 0 to 255,
    // so it cannot be mistaken for one.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `env` is put before the program (variables to set or, with -u, to remove).
ProgramRun RunGame(const ScopedTempDir& dir, const std::string& env, const std::string& args) {
    // The slash that joins dir and a file name binds tighter than +, so each redirect gets a whole
    // path. With env "-u DISPLAY" the line starts env -u DISPLAY BUBBLE_DATA_DIR=..., so removals
    // stand before the assignment, as env requires.
    const std::string command = "env " + env + " BUBBLE_DATA_DIR='" + dir.path() + "' '" KR_GAME_BINARY "' " +
                                args + " >'" + dir / "out.txt" + "' 2>'" + dir / "err.txt" + "'";
    // The call waits for the program to end, so both output files are complete when they are read
    // below. It returns a wait status, not the exit code, hence the macros.
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(dir / "out.txt");
    run.err = ReadFile(dir / "err.txt");
    return run;
}

// Distinct colours of the picture; 0 when it cannot be read.
size_t DistinctColours(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    // Conversion to a 32-bit format makes each pixel one uint32_t, whatever layout the PNG was
    // loaded in.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    std::set<uint32_t> colours;
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its w pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
        // The top byte holds no colour in this format; without the mask, equal colours could count
        // as different.
        for (int x = 0; x < rgb->w; ++x) colours.insert(row[x] & 0xFFFFFFu);
    }
    SDL_FreeSurface(rgb);
    return colours.size();
}

TEST(AppProgramTest, HeadlessRunWritesAFullPictureWithoutPlaceholders) {
    ScopedTempDir dir;
    const std::string png = dir / "out.png";
    const ProgramRun run = RunGame(dir, "", "--headless --frames 60 --screenshot '" + png + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("kitrescue: 60 frames, 1 rendered, 0 placeholders"), std::string::npos) << run.out;
    // Sky, grass, bubbles, rigs and text: a blank or single-colour frame has a handful at most.
    EXPECT_GT(DistinctColours(png), 2000u);
}

TEST(AppProgramTest, FailsWhenTheScreenshotCannotBeWritten) {
    ScopedTempDir dir;
    // Nothing creates the folder "missing" in the new temporary directory, so the picture has
    // nowhere to go.
    const ProgramRun run = RunGame(dir, "", "--headless --frames 2 --screenshot '" + dir / "missing/out.png" + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("kitrescue: screenshot"), std::string::npos) << run.err;
}

TEST(AppProgramTest, WithoutADisplayPrintsOneLineAndFails) {
    ScopedTempDir dir;
    // SDL_VIDEODRIVER is removed too, or a driver inherited from the calling environment could
    // stand in for the display.
    const ProgramRun run = RunGame(dir, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err, "kitrescue: no display found; run with --headless or set DISPLAY\n");
}

TEST(AppProgramTest, FrameCountsPastWhatARunCountsAreRefused) {
    // 2^32 + 1 used to wrap to one frame and 2^31 to a run without end.
    for (const char* frames : {"4294967297", "2147483648"}) {
        ScopedTempDir dir;
        const ProgramRun run = RunGame(dir, "", std::string("--headless --frames ") + frames);
        EXPECT_EQ(run.exitCode, 2) << frames;
        EXPECT_NE(run.err.find("kitrescue: --frames wants 0-2147483647, not"), std::string::npos) << run.err;
    }
}

TEST(AppProgramTest, HelpPrintsTheUsageAndEnds) {
    ScopedTempDir dir;
    const ProgramRun run = RunGame(dir, "", "--headless --help");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("usage: kitrescue"), 0u) << run.out;
    EXPECT_NE(run.out.find("without --frames it runs until"), std::string::npos) << run.out;
    // The summary line of a finished run contains " frames, ", so its absence shows that help
    // ended the program before any run.
    EXPECT_EQ(run.out.find(" frames, "), std::string::npos) << "it ran: " << run.out;
}

TEST(AppProgramTest, ABadCommandLineShowsTheUsage) {
    ScopedTempDir dir;
    const ProgramRun run = RunGame(dir, "", "--headless --frames many");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("usage: kitrescue"), std::string::npos) << run.err;
}

}  // namespace
