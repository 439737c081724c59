/*
 * Checks how a resource path becomes a file: which extension wins, what a path without a usable
 * file gives, and which folder counts as the root. The fixture points the environment variable at
 * an empty temporary folder, and each test writes the files it needs there before it asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/AssetPaths.h"
#include "platform/storage/Resources.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    ScopedTempDir assets;
    // Declared after the folder, whose path it needs. Members go in reverse order, so the variable
    // is put back before the folder is removed.
    ScopedEnv assetEnv{"KITRESCUE_ASSETS", assets.path()};
};

TEST_F(ResourcesTest, JsonComesBeforeTxtAndTxtBeforeTheExactName) {
    assets.Write("levels/json/Level_1_1.json", "json");
    assets.Write("levels/json/Level_1_1.txt", "txt");
    assets.Write("levels/json/Level_1_1", "exact");
    assets.Write("levels/json/Level_1_2.txt", "txt");
    assets.Write("levels/json/Level_1_2", "exact");
    assets.Write("notes/readme.md", "exact");
    struct Case {
        std::string path;
        std::string text;
    };
    // Level_1_1 exists in all three forms and gives the json, Level_1_2 lacks a json and gives the
    // txt, and readme.md is found under the name as asked.
    const std::vector<Case> cases = {
        {"levels/json/Level_1_1", "json"}, {"levels/json/Level_1_2", "txt"}, {"notes/readme.md", "exact"}};
    for (const Case& c : cases) EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ResourcesTest, MissingOrEscapingResourceIsLoggedAndEmpty) {
    assets.Write("levels/json/Level_1_1.json", "{}");
    // A file that does not exist, a folder (made by the write above) and a path that climbs out:
    // each gives no text and exactly one error.
    for (const std::string path : {"levels/json/Level_9_9", "levels/json", "../outside"}) {
        Log::Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Log::ErrorCount(), 1) << path;
    }
}

TEST_F(ResourcesTest, AssetFolderComesFromTheEnvironmentThenTheSourceTree) {
    EXPECT_EQ(AssetPaths::Root(), assets.path());
    {
        // Unsets the variable for this block alone; the last check relies on it pointing at the
        // temporary folder again.
        ScopedEnv unset("KITRESCUE_ASSETS", std::nullopt);
        EXPECT_EQ(AssetPaths::Root(), KR_SOURCE_ASSET_DIR);  // no assets folder beside the test binary
    }
    // Generated files are found in the build's folder when the asset folder lacks them.
    EXPECT_EQ(AssetPaths::Find("atlas", {".json"}), std::string(KR_BUILD_ASSET_DIR) + "/atlas.json");
    // The same question now has another answer: the asset folder goes ahead of the build's folder,
    // and the earlier find must not be remembered.
    assets.Write("atlas.json", "{}");
    EXPECT_EQ(AssetPaths::Find("atlas", {".json"}), assets / "atlas.json");
}

}  // namespace
