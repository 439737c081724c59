/*
 * Checks what the progress store does with a save file that is oddly spaced, damaged, unreadable,
 * replaced by a directory or locked. Each test works in its own temporary folder, where it
 * prepares the file or the obstacle, opens a store and then compares values, file bytes, backups
 * and log lines. Opening a second store shows what really reached the disk, not what the first one
 * holds in memory. The common rule is that the player's data outlives the trouble: readable
 * entries are kept, damaged text is copied before it is replaced, and a file that could not be
 * read is not written over.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "gameplay/ProgressStore.h"
#include "platform/core/Log.h"
#include "platform/storage/TextFile.h"
#include "support/CaseName.h"
#include "support/DataFolderFiles.h"
#include "support/ScopedTempDir.h"
#include "support/ScopedUnreadable.h"

namespace {

class ProgressDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    ProgressStore Open() const { return ProgressStore(FileStore(dir.path())); }
    // A failed read gives an empty optional, which equals no string, so a missing file fails a
    // comparison even with empty text.
    std::optional<std::string> FileText() const { return TextFile::Read(dir / ProgressStore::kFileName); }
    // Found by prefix, so the tests do not depend on what follows ".broken-" in the name.
    std::vector<std::string> Backups() const {
        return FilesStartingWith(dir.path(), std::string(ProgressStore::kFileName) + ".broken-");
    }

    ScopedTempDir dir;
};

// One spelling of the same three entries: a label for the test name and the raw file text.
struct SpacedText {
    const char* what;
    const char* text;
};

class ProgressSpacing : public ProgressDamageTest, public ::testing::WithParamInterface<SpacedText> {};

// Reads the text, changes one value to force a rewrite, then reads the rewritten file. A line end
// taken as part of the last type name would make that entry unknown and lose it at the rewrite.
TEST_P(ProgressSpacing, WhitespaceAndLineEndsAroundEntriesLoseNothing) {
    dir.Write(ProgressStore::kFileName, GetParam().text);
    {
        ProgressStore store = Open();
        EXPECT_EQ(store.GetInt("LevelStar-1"), 3);
        EXPECT_EQ(store.GetString("name"), "Kit");
        EXPECT_TRUE(store.GetBool("LevelUnlocked-2"));
        // The message is evaluated only when the check fails, and then there is at least one line,
        // so the index is valid.
        EXPECT_EQ(Log::Lines().size(), 0u) << Log::Lines()[0].text;
        store.SetInt("LevelStar-2", 1);
        ASSERT_TRUE(store.Flush());
    }
    const ProgressStore again = Open();
    EXPECT_EQ(again.GetInt("LevelStar-1"), 3);
    EXPECT_EQ(again.GetString("name"), "Kit");
    EXPECT_TRUE(again.GetBool("LevelUnlocked-2")) << "the last entry survives the next write";
    EXPECT_EQ(again.GetInt("LevelStar-2"), 1);
}

// The third case also ends in a separator followed by blank lines, which must not count as a
// broken fourth entry. CaseName turns the labels into test names, since gtest does not accept
// their spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressSpacing,
    ::testing::Values(
        SpacedText{"trailing newline",
                   "LevelStar-1 : 3 : System.Int32 ; name : Kit : System.String ; LevelUnlocked-2 : True : System.Boolean\n"},
        SpacedText{"windows line ends", "LevelStar-1 : 3 : System.Int32 ;\r\nname : Kit : System.String ;\r\n"
                                        "LevelUnlocked-2 : True : System.Boolean\r\n"},
        SpacedText{"one entry a line, indented", "  LevelStar-1 : 3 : System.Int32\n ; name : Kit : System.String\n"
                                                 "\t; LevelUnlocked-2 : True : System.Boolean ;\n\n"},
        SpacedText{"leading blank line", "\nLevelStar-1 : 3 : System.Int32 ; name : Kit : System.String ; "
                                         "LevelUnlocked-2 : True : System.Boolean"}),
    [](const auto& info) { return CaseName(info.param.what); });

// Keys by index: appended, since g++ 12 at -O3 warns (-Wrestrict) on a literal + a temporary.
std::string Numbered(const char* prefix, size_t i) {
    std::string key(prefix);
    key += std::to_string(i);
    return key;
}

// The counterpart of the spacing test: whitespace around entries is dropped, but whitespace inside
// a key or value has to come back. Each text serves both as a value and as the start of a key, so
// "trail " is the value of v1 and also begins the key "trail 1".
TEST_F(ProgressDamageTest, WhitespaceAtTheEndsOfKeysAndValuesIsContentAndSurvives) {
    const std::vector<std::string> texts = {" lead", "trail ", "\n", "line\n", "\r\n\t", "  ", "a\\", "\\ "};
    {
        ProgressStore store = Open();
        for (size_t i = 0; i < texts.size(); ++i) {
            store.SetString(Numbered("v", i), texts[i]);
            store.SetInt(Numbered(texts[i].c_str(), i), static_cast<int>(i));
        }
        ASSERT_TRUE(store.Flush());
    }
    const ProgressStore again = Open();
    for (size_t i = 0; i < texts.size(); ++i) {
        // The defaults "?" and -1 differ from all expected values, so a lost key cannot pass as a
        // match.
        EXPECT_EQ(again.GetString(Numbered("v", i), "?"), texts[i]) << i;
        EXPECT_EQ(again.GetInt(Numbered(texts[i].c_str(), i), -1), static_cast<int>(i)) << i;
    }
    EXPECT_EQ(Log::Lines().size(), 0u);
}

TEST_F(ProgressDamageTest, ADamagedFileIsBackedUpBeforeTheFirstWriteAndItsGoodEntriesKept) {
    // One whole entry and two damaged ones: the second has its type name cut to "Sys", the third
    // breaks off inside its value and has no type.
    const std::string text = "LevelStar-1 : 3 : System.Int32 ; LevelStar-2 : 2 : Sys ; LevelUnlocked-3 : Tr";
    dir.Write(ProgressStore::kFileName, text);
    ProgressStore store = Open();
    EXPECT_EQ(store.GetInt("LevelStar-1"), 3);
    EXPECT_TRUE(Backups().empty()) << "nothing is written while the player only reads";
    store.SetInt("LevelStar-4", 1);
    ASSERT_TRUE(store.Flush());
    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_EQ(TextFile::Read(dir / Backups()[0]), text);
    // This store is opened while the first is still alive, so it shows that the good entry is in
    // the file itself.
    EXPECT_EQ(Open().GetInt("LevelStar-1"), 3);
    store.SetInt("LevelStar-5", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Backups().size(), 1u) << "one backup of the damaged text, not one per write";
}

// The file becomes readable again at the end of the block, which lets the test compare its bytes.
// Two refused flushes leave a single error in the log, so the failure is not reported again on
// each attempt.
TEST_F(ProgressDamageTest, AnUnreadableFileIsLeftByteIdentical) {
    const std::string text = "LevelStar-10 : 3 : System.Int32 ; LevelUnlocked-11 : True : System.Boolean";
    const std::string path = dir.Write(ProgressStore::kFileName, text);
    {
        ScopedUnreadable unreadable(path);
        ProgressStore store = Open();
        store.SetInt("LevelStar-1", 1);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(FileText(), text);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains(path));
}

// Something exists at the path but cannot be read as a file. The store must not take it for a
// missing file and put a new one in its place.
TEST_F(ProgressDamageTest, ADirectoryAtThePathIsAnErrorNotAnAbort) {
    std::filesystem::create_directory(dir / ProgressStore::kFileName);
    ProgressStore store = Open();
    store.SetInt("LevelStar-1", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(dir / ProgressStore::kFileName));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(ProgressDamageTest, AFolderLockedByAnotherCopyIsNotWritten) {
    // flock belongs to the open file description, so a second descriptor conflicts even within one
    // process and the test can play the other copy itself. LOCK_NB makes a failed lock return at
    // once instead of blocking.
    const int other = ::open((dir / "KitRescue.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ProgressStore store = Open();
    store.SetInt("LevelStar-1", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(dir / ProgressStore::kFileName));
    EXPECT_TRUE(Log::Contains("in use"));
    ::close(other);
    EXPECT_FALSE(store.Flush()) << "a copy that started without the folder stays without saving";
}

TEST_F(ProgressDamageTest, LogLinesQuoteOnlyAShortPrefixOfAValue) {
    const std::string huge(100000, 'x');
    // Puts the oversized text in three places: as a value that is no number, as an entry without
    // separators and as a type name. Each gives one log line, which must stay under 200 characters
    // although the text has 100000.
    dir.Write(ProgressStore::kFileName, "k : " + huge + " : System.Int32 ; " + huge + " ; k2 : 1 : " + huge);
    const ProgressStore store = Open();
    EXPECT_EQ(Log::Lines().size(), 3u);
    for (const auto& line : Log::Lines()) EXPECT_LT(line.text.size(), 200u) << line.text.substr(0, 300);
}

}  // namespace
