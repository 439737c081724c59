/*
 * Checks the progress store's file format, its defaults, the moments at which it writes, and the
 * level results saved through it. A test sets values and flushes, then compares the exact file
 * text or reads the values back through a second store on the same folder. An entry is key, value
 * and type name joined by " : ", entries are joined by " ; ", and a backslash escapes separators
 * and backslashes inside a key or value. A change marks the store dirty until a flush succeeds, so
 * a failed write can be tried again. The level tests reuse this fixture and run RecordVictory
 * against stored stars and scores.
 */
#include <gtest/gtest.h>

#include "gameplay/LevelProgress.h"
#include "gameplay/ProgressStore.h"
#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "support/ScopedTempDir.h"

#include <fstream>
#include <sstream>

namespace {

class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    ProgressStore Open() const { return ProgressStore(FileStore(dir.path())); }
    // A missing file also gives an empty string here, so tests that ask whether the file exists
    // open a stream and check good() instead.
    std::string FileText() const {
        std::ifstream in(dir / ProgressStore::kFileName);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    ScopedTempDir dir;
};

// The values are picked for their edges: 9000000000 does not fit in 32 bits, 0.25 is exact in
// binary so plain equality works, and the string has separators, a backslash and outer spaces.
TEST_F(ProgressStoreTest, EveryTypeAndAwkwardKeysSurviveAWriteAndARead) {
    {
        ProgressStore store = Open();
        store.SetInt("LevelStar-12", 3);
        store.SetBool("LevelUnlocked-13", true);
        store.SetString("odd;key:with\\all", " value ; with : colons\\ ");
        store.SetString("empty", "");
        store.SetFloat("volume", 0.25f);
        store.SetLong("big", 9000000000LL);
        ASSERT_TRUE(store.Flush());
    }
    const ProgressStore again = Open();
    EXPECT_EQ(again.GetInt("LevelStar-12"), 3);
    EXPECT_TRUE(again.GetBool("LevelUnlocked-13"));
    EXPECT_EQ(again.GetString("odd;key:with\\all"), " value ; with : colons\\ ");
    EXPECT_TRUE(again.HasKey("empty"));
    // The default "x" tells a stored empty string from a missing key.
    EXPECT_EQ(again.GetString("empty", "x"), "");
    EXPECT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_EQ(again.GetLong("big"), 9000000000LL);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ProgressStoreTest, FileTextIsEntriesOfKeyValueAndTypeName) {
    ProgressStore store = Open();
    store.SetInt("a:b", 7);
    store.SetBool("c", false);
    store.Flush();
    // The colon in the key is escaped with one backslash in the file, which the C++ literal has to
    // double. No separator follows the last entry.
    EXPECT_EQ(FileText(), "a\\:b : 7 : System.Int32 ; c : False : System.Boolean");
}

// A value is returned only under the type it was stored with: the string "3" is not converted to a
// number, so GetInt gives the default 0.
TEST_F(ProgressStoreTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    ProgressStore store = Open();
    store.SetString("LevelStar-1", "3");
    EXPECT_EQ(store.GetInt("LevelStar-1", 0), 0);
    EXPECT_EQ(store.GetInt("LevelStar-2", 5), 5);
    EXPECT_TRUE(store.GetBool("AudioEnable", true));
}

TEST_F(ProgressStoreTest, BadEntriesAreSkippedOrRefusedWithALogLine) {
    // The bad entries are one without a value, one with an unknown type and one whose number does
    // not parse. A good entry stands on either side of them, so loading has to go on after each.
    dir.Write(ProgressStore::kFileName,
              "good : 4 : System.Int32 ; two parts : System.Int32 ; weird : 1 : System.Decimal ; "
              "notanumber : x1 : System.Int32 ; flag : True : System.Boolean");
    const ProgressStore store = Open();
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_TRUE(store.GetBool("flag"));
    EXPECT_FALSE(store.HasKey("weird"));
    EXPECT_FALSE(store.HasKey("notanumber"));
    EXPECT_TRUE(Log::Contains("skipped an entry"));
    EXPECT_TRUE(Log::Contains("System.Decimal"));
    // Three entries are bad but only two errors are counted, so not every bad entry is logged at
    // error level.
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(ProgressStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    ProgressStore store = Open();
    store.SetInt("LevelHighScore-1", 100);
    ASSERT_TRUE(store.Flush());
    // Replaces the file behind the store's back. The store does not notice, and if the next flush
    // wrote anything this marker text would be gone.
    dir.Write(ProgressStore::kFileName, "untouched : 1 : System.Int32");
    store.SetInt("LevelHighScore-1", 100);  // the same value is no change
    EXPECT_FALSE(store.dirty());
    store.Flush();
    EXPECT_EQ(FileText(), "untouched : 1 : System.Int32");
}

TEST_F(ProgressStoreTest, FailedWriteIsLoggedWithThePathAndStaysPending) {
    // A plain file where the folder should be makes the write fail.
    const std::string blocker = dir.Write("blocker", "a file, not a folder");
    ProgressStore store{FileStore(blocker)};
    store.SetBool("Rated", true);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(Log::Contains(blocker));
}

TEST_F(ProgressStoreTest, AMissingFileIsAnEmptyStoreThatTheFirstFlushCreates) {
    ProgressStore store = Open();
    EXPECT_FALSE(store.HasKey("LevelUnlocked-2"));
    EXPECT_FALSE(store.GetBool("LevelUnlocked-2"));
    EXPECT_TRUE(store.GetBool("MusicEnable", true));
    EXPECT_EQ(Log::ErrorCount(), 0);
    // An ifstream does not create a file, so good() works as an existence check.
    EXPECT_FALSE(std::ifstream(dir / ProgressStore::kFileName).good()) << "reading writes nothing";
    EXPECT_TRUE(store.Flush()) << "nothing to write is no failure";
    EXPECT_FALSE(std::ifstream(dir / ProgressStore::kFileName).good());
    store.SetBool("LevelUnlocked-2", true);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FileText(), "LevelUnlocked-2 : True : System.Boolean");
}

TEST_F(ProgressStoreTest, AWriteCutShortLeavesTheOldFileWholeAndIsLoggedWithItsPath) {
    const std::string old = "LevelStar-1 : 2 : System.Int32";
    dir.Write(ProgressStore::kFileName, old);
    ProgressStore store = Open();
    store.SetInt("LevelStar-1", 3);
    FileStore::SetCrashAfterTempWriteForTest(true);  // the new text is written, never put in place
    // The result is kept in a variable so that the static switch is off again before any check
    // runs and cannot affect a later write.
    const bool flushed = store.Flush();
    FileStore::SetCrashAfterTempWriteForTest(false);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(FileText(), old);
    EXPECT_TRUE(Log::Contains(dir / ProgressStore::kFileName));
    EXPECT_TRUE(store.dirty()) << "still to be written";
    // No value is set again: the flush has something to write only because the failed one left the
    // store dirty.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Open().GetInt("LevelStar-1"), 3);
}

TEST_F(ProgressStoreTest, EscapedSeparatorsAndBackslashesReadBackFromAWrittenFile) {
    struct Case {
        const char* key;
        const char* value;
        const char* fileText;
    };
    // In the last row the key's backslash becomes two, then the semicolon and the colon each get
    // one in front. The third row ends its value in a backslash, which must be doubled or it would
    // escape what follows it.
    const Case cases[] = {
        {"a;b", "x", "a\\;b : x : System.String"},
        {"c:d", "y:z", "c\\:d : y\\:z : System.String"},
        {"back\\slash", "end\\", "back\\\\slash : end\\\\ : System.String"},
        {"mixed\\;:", ";;", "mixed\\\\\\;\\: : \\;\\; : System.String"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the file holds that case's entry alone and can be
        // compared as a whole.
        ScopedTempDir folder;
        {
            ProgressStore store{FileStore(folder.path())};
            store.SetString(c.key, c.value);
            ASSERT_TRUE(store.Flush());
        }
        std::ifstream in(folder / ProgressStore::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), c.fileText) << c.key;
        const ProgressStore again{FileStore(folder.path())};
        EXPECT_EQ(again.GetString(c.key, "missing"), c.value) << c.key;
    }
}

// Stars stored before the win, stars earned by it, and what should be stored afterwards.
// expectUnlocked is the level that opens, or -1 when there is none.
struct VictoryCase {
    const char* what;
    int level;
    int storedStars;
    int newStars;
    int expectStars;
    int expectUnlocked;
};

class LevelProgressTest : public ProgressStoreTest, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(LevelProgressTest, VictoryKeepsTheBetterStarsAndUnlocksTheNextLevel) {
    const VictoryCase& c = GetParam();
    ProgressStore store = Open();
    // Written through the key helpers but read back below under spelled-out names, so the key
    // format is checked too.
    store.SetInt(LevelProgress::StarKey(c.level), c.storedStars);
    store.SetInt(LevelProgress::HighScoreKey(c.level), 99999);
    // There is no Flush here: the second store sees the results because RecordVictory has already
    // written them.
    EXPECT_EQ(LevelProgress::RecordVictory(store, c.level, 1234, c.newStars), c.expectUnlocked);
    const ProgressStore again = Open();
    EXPECT_EQ(again.GetInt("LevelStar-" + std::to_string(c.level)), c.expectStars);
    EXPECT_EQ(again.GetInt("LevelHighScore-" + std::to_string(c.level)), 1234);  // always rewritten
    EXPECT_EQ(again.GetBool("LevelUnlocked-" + std::to_string(c.level + 1)), c.expectUnlocked != -1);
}

// Stored stars count only within 0 to 3: an edited 1000 ends as 3 and an edited -5 loses to the 2
// just earned. Level 300 is the last, so nothing opens and no key for level 301 is set.
INSTANTIATE_TEST_SUITE_P(Cases, LevelProgressTest,
                         ::testing::Values(VictoryCase{"first win", 7, 0, 2, 2, 8},
                                           VictoryCase{"worse replay", 7, 3, 1, 3, 8},
                                           VictoryCase{"better replay", 299, 1, 3, 3, 300},
                                           VictoryCase{"last level", 300, 0, 3, 3, -1},
                                           VictoryCase{"edited to too many stars", 7, 1000, 2, 3, 8},
                                           VictoryCase{"edited to negative stars", 7, -5, 2, 2, 8}));

// Each target counts from its exact value, as 1999 gives one star and 2000 gives two. A score
// below the first target still earns one star, so 999 and 1000 rate the same.
TEST(LevelProgressStars, ThresholdsGiveOneToThreeStars) {
    const int targets[3] = {1000, 2000, 4000};
    const int cases[][2] = {{0, 1}, {999, 1}, {1000, 1}, {1999, 1}, {2000, 2}, {3999, 2}, {4000, 3}, {90000, 3}};
    for (const auto& c : cases) EXPECT_EQ(LevelProgress::StarsForScore(c[0], targets), c[1]) << c[0];
}

}  // namespace
