#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/TextFile.h"
#include "support/ScopedTempDir.h"

namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { FileStore::SetCrashAfterTempWriteForTest(false); }

    ScopedTempDir dir;
    FileStore store{dir.path()};
};

TEST_F(FileStoreTest, WriteReplacesTheTextAndLeavesNoTemporaryFile) {
    EXPECT_EQ(store.ReadText("PlayerPrefs.txt"), std::nullopt);
    ASSERT_TRUE(store.WriteText("PlayerPrefs.txt", "first"));
    ASSERT_TRUE(store.WriteText("PlayerPrefs.txt", "second\nline"));
    EXPECT_EQ(store.ReadText("PlayerPrefs.txt"), "second\nline");
    ASSERT_TRUE(store.WriteText("saves/slot1.json", "{}"));
    EXPECT_EQ(TextFile::Read(dir / "saves/slot1.json"), "{}");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        names.push_back(fs::relative(entry.path(), dir.path()).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerPrefs.txt", "saves", "saves/slot1.json"}));
}

TEST_F(FileStoreTest, CrashBeforeTheRenameKeepsTheOldTextAndTheNextWriteCleansUp) {
    ASSERT_TRUE(store.WriteText("progress.txt", "old"));
    FileStore::SetCrashAfterTempWriteForTest(true);
    EXPECT_FALSE(store.WriteText("progress.txt", "new"));
    const std::string temp = dir / (std::string("progress.txt") + FileStore::kTempSuffix);
    EXPECT_EQ(TextFile::Read(temp), "new");  // the "crash" left its complete temporary file
    FileStore::SetCrashAfterTempWriteForTest(false);

    EXPECT_EQ(FileStore(dir.path()).ReadText("progress.txt"), "old");
    ASSERT_TRUE(store.WriteText("progress.txt", "newer"));
    EXPECT_EQ(store.ReadText("progress.txt"), "newer");
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(FileStoreTest, NamesThatLeaveTheFolderAreRefused) {
    const std::vector<std::string> refused = {"",           "../outside.txt", "a/../../outside.txt",
                                              "/tmp/x.txt", "..\\outside.txt", "C:\\x.txt",
                                              "a/..",       std::string("x") + FileStore::kTempSuffix};
    for (const std::string& name : refused) {
        Log::Clear();
        EXPECT_FALSE(store.WriteText(name, "x")) << name;
        EXPECT_EQ(store.ReadText(name), std::nullopt) << name;
        EXPECT_EQ(Log::ErrorCount(), 2) << name;
    }
    EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path() / "outside.txt"));
    for (const char* name : {"..x.txt", "a/./b.txt", "x..y"}) EXPECT_TRUE(store.WriteText(name, "ok")) << name;
}

}  // namespace
