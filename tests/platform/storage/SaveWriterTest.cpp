/*
 * Checks saving with the writes done in the background: they keep their order, and whatever
 * depends on the disk waits for them. Each test queues work, through FileStore or straight into
 * SaveWriter, then does something that must wait, and then looks at the result. The disk is read
 * past the store, because a read through the store waits by itself and would hide a missing wait.
 * Background mode is a setting of the whole process, turned on before each test and off after it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SaveWriter.h"
#include "platform/storage/TextFile.h"
#include "support/DataFolderFiles.h"
#include "support/ScopedTempDir.h"

namespace {

namespace fs = std::filesystem;

class SaveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        SaveWriter::SetInBackground(true);
    }
    // Left on, it would let later tests in this process look at the disk before their writes had
    // got there.
    void TearDown() override { SaveWriter::SetInBackground(false); }

    /// What is on the disk now, read past the store (which would wait for its writes).
    std::string OnDisk(const std::string& name) const { return TextFile::Read(dir / name).value_or("<none>"); }

    ScopedTempDir dir;
    FileStore store{dir.path()};
};

TEST_F(SaveWriterTest, WritesFinishInTheOrderTheyWereMadeAndEveryReadSeesTheLast) {
    for (int i = 0; i < 40; ++i) {
        const std::string progress = "progress " + std::to_string(i), settings = "settings " + std::to_string(i);
        ASSERT_TRUE(store.WriteText("PlayerPrefs.txt", progress));
        ASSERT_TRUE(store.WriteText("settings.json", settings));
        // Reads come at 9, 19, 29 and 39, so ten writes to each of two files can pile up in
        // between; each read must still give the newest text.
        if (i % 10 == 9) {
            EXPECT_EQ(store.ReadText("PlayerPrefs.txt"), progress);
            EXPECT_EQ(store.ReadText("settings.json"), settings);
        }
    }
    FileStore::WaitForWrites();
    EXPECT_EQ(OnDisk("PlayerPrefs.txt"), "progress 39");
    EXPECT_EQ(OnDisk("settings.json"), "settings 39");
    EXPECT_TRUE(FilesStartingWith(dir.path(), "PlayerPrefs.txt" + std::string(FileStore::kTempSuffix)).empty());
}

TEST_F(SaveWriterTest, EverythingThatLetsTheFolderGoOrTakesItWaitsForTheWrites) {
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> after;
    };
    const std::vector<Case> cases = {
        {"waiting", [](const std::string&) { FileStore::WaitForWrites(); }},
        {"letting the lock go", [](const std::string& folder) { FolderLock::Acquire(folder).reset(); }},
        // Taking it removes stale temporary files: one on its way to its rename is not stale.
        {"taking the lock", [](const std::string& folder) { auto lock = FolderLock::Acquire(folder); }},
    };
    for (const Case& c : cases) {
        // A missing wait shows only when the timing is unlucky, so each case is tried 20 times,
        // with 4096 extra characters to make the write take longer.
        for (int i = 0; i < 20; ++i) {
            const std::string text = std::string(c.what) + " " + std::to_string(i) + std::string(4096, 'x');
            ASSERT_TRUE(store.WriteText("PlayerPrefs.txt", text));
            c.after(dir.path());
            ASSERT_EQ(OnDisk("PlayerPrefs.txt"), text) << c.what;
        }
    }
}

TEST_F(SaveWriterTest, AReplaceThatFailsAfterTheWriteIsLoggedAtTheNextWaitAndLeavesNothingBehind) {
    fs::create_directories(dir / "PlayerPrefs.txt/inside");  // a rename cannot go over a full folder
    // True does not mean that the text has reached its place: the rename comes later, and its
    // failure shows up in the log and not in this result.
    EXPECT_TRUE(store.WriteText("PlayerPrefs.txt", "lost"));
    // The worker's error is counted after this wait, so the log must not be checked before it.
    FileStore::WaitForWrites();
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("FileStore: cannot replace " + (dir / "PlayerPrefs.txt")));
    EXPECT_TRUE(FilesStartingWith(dir.path(), "PlayerPrefs.txt" + std::string(FileStore::kTempSuffix)).empty());
    EXPECT_TRUE(fs::is_directory(dir / "PlayerPrefs.txt"));
}

TEST_F(SaveWriterTest, AProcessThatEndsRightAfterASaveStillLeavesItOnTheDisk) {
    // The child is this test run again in a process of its own, its writer not started; it
    // finds the folder by its parent's id.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto folderOf = [](pid_t parent) { return fs::temp_directory_path() / ("kr-savewriter-" + std::to_string(parent)); };
    const fs::path folder = folderOf(getpid());
    fs::create_directories(folder);
    // Large enough that the process may well reach its end with writes still waiting.
    const std::string text(64 * 1024, 'k');
    // std::exit runs the handlers and static destructors registered for the end of a process,
    // which gives pending writes a chance to finish. It does not destroy locals, so the store
    // "child" cannot be what waits.
    EXPECT_EXIT(
        {
            const FileStore child(folderOf(getppid()).string());
            for (int i = 0; i < 5; ++i) child.WriteText("PlayerPrefs.txt", text + std::to_string(i));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::optional<std::string> saved = TextFile::Read((folder / "PlayerPrefs.txt").string());
    // The last of the five writes has i = 4. A failure prints the size, not 64 KB of text.
    EXPECT_TRUE(saved && *saved == text + "4") << (saved ? saved->size() : 0) << " bytes";
    fs::remove_all(folder);
}

TEST_F(SaveWriterTest, JobsRunOneAfterAnotherInOrder) {
    std::vector<int> ran;
    // The jobs share the vector without a lock, which holds because they run one at a time and the
    // test reads it after the wait. That wait also keeps "ran" alive until the last job is done.
    for (int i = 0; i < 100; ++i) SaveWriter::Queue([&ran, i] { ran.push_back(i); });
    SaveWriter::Wait();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
}

}  // namespace
