/*
 * Runs FileStore on a real temporary folder to check that text is replaced through a temporary
 * file and a rename, so a write that stops in between leaves the old text readable. Each test gets
 * an empty folder and a store over it, writes through the store, then looks at the folder past it
 * with TextFile and directory listings. The simulated crash is a static switch that acts on
 * several stores at once, so it has to be turned off again after use. Log counts are part of what
 * is checked, so the log starts empty.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/TextFile.h"
#include "support/DataFolderFiles.h"
#include "support/ScopedTempDir.h"
#include "support/ScopedUnreadable.h"

namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // The switch outlives the fixture. A test that stops early at a failed ASSERT with it still on
    // would otherwise make the writes of later tests in this process fail.
    void TearDown() override { FileStore::SetCrashAfterTempWriteForTest(false); }

    // Must stay declared before the store: members are built in this order, and the store's
    // initializer asks for the folder's path.
    ScopedTempDir dir;
    FileStore store{dir.path()};
};

TEST_F(FileStoreTest, WriteReplacesTheTextAndLeavesNoTemporaryFile) {
    EXPECT_EQ(store.ReadText("PlayerPrefs.txt"), std::nullopt);
    ASSERT_TRUE(store.WriteText("PlayerPrefs.txt", "first"));
    ASSERT_TRUE(store.WriteText("PlayerPrefs.txt", "second\nline"));
    EXPECT_EQ(store.ReadText("PlayerPrefs.txt"), "second\nline");
    // The folder "saves" does not exist yet, so the write has to create it.
    ASSERT_TRUE(store.WriteText("saves/slot1.json", "{}"));
    EXPECT_EQ(TextFile::Read(dir / "saves/slot1.json"), "{}");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        names.push_back(fs::relative(entry.path(), dir.path()).string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    // Folders are listed too, which is why "saves" is expected beside its file.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerPrefs.txt", "saves", "saves/slot1.json"}));
}

TEST_F(FileStoreTest, CrashBeforeTheRenameKeepsTheOldTextAndTheNextOwnerOfTheFolderCleansUp) {
    ASSERT_TRUE(store.WriteText("progress.txt", "old"));
    FileStore::SetCrashAfterTempWriteForTest(true);
    EXPECT_FALSE(store.WriteText("progress.txt", "new"));
    // The suffix is followed by more characters that differ from write to write, so the leftover
    // is found by its beginning and not by a full name.
    const auto temps = FilesStartingWith(dir.path(), std::string("progress.txt") + FileStore::kTempSuffix);
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(TextFile::Read(dir / temps[0]), "new");  // the "crash" left its complete temporary file
    FileStore::SetCrashAfterTempWriteForTest(false);

    // A store made afresh, as after a restart, must read the old text and take no notice of the
    // complete but never renamed "new".
    EXPECT_EQ(FileStore(dir.path()).ReadText("progress.txt"), "old");
    ASSERT_TRUE(store.WriteText("progress.txt", "newer"));
    EXPECT_EQ(store.ReadText("progress.txt"), "newer");
    // Taking the folder's lock is what clears leftovers away, so the file must be gone as soon as
    // this returns.
    ASSERT_TRUE(FolderLock::Acquire(dir.path()));  // as the next run of the game
    EXPECT_FALSE(fs::exists(dir / temps[0]));
}

TEST_F(FileStoreTest, EveryWriteHasATemporaryFileOfItsOwn) {
    FileStore::SetCrashAfterTempWriteForTest(true);
    const FileStore other(dir.path());  // a second writer of the same folder
    EXPECT_FALSE(store.WriteText("PlayerPrefs.txt", "first writer"));
    EXPECT_FALSE(other.WriteText("PlayerPrefs.txt", "second writer, longer text"));
    // The first store writes once more, so a name that differed just by store or by process would
    // be used twice and leave two files, not three.
    EXPECT_FALSE(store.WriteText("PlayerPrefs.txt", "first writer again"));
    const auto temps = FilesStartingWith(dir.path(), std::string("PlayerPrefs.txt") + FileStore::kTempSuffix);
    ASSERT_EQ(temps.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& name : temps) texts.push_back(TextFile::Read(dir / name).value_or("?"));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first writer", "first writer again", "second writer, longer text"}));
    // The process id in the name keeps two running copies of the program from writing to the same
    // temporary file.
    for (const auto& name : temps) EXPECT_NE(name.find(std::to_string(getpid())), std::string::npos) << name;
}

TEST_F(FileStoreTest, AThingThatIsNotAReadableFileIsUnreadableNotMissing) {
    fs::create_directory(dir / "folder.txt");
    const std::string pipe = dir / "pipe.txt";
    // Opening a pipe that has no writer blocks, so a read that did not look at the kind of file
    // first would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // One byte over the limit, the smallest size that has to be refused.
    dir.Write("big.txt", std::string(FileStore::kMaxBytes + 1, 'x'));
    using Status = TextFile::Result::Status;
    EXPECT_EQ(store.Read("missing.txt").status, Status::Missing);
    for (const char* name : {"folder.txt", "pipe.txt", "big.txt"}) {
        const TextFile::Result r = store.Read(name);
        EXPECT_EQ(r.status, Status::Unreadable) << name;
        EXPECT_FALSE(r.error.empty()) << name;
    }
    {
        ScopedUnreadable unreadable(dir.Write("locked.txt", "x"));
        EXPECT_EQ(store.Read("locked.txt").status, Status::Unreadable);
    }
    // The block above has ended and given the file its permissions back, so the same store reads
    // it: the earlier failure is not remembered.
    EXPECT_EQ(store.Read("locked.txt").text, "x");
}

TEST_F(FileStoreTest, NamesThatLeaveTheFolderAreRefused) {
    // Besides plain climbing out, these cover an empty name, absolute paths, backslash and drive
    // forms that POSIX would take as ordinary characters, "a/.." which comes back to the folder
    // itself, and a name ending like a temporary file.
    const std::vector<std::string> refused = {"",           "../outside.txt", "a/../../outside.txt",
                                              "/tmp/x.txt", "..\\outside.txt", "C:\\x.txt",
                                              "a/..",       std::string("x") + FileStore::kTempSuffix};
    for (const std::string& name : refused) {
        Log::Clear();
        EXPECT_FALSE(store.WriteText(name, "x")) << name;
        EXPECT_EQ(store.ReadText(name), std::nullopt) << name;
        // One error from the write and one from the read, as the log is cleared for each name.
        EXPECT_EQ(Log::ErrorCount(), 2) << name;
    }
    EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path() / "outside.txt"));
    // Dots are refused as a whole ".." step of the path, not as part of a name.
    for (const char* name : {"..x.txt", "a/./b.txt", "x..y"}) EXPECT_TRUE(store.WriteText(name, "ok")) << name;
}

}  // namespace
