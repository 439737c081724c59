/*
 * Records a run of scores through EndlessProgress in a temporary directory, then opens the
 * directory again to show that the best one was saved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gameplay/EndlessProgress.h"
#include "gameplay/ProgressStore.h"
#include "platform/core/Log.h"
#include "support/ScopedTempDir.h"

namespace {

TEST(EndlessProgressTest, TheBestScoreOnlyRisesAndOutlivesARestart) {
    Log::SetEcho(false);
    ScopedTempDir dir;
    struct Play {
        int score;
        int bestAfter;
    };
    // A lower score keeps the best, as 800 leaves 1200 standing, and an equal one changes nothing.
    const Play plays[] = {{0, 0}, {1200, 1200}, {800, 1200}, {5000, 5000}, {4999, 5000}, {5000, 5000}};
    {
        // The store lives in this inner block, so it is gone before the file is read back.
        ProgressStore store{FileStore(dir.path())};
        EXPECT_EQ(EndlessProgress::Best(store), 0) << "no play yet";
        for (const Play& p : plays) {
            EXPECT_EQ(EndlessProgress::RecordScore(store, p.score), p.bestAfter) << "score " << p.score;
            EXPECT_EQ(EndlessProgress::Best(store), p.bestAfter);
            EXPECT_FALSE(store.dirty()) << "a better score is written at once";
        }
    }
    // A new run reads the file again.
    const ProgressStore again{FileStore(dir.path())};
    EXPECT_EQ(EndlessProgress::Best(again), 5000);
    // The raw text is searched as well, which ties the key to the file itself.
    std::ifstream in(dir.path() + "/" + ProgressStore::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(EndlessProgress::kBestKey), std::string::npos);
}

}  // namespace
