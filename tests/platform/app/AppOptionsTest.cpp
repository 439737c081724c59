#include <gtest/gtest.h>

#include <vector>

#include "platform/app/AppOptions.h"

namespace {

std::optional<AppOptions> ParseArgs(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "kitrescue");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(AppOptionsTest, ReadsEveryOption) {
    std::string error;
    auto o = ParseArgs({"--headless", "--frames", "60", "--screenshot", "out.png", "--seed", "7", "--size",
                        "1080x2340", "--safe-top", "140", "--level", "12", "--bot", "casual", "--scene", "GalleryPopups", "--plays", "3",
                        "--aim-noise", "2.5", "--temperature", "30"},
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
}

TEST(AppOptionsTest, RejectsBadArguments) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--size", "540"}, {"--size", "10x10"}, {"--safe-top", "-1"}, {"--safe-top"},
        {"--level", "0"}, {"--level", "301"}, {"--bot", "genius"}, {"--fly"}, {"--seed", "abc"},
        {"--scene"}, {"--scene", ""}, {"--plays", "0"}, {"--plays", "2"},
        {"--aim-noise", "-1"}, {"--aim-noise", "1.5deg"}, {"--temperature", "0"}, {"--temperature", "nan"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseArgs(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
