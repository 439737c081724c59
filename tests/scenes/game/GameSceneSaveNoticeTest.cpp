/*
 * Checks the banner that tells the player when a run cannot save. The tests prepare the save
 * folder first, with an unreadable file or a lock held elsewhere, because the scene meets these
 * conditions while it loads. They then read the banner's visibility and its reason, and one test
 * plays on to a win to see that the old progress stays untouched.
 */
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "gameplay/GameManager.h"
#include "level/FixtureSource.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SaveNotice.h"
#include "platform/storage/TextFile.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameScenePlayFixture.h"
#include "scenes/game/SaveNoticeToast.h"
#include "support/ScopedUnreadable.h"

namespace {

class GameSceneSaveNoticeTest : public GameScenePlayFixture {
protected:
    // Looked up by name on each call. Null when the object or its component is missing, which
    // Shown() reports as no notice.
    SaveNoticeToast* Toast() const {
        GameObject* obj = GameObject::Find("SaveNotice");
        return obj ? obj->GetComponent<SaveNoticeToast>() : nullptr;
    }
    bool Shown() const {
        const SaveNoticeToast* toast = Toast();
        return toast && toast->panel && toast->panel->activeInHierarchy();
    }
    // The "?" stands for a missing banner or label, so a comparison fails with a readable value
    // instead of a crash.
    std::string Reason() const { return Toast() && Toast()->reason ? Toast()->reason->text : "?"; }
};

TEST_F(GameSceneSaveNoticeTest, AWinOverAnUnreadableProgressFileLeavesItByteIdenticalAndSaysSo) {
    // Level 1 is stored with one star and a score of 17, so a better win has something to
    // overwrite.
    const std::string progress = "LevelStar-1 : 1 : System.Int32 ; LevelHighScore-1 : 17 : System.Int32 ; "
                                 "LevelUnlocked-2 : True : System.Boolean ; LevelUnlocked-11 : True : System.Boolean";
    const std::string path = dir.Write(ProgressStore::kFileName, progress);
    UseLevel(1, FixtureSource::Fixture("TinyWin.json"));
    {
        // The inner block ends this before the file is compared, since the test has to read it
        // again itself.
        ScopedUnreadable unreadable(path);
        Load(540, 960);
        EXPECT_TRUE(Shown()) << "the player is told at the start";
        EXPECT_EQ(Reason(), SaveNotice::kUnreadable);
        // The banner's full time at 60 frames a second, with 10 frames to spare.
        engine.RunFrames(static_cast<int>(SaveNoticeToast::kShowSeconds * 60) + 10);
        EXPECT_FALSE(Shown()) << "the banner gives the field back after a while";

        ThrowAt(KitBubble()->transform()->position());
        ASSERT_TRUE(PlayUntilShown(GameSceneController::instance->WinMenu, 40)) << "no win";
        EXPECT_TRUE(Shown()) << "and again when the win is not saved";
        render->Render();
        Keep("save_notice_after_win_540x960");
    }
    EXPECT_EQ(TextFile::Read(path), progress);
    // The win did beat the stored 17, so the file stayed the same although there was a better
    // score to save.
    EXPECT_GT(GameManager::currentInstance->CurrentScore, 17);
    int lines = 0;
    // Counts the log lines that name the file, over both the load and the win.
    for (const auto& line : Log::Lines()) lines += line.text.find(path) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1) << "one log line for the file, not one per save";
}

struct NoticeCase {
    const char* what;
    const char* unreadableFile;  // nullptr: none
    bool folderInUse;
    const char* reason;          // nullptr: no notice
};

class GameSceneSaveNoticeCases : public GameSceneSaveNoticeTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(GameSceneSaveNoticeCases, TheNoticeShowsExactlyWhenTheRunCannotSave) {
    // Hides the fixture's own c inside this test.
    const NoticeCase& c = GetParam();
    dir.Write(ProgressStore::kFileName, "LevelStar-1 : 1 : System.Int32");
    dir.Write(Settings::kFileName, "{\"coin\": 120}");
    // Stays empty unless the case names a file. Once filled, it lasts until the test ends and so
    // covers the whole load.
    std::optional<ScopedUnreadable> unreadable;
    if (c.unreadableFile) unreadable.emplace(dir / c.unreadableFile);
    int other = -1;
    if (c.folderInUse) {
        // flock treats separate opens of a file as rivals even within one process, so the scene
        // loaded below finds the folder taken.
        other = ::open((dir / FolderLock::kFileName).c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    }
    Load(540, 960);
    // Checks both directions: a notice when there is a reason, and none when all is fine.
    EXPECT_EQ(Shown(), c.reason != nullptr);
    if (c.reason) {
        EXPECT_EQ(Reason(), c.reason);
    }
    // Closing the descriptor also releases the lock.
    if (other >= 0) ::close(other);
}

// Either unreadable file gives the same reason. A folder in use gives its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSceneSaveNoticeCases,
    ::testing::Values(NoticeCase{"AllFine", nullptr, false, nullptr},
                      NoticeCase{"UnreadableProgress", ProgressStore::kFileName, false, SaveNotice::kUnreadable},
                      NoticeCase{"UnreadableSettings", Settings::kFileName, false, SaveNotice::kUnreadable},
                      NoticeCase{"FolderInUse", nullptr, true, SaveNotice::kInUse}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
