/*
 * Checks that AnimLibrary answers alike whether its files were preloaded or are parsed at the
 * first lookup. Tests restart the library with or without Preload, ask for controllers or rigs,
 * and compare what comes back and what is logged. Preloading runs on a worker, while the cache,
 * the folder and the log are static state. The order therefore matters: set the folder, clear the
 * cache, preload, then look up.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/AnimTestSupport.h"

namespace {

namespace fs = std::filesystem;

/// What a lookup gives and logs, so a preloaded library can be held against one that parses
/// each file when first asked.
struct Lookup {
    bool exists = false;
    bool found = false;
    size_t states = 0;
    std::vector<std::string> logged;
    // Compares member by member, so the logged lines must agree in number, text and order as well.
    bool operator==(const Lookup&) const = default;
};

std::vector<std::string> LoggedSinceClear() {
    std::vector<std::string> texts;
    for (const Log::Line& line : Log::Lines()) texts.push_back(line.text);
    return texts;
}

// Existence is asked before the controller is fetched, so the answer cannot come from that fetch.
Lookup LookUpController(const std::string& name) {
    Log::Clear();
    Lookup r;
    r.exists = AnimLibrary::ControllerExists(name);
    auto controller = AnimLibrary::Controller(name);
    r.found = controller != nullptr;
    r.states = controller ? controller->states.size() : 0;
    AnimLibrary::Controller(name);  // a second lookup logs nothing more
    r.logged = LoggedSinceClear();
    return r;
}

// Rigs have no existence query here, so exists stays false in both modes, and states holds the
// number of parts.
Lookup LookUpRig(const std::string& name) {
    Log::Clear();
    Lookup r;
    auto rig = AnimLibrary::Rig(name);
    r.found = rig != nullptr;
    r.states = rig ? rig->parts.size() : 0;
    AnimLibrary::Rig(name);
    r.logged = LoggedSinceClear();
    return r;
}

class AnimPreloadTest : public AnimTest {
protected:
    // The scratch path is empty unless the test made a folder, so the shared fixtures are not
    // touched.
    void TearDown() override {
        if (!m_scratch.empty()) fs::remove_all(m_scratch);
        AnimTest::TearDown();
    }
    // Clearing comes first so that nothing from an earlier round can answer the next lookup. The
    // chosen folder must outlast the clearing, since it is not set again.
    void Restart(bool preload) {
        AnimLibrary::ClearCache();
        if (preload) AnimLibrary::Preload();
    }
    /// A copy of the fixtures that the test may change, made the library's folder.
    fs::path ScratchFolder() {
        // The process id keeps test programs running at the same time out of each other's folder.
        m_scratch = fs::temp_directory_path() / ("anim-preload-" + std::to_string(::getpid()));
        // A folder left under the same id would make the copy fail, as it may not overwrite
        // existing files.
        fs::remove_all(m_scratch);
        fs::copy(std::string(KR_TEST_DIR) + "/platform/anim/fixtures", m_scratch, fs::copy_options::recursive);
        AnimLibrary::SetFolder(m_scratch.string());
        return m_scratch;
    }

private:
    fs::path m_scratch;
};

TEST_F(AnimPreloadTest, APreloadedFileLooksAndLogsAsOneParsedOnItsFirstLookup) {
    // Sound, damaged and absent files are all compared; nothing_here has no file.
    const std::vector<std::string> controllers = {"cat", "crate", "broken", "badkeys", "nothing_here"};
    const std::vector<std::string> rigs = {"cat", "statue", "nothing_here"};
    size_t linesOnDemand = 0;
    for (const std::string& name : controllers) {
        Restart(false);
        const Lookup onDemand = LookUpController(name);
        linesOnDemand += onDemand.logged.size();
        Restart(true);
        const Lookup preloaded = LookUpController(name);
        EXPECT_EQ(preloaded, onDemand) << name;
    }
    for (const std::string& name : rigs) {
        Restart(false);
        const Lookup onDemand = LookUpRig(name);
        Restart(true);
        const Lookup preloaded = LookUpRig(name);
        EXPECT_EQ(preloaded, onDemand) << "rig " << name;
    }
    EXPECT_GT(linesOnDemand, 0u);  // the broken files were compared by what they log too
}

TEST_F(AnimPreloadTest, ABrokenFileIsLoggedOnlyWhenItIsAskedFor) {
    Restart(true);
    Log::Clear();
    // Looking up a sound file must not bring up the fault of its neighbour; that line is due only
    // when broken itself is asked for.
    ASSERT_NE(AnimLibrary::Controller("cat"), nullptr);
    EXPECT_EQ(ErrorsWith({"broken.json"}), 0);
    EXPECT_EQ(AnimLibrary::Controller("broken"), nullptr);
    EXPECT_EQ(ErrorsWith({"broken.json"}), 1);
}

TEST_F(AnimPreloadTest, PreloadedFilesAreNotReadAgain) {
    const fs::path folder = ScratchFolder();
    Restart(true);
    ASSERT_NE(AnimLibrary::Controller("cat"), nullptr);  // waits for the worker
    // Removing files is sound only after the wait above: a worker still reading could find them
    // gone.
    fs::remove(folder / "crate.json");
    fs::remove(folder / "rigs" / "statue.json");
    EXPECT_TRUE(AnimLibrary::ControllerExists("crate"));
    EXPECT_NE(AnimLibrary::Controller("crate"), nullptr);
    EXPECT_NE(AnimLibrary::Rig("statue"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AnimPreloadTest, ClearingTheCacheDropsWhatWasPreloaded) {
    const fs::path folder = ScratchFolder();
    Restart(true);
    // The worker may still be busy at this point, so results that are on their way must be dropped
    // too.
    AnimLibrary::ClearCache();
    // With the file gone, only a leftover from the preload could still answer.
    fs::remove(folder / "crate.json");
    EXPECT_FALSE(AnimLibrary::ControllerExists("crate"));
    EXPECT_EQ(AnimLibrary::Controller("crate"), nullptr);
}

}  // namespace
