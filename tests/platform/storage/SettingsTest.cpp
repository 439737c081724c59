/*
 * Checks ordinary use of the settings: when changes reach the disk, what a key of the wrong type
 * gives, and what a failed save leaves. Some tests go through the static Settings with an Engine
 * whose frames write pending changes; others use a SettingsStore of their own, where the unsaved
 * state and the result of a save can be seen. Making a new store or calling Reset stands for a
 * restart, as the values then come from the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TextFile.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Settings::Reset();
    }
    void TearDown() override {
        Settings::Reset();
        FileStore::SetCrashAfterTempWriteForTest(false);
    }
    std::optional<std::string> FileText() const { return TextFile::Read(dir / Settings::kFileName); }

    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
};

TEST_F(SettingsTest, ChangesReachTheDiskAtTheEndOfTheFrameAndSurviveAReload) {
    Engine engine;
    Settings::SetInt("coin", 250);
    // A key with colons and slashes must come back from the file unchanged.
    Settings::SetString("installed-https://example.org/app", "yes");
    EXPECT_EQ(FileText(), std::nullopt);  // nothing written mid-frame
    engine.Frame();
    ASSERT_TRUE(FileText().has_value());

    Settings::Reset();  // as at the next start of the app
    EXPECT_EQ(Settings::GetInt("coin", 0), 250);
    EXPECT_EQ(Settings::GetString("installed-https://example.org/app", ""), "yes");

    Settings::DeleteKey("coin");
    // An explicit save writes at once, with no frame in between.
    Settings::Save();
    Settings::Reset();
    EXPECT_FALSE(Settings::HasKey("coin"));
    EXPECT_TRUE(Settings::HasKey("installed-https://example.org/app"));
}

TEST_F(SettingsTest, MissingKeysAndKeysOfTheOtherTypeGiveTheDefault) {
    SettingsStore store(FileStore(dir.path()), "s.json");
    EXPECT_EQ(store.GetInt("coin", 7), 7);
    EXPECT_EQ(store.GetString("name", "none"), "none");
    store.SetString("coin", "many");
    // The text "many" is no number, so the default comes back.
    EXPECT_EQ(store.GetInt("coin", 7), 7);
    store.SetInt("coin", -3);  // a key holds one value: the integer replaces the string
    EXPECT_EQ(store.GetString("coin", "none"), "none");
    EXPECT_EQ(store.GetInt("coin", 7), -3);
    // Saving clears the unsaved mark. Without this step the mark would still be set from the
    // earlier changes and the next check would prove nothing.
    ASSERT_TRUE(store.Save());
    store.SetInt("coin", -3);
    EXPECT_FALSE(store.dirty());  // the same value again is no change
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("coin"));
}

TEST_F(SettingsTest, CorruptFileKeepsWhatReadsAndIsKeptUntilSomethingIsSaved) {
    Engine engine;
    const std::string corrupt = "{\"coin\": 12,";
    dir.Write(Settings::kFileName, corrupt);
    EXPECT_EQ(Settings::GetInt("coin", 0), 12);
    EXPECT_TRUE(Log::Contains("does not read as JSON"));
    // Loading a damaged file does not count as a change, so neither the frames nor the explicit
    // save may touch it.
    engine.RunFrames(2);
    Settings::Save();
    EXPECT_EQ(FileText(), corrupt);

    // Going from 12 to 5 is a real change, so the end of the next frame replaces the file.
    Settings::SetInt("coin", 5);
    engine.Frame();
    Settings::Reset();
    EXPECT_EQ(Settings::GetInt("coin", 0), 5);
}

TEST_F(SettingsTest, CrashDuringASaveKeepsTheOldValues) {
    SettingsStore store(FileStore(dir.path()), Settings::kFileName);
    store.SetInt("coin", 100);
    ASSERT_TRUE(store.Save());
    store.SetInt("coin", 40);
    FileStore::SetCrashAfterTempWriteForTest(true);
    EXPECT_FALSE(store.Save());
    FileStore::SetCrashAfterTempWriteForTest(false);
    // A new store reads the disk, where 100 still stands, while the first one holds 40 in memory.
    EXPECT_EQ(SettingsStore(FileStore(dir.path()), Settings::kFileName).GetInt("coin", 0), 100);
    EXPECT_EQ(Log::ErrorCount(), 1);

    EXPECT_TRUE(store.dirty());  // the change is still pending and goes out with the next save
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(FileStore(dir.path()), Settings::kFileName).GetInt("coin", 0), 40);
}

}  // namespace
