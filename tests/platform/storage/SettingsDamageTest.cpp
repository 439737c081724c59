/*
 * Checks that a damaged, unreadable or locked settings file costs the player as little as
 * possible: values that can still be read are kept, and the file is not written over without a
 * copy. Settings is static and loads its file on first use, so a test puts the file in place first
 * and then asks for a value. Reset drops what is in memory, so the next read shows what is really
 * on the disk.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/storage/TextFile.h"
#include "support/CaseName.h"
#include "support/DataFolderFiles.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"
#include "support/ScopedUnreadable.h"

namespace {

class SettingsDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Settings::Reset();
    }
    // Runs before the members are destroyed, so the folder and the variable are still there during
    // the reset.
    void TearDown() override { Settings::Reset(); }
    std::optional<std::string> FileText() const { return TextFile::Read(dir / Settings::kFileName); }

    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
};

// One kind of damage with the values expected after it; "what" also becomes the name of the test
// case.
struct DamagedSettings {
    const char* what;
    const char* text;
    int coin;   // what "coin" reads as
    int gems;   // what "gems" reads as (-1: the key is gone)
};

class SettingsDamageCases : public SettingsDamageTest, public ::testing::WithParamInterface<DamagedSettings> {};

TEST_P(SettingsDamageCases, EveryKeyThatStillReadsIsKeptAndTheFileIsBackedUpBeforeItIsReplaced) {
    const DamagedSettings& c = GetParam();
    dir.Write(Settings::kFileName, c.text);
    // The first read loads the file. The default of -1 tells a lost key from a stored number.
    EXPECT_EQ(Settings::GetInt("coin", -1), c.coin);
    EXPECT_EQ(Settings::GetInt("gems", -1), c.gems);
    EXPECT_GE(Log::Lines().size(), 1u) << "the damage is logged";
    for (const auto& line : Log::Lines()) EXPECT_LT(line.text.size(), 200u) << line.text;

    // A change is needed for the file to be replaced: 120 becomes 123.
    Settings::SetInt("coin", Settings::GetInt("coin", 0) + 3);  // a win's coins
    Settings::Save();
    const auto backups = FilesStartingWith(dir.path(), std::string(Settings::kFileName) + ".broken-");
    ASSERT_EQ(backups.size(), 1u) << "the damaged file is kept aside before it is written over";
    // The copy must hold the damaged text exactly, not the values rescued from it.
    EXPECT_EQ(TextFile::Read(dir / backups[0]), std::string(c.text));

    Settings::Reset();
    EXPECT_EQ(Settings::GetInt("coin", -1), c.coin + 3);
    // Read from the new file: a key that was kept is written along with the change, and one that
    // was lost stays lost.
    EXPECT_EQ(Settings::GetInt("gems", -1), c.gems);
}

// A value that cannot be held loses its own key and no other. 1e400 is beyond the largest double,
// about 1.8e308, yet "coin" after it still reads; 99999999999 fits a double but not a 32-bit int,
// which ends at 2147483647. Where the text is cut off, the entries before the cut remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDamageCases,
    ::testing::Values(DamagedSettings{"one trailing brace", "{\"coin\": 120, \"gems\": 4}}\n", 120, 4},
                      DamagedSettings{"cut mid-entry", "{\n  \"coin\": 120,\n  \"gems\": 4,\n  \"na", 120, 4},
                      DamagedSettings{"too large for a double", "{\"gems\": 1e400, \"coin\": 120}", 120, -1},
                      DamagedSettings{"too large for an int", "{\"coin\": 120, \"gems\": 99999999999}", 120, -1},
                      DamagedSettings{"a stray token", "{\"coin\": 120, oops, \"gems\": 4}", 120, 4},
                      DamagedSettings{"garbage in a string", "{\"coin\": 120, \"gems\": 4, \"x\": \"\\u12\"}", 120, 4}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(SettingsDamageTest, ANumberWrittenAsTextReadsAsThatNumber) {
    // "120" and " -7 " read as numbers, spaces around them ignored. "12a" is not a number as a
    // whole, so the default 5 comes back and not 12.
    dir.Write(Settings::kFileName, "{\"coin\": \"120\", \"name\": \"Kit\", \"neg\": \" -7 \", \"word\": \"12a\"}");
    EXPECT_EQ(Settings::GetInt("coin", 0), 120);
    EXPECT_EQ(Settings::GetInt("neg", 0), -7);
    EXPECT_EQ(Settings::GetInt("word", 5), 5);
    EXPECT_EQ(Settings::GetString("name", ""), "Kit");
    EXPECT_TRUE(Log::Contains("coin"));
    Settings::SetInt("coin", Settings::GetInt("coin", 0) + 3);
    Settings::Save();
    Settings::Reset();
    // 120 + 3: the sum was made from the converted number and survives the save.
    EXPECT_EQ(Settings::GetInt("coin", 0), 123);
}

TEST_F(SettingsDamageTest, AnUnreadableFileIsLeftUntouchedAndNothingIsSaved) {
    const std::string text = "{\"coin\": 120}";
    const std::string path = dir.Write(Settings::kFileName, text);
    {
        // The file cannot be read while this block lasts, so the change below is made without
        // knowing what the file holds. Saving it would wipe out the 120.
        ScopedUnreadable unreadable(path);
        Settings::SetInt("coin", 3);
        Settings::Save();
        Settings::FlushIfDirty();
    }
    // Checked after the block, since the test could not read the file inside it either.
    EXPECT_EQ(FileText(), text);
    // The trailing dot makes this match ".broken-" copies and other files named after the settings
    // file.
    EXPECT_TRUE(FilesStartingWith(dir.path(), std::string(Settings::kFileName) + ".").empty());
    EXPECT_EQ(Log::ErrorCount(), 1) << "one line, not one per save";
}

TEST_F(SettingsDamageTest, ADirectoryAtThePathIsAnErrorNotAnAbort) {
    std::filesystem::create_directory(dir / Settings::kFileName);
    // A directory gives no values, so the default comes back, and the later save must neither
    // replace it nor log a second error.
    EXPECT_EQ(Settings::GetInt("coin", 7), 7);
    Settings::SetInt("coin", 3);
    Settings::Save();
    EXPECT_TRUE(std::filesystem::is_directory(dir / Settings::kFileName));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(SettingsDamageTest, AFolderLockedByAnotherCopyIsNotWritten) {
    // A flock belongs to the opened file, not to the process, so a second open in this same
    // process conflicts with it just as another program would.
    const int other = ::open((dir / "KitRescue.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);  // as a second process would hold it
    dir.Write(Settings::kFileName, "{\"coin\": 120}");
    EXPECT_EQ(Settings::GetInt("coin", 0), 120) << "the values are still read";
    Settings::SetInt("coin", 3);
    Settings::Save();
    // The 3 stays in memory: without the lock the file keeps the other copy's 120.
    EXPECT_EQ(FileText(), "{\"coin\": 120}");
    EXPECT_TRUE(Log::Contains("in use"));
    ::close(other);
}

}  // namespace
