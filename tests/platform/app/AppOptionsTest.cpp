/*
 * Checks how AppOptions::Parse turns a command line into options or into a refusal with a message.
 * The tests pass their arguments through ParseArgs and look at the result, the error text or both.
 * They cover accepted values, refused ones, the exact wording of messages, and options that depend
 * on others, such as the batch and tuning options that need a bot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/AppOptions.h"

namespace {

std::optional<AppOptions> ParseArgs(std::vector<const char*> args, std::string& error) {
    // Parse expects a list like main's, where the first entry is the program name. The vector is
    // taken by value, so the caller's list stays as it was.
    args.insert(args.begin(), "kitrescue");
    // Unlike main's argv this array has no closing null pointer, so the count alone marks its end.
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(AppOptionsTest, ReadsEveryOption) {
    std::string error;
    // Some of these depend on each other: --aim-noise, --temperature and --boosters are refused
    // without --bot, and --booster-stock without --boosters.
    auto o = ParseArgs({"--headless", "--frames", "60", "--screenshot", "out.png", "--seed", "7", "--size",
                        "1080x2340", "--safe-top", "140", "--level", "12", "--bot", "casual", "--scene", "GalleryPopups", "--plays", "3",
                        "--aim-noise", "2.5", "--temperature", "30", "--boosters", "--booster-stock", "3"},
                      error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 60);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 2340);
    EXPECT_EQ(o->safeTop, 140);
    EXPECT_EQ(o->level, 12);
    EXPECT_EQ(o->bot, "casual");
    EXPECT_EQ(o->scene, "GalleryPopups");
    EXPECT_EQ(o->plays, 3);
    EXPECT_FLOAT_EQ(o->aimNoise, 2.5f);
    EXPECT_FLOAT_EQ(o->temperature, 30);
    EXPECT_TRUE(o->boosters);
    EXPECT_EQ(o->boosterStock, 3);
}

TEST(AppOptionsTest, TheBotLeavesBoostersAloneUnlessTold) {
    std::string error;
    const auto o = ParseArgs({"--bot", "expert"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_FALSE(o->boosters);
    // -1 stands for a stock that was not given. It cannot be mistaken for a typed value, because
    // the option accepts only 0-1000.
    EXPECT_EQ(o->boosterStock, -1);
    // --help names both options
    for (const char* option : {"--boosters", "--booster-stock N"})
        EXPECT_NE(std::string(AppOptions::Usage()).find(option), std::string::npos) << option;
}

TEST(AppOptionsTest, RejectsBadArguments) {
    // The rows cover missing values, numbers out of range, trailing characters as in "12x",
    // unknown names, and options that do not go together, such as --headless with --renderer.
    // Where a tuning value is at fault a bot is given too, so that the refusal comes from the
    // value and not from the missing bot.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--size", "540"}, {"--size", "10x10"},
        {"--safe-top", "-1"}, {"--safe-top"},
        {"--level", "0"}, {"--bot", "genius"}, {"--fly"}, {"--seed", "abc"},
        {"--scene"}, {"--scene", ""}, {"--plays", "0"}, {"--plays", "2"}, {"--renderer"}, {"--renderer", "vulkan"},
        {"--headless", "--renderer", "opengl"},
        {"--bot", "casual", "--aim-noise", "-1"}, {"--bot", "casual", "--aim-noise", "1.5deg"},
        {"--bot", "casual", "--temperature", "0"}, {"--bot", "casual", "--temperature", "nan"},
        // A run counts frames in an int: these wrapped to "forever" and to one frame.
        {"--frames", "2147483648"}, {"--frames", "4294967297"}, {"--screenshot", "out.jpg"}, {"--screenshot", "png"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseArgs(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(AppOptionsTest, EveryRefusalNamesWhatIsAllowed) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // Messages are compared whole, so a changed limit or wording in the parser needs the same
    // change here. A missing value reads "got nothing", a wrong one is quoted after "not".
    const Case cases[] = {
        {{"--jobs", "0", "--bot", "casual"}, "--jobs wants 1-256, not \"0\""},
        {{"--bot", "genius"}, "--bot wants expert|casual, not \"genius\""},
        {{"--bot"}, "--bot wants expert|casual, got nothing"},
        {{"--frames", "2147483648"}, "--frames wants 0-2147483647, not \"2147483648\""},
        {{"--screenshot", "shot.bmp"}, "--screenshot wants a file name ending in .png, not \"shot.bmp\""},
        {{"--runs", "0", "--bot", "expert"}, "--runs wants 1-1000000, not \"0\""},
        {{"--size", "20x20"}, "--size wants WxH, each 64-8192, not \"20x20\""},
        {{"--bot", "casual", "--aim-noise", "50"}, "--aim-noise wants degrees 0-45, not \"50\""},
        {{"--bot", "expert", "--boosters", "--booster-stock", "-1"}, "--booster-stock wants 0-1000, not \"-1\""},
        {{"--bot", "expert", "--booster-stock", "3"}, "--booster-stock needs --boosters"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseArgs(c.args, error)) << c.message;
        EXPECT_EQ(error, c.message);
    }
}

TEST(AppOptionsTest, BatchAndTuningOptionsNeedABot) {
    // Each row is refused as it stands and accepted once a bot is added, which shows that nothing
    // else was wrong with it.
    const std::vector<std::vector<const char*>> botOnly = {
        {"--levels", "1-3"}, {"--runs", "5"}, {"--jobs", "2"}, {"--aim-noise", "2"}, {"--temperature", "30"},
        {"--headless", "--runs", "1", "--level", "2"}, {"--boosters"}, {"--booster-stock", "3", "--boosters"}};
    for (const auto& args : botOnly) {
        std::string error;
        EXPECT_FALSE(ParseArgs(args, error)) << args[0];
        // The message names the option that needs the bot. In the row starting with --headless,
        // which needs none, that is the second argument, --runs.
        const std::string option = args[0] == std::string("--headless") ? args[1] : args[0];
        EXPECT_EQ(error, option + " needs --bot expert|casual");
        std::vector<const char*> withBot = args;
        withBot.insert(withBot.end(), {"--bot", "casual"});
        EXPECT_TRUE(ParseArgs(withBot, error)) << args[0] << ": " << error;
    }
}

TEST(AppOptionsTest, TakesTheLargestFrameCountAndHelp) {
    std::string error;
    // This is the largest 32-bit int, one below the first refused count. The capital letters in
    // Shot.PNG show that the ending is matched without regard to case.
    auto o = ParseArgs({"--frames", "2147483647", "--screenshot", "Shot.PNG"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->frames, 2147483647);
    EXPECT_FALSE(o->help);
    // --help wins over what else the line says, even an option that alone would be refused.
    o = ParseArgs({"--runs", "3", "--help"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->help);
    EXPECT_NE(std::string(AppOptions::Usage()).find("runs until"), std::string::npos);
}

TEST(AppOptionsTest, ChoosesTheWindowsRenderer) {
    const std::pair<std::vector<const char*>, WindowRenderer> cases[] = {
        {{}, WindowRenderer::Default},
        {{"--renderer", "opengl"}, WindowRenderer::OpenGl},
        {{"--renderer", "software"}, WindowRenderer::Software},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        const auto o = ParseArgs(args, error);
        ASSERT_TRUE(o) << error;
        // The first case has no arguments, so args[1] may be read only after the check for an
        // empty list.
        EXPECT_EQ(o->renderer, expected) << (args.empty() ? "none" : args[1]);
    }
}

}  // namespace
