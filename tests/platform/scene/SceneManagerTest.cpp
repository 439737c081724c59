#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace {

/// Two scenes, "A" and "B", each leaving one object named after it; B's loads run work ahead
/// that waits until the test lets it finish.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        for (const char* name : {"A", "B"})
            engine.scenes().Register(name, name[0] == 'A' ? 0 : 1, [this, name] {
                order.push_back(std::string("build ") + name);
                GameObject::Create(name);
            });
        engine.scenes().LoadScene("A");
    }
    // A failed check must not leave the worker waiting: the engine's end would wait for it.
    void TearDown() override {
        StopWatchdog();
        Release();
    }
    void Release() {
        std::call_once(releaseOnce, [this] { release.set_value(); });
    }
    /// Lets the worker go after a while, should the main thread wait for it: the test then
    /// fails on what that wait did instead of hanging.
    void StartWatchdog() {
        watchdog = std::thread([this, stop = stopWatch.get_future()] {
            stop.wait_for(std::chrono::seconds(3));
            Release();
        });
    }
    void StopWatchdog() {
        if (!watchdog.joinable()) return;
        stopWatch.set_value();
        watchdog.join();
    }

    void GiveBWork() {
        engine.scenes().SetPreparer("B", [this]() -> SceneManager::Work {
            std::shared_future<void> go = release.get_future().share();
            return [this, go]() -> SceneManager::Commit {
                go.wait();
                bWorkEnded = true;
                Log::Info("worker read the file");
                return [this] { order.push_back("commit"); };
            };
        });
    }

    Engine engine;
    std::promise<void> release;
    std::once_flag releaseOnce;
    std::promise<void> stopWatch;
    std::thread watchdog;
    std::atomic<bool> bWorkEnded{false};
    std::vector<std::string> order;
};

TEST_F(SceneManagerTest, ABackgroundLoadWaitsForItsWorkAndAppliesItBeforeTheBuilder) {
    GiveBWork();
    std::shared_ptr<AsyncOperation> op = engine.scenes().LoadSceneAsync("B");
    engine.RunFrames(5);  // the work has not been let through: the old scene stays
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_FALSE(Log::Contains("worker read the file"));
    Release();
    // The worker needs real time to finish, which headless frames do not take.
    for (int tries = 0; tries < 2000 && !op->isDone; ++tries) {
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(engine.scenes().activeSceneName(), "B");
    const std::vector<std::string> expected{"build A", "commit", "build B"};
    EXPECT_EQ(order, expected);
    // The worker's line reaches the main thread's log when its result is applied.
    EXPECT_TRUE(Log::Contains("worker read the file"));
}

TEST_F(SceneManagerTest, APlainLoadDoesTheWorkAtOnceBeforeTheBuilder) {
    GiveBWork();
    Release();
    engine.scenes().LoadScene("B");  // between frames: at once
    const std::vector<std::string> expected{"build A", "commit", "build B"};
    EXPECT_EQ(order, expected);
}

TEST_F(SceneManagerTest, TheLastOfTwoBackgroundRequestsInAFrameIsLoaded) {
    std::shared_ptr<AsyncOperation> first, second;
    engine.scenes().SetPreparer("A", [] { return SceneManager::Work{}; });
    first = engine.scenes().LoadSceneAsync("B");
    second = engine.scenes().LoadSceneAsync("A");
    engine.RunFrames(3);
    EXPECT_TRUE(second->isDone);
    EXPECT_FALSE(first->isDone);
    const std::vector<std::string> expected{"build A", "build A"};
    EXPECT_EQ(order, expected);
}

TEST_F(SceneManagerTest, TheLastRequestWinsWhileItsWorkStillRunsAndAnOlderReadyOneIsDropped) {
    GiveBWork();
    StartWatchdog();
    const std::shared_ptr<AsyncOperation> first = engine.scenes().LoadSceneAsync("A");
    const std::shared_ptr<AsyncOperation> second = engine.scenes().LoadSceneAsync("B");
    engine.RunFrames(5);
    EXPECT_FALSE(first->isDone);
    EXPECT_FALSE(second->isDone);
    EXPECT_EQ(order, std::vector<std::string>{"build A"}) << "the older request was loaded";
    Release();
    for (int tries = 0; tries < 2000 && !second->isDone; ++tries) {
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(second->isDone);
    EXPECT_FALSE(first->isDone);
    const std::vector<std::string> expected{"build A", "commit", "build B"};
    EXPECT_EQ(order, expected);
}

TEST_F(SceneManagerTest, AnOlderRequestWhoseWorkRunsIsDroppedWithoutHoldingTheFrame) {
    GiveBWork();
    StartWatchdog();
    const std::shared_ptr<AsyncOperation> first = engine.scenes().LoadSceneAsync("B");
    const std::shared_ptr<AsyncOperation> second = engine.scenes().LoadSceneAsync("A");
    engine.RunFrames(3);
    const bool workerEndedFirst = bWorkEnded;
    StopWatchdog();
    EXPECT_FALSE(workerEndedFirst) << "the frame waited for the dropped worker";
    EXPECT_TRUE(second->isDone);
    EXPECT_FALSE(first->isDone);
    const std::vector<std::string> expected{"build A", "build A"};
    EXPECT_EQ(order, expected);
}

// Every load of every scene brings its assets in first, then the scene's own work, then builds.
TEST_F(SceneManagerTest, TheAssetWorkOfEveryLoadRunsBeforeTheScenesOwnAndThenTheBuilder) {
    std::vector<std::string> asked;
    engine.scenes().SetAssetWork([&](const std::string& scene, bool ahead) -> SceneManager::Work {
        asked.push_back(scene + (ahead ? " ahead" : " now"));
        return [this, scene]() -> SceneManager::Commit { return [this, scene] { order.push_back("pages " + scene); }; };
    });
    GiveBWork();
    Release();
    engine.scenes().LoadScene("B");
    engine.scenes().LoadScene("A");
    const std::vector<std::string> expected{"build A", "pages B", "commit", "build B", "pages A", "build A"};
    EXPECT_EQ(order, expected);
    std::shared_ptr<AsyncOperation> op = engine.scenes().LoadSceneAsync("A");
    for (int tries = 0; tries < 2000 && !op->isDone; ++tries) {
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(asked, (std::vector<std::string>{"B now", "A now", "A ahead"}));
}

TEST_F(SceneManagerTest, APreloadStartsTheAssetWorkOfAKnownSceneOnlyAndLoadsNothing) {
    std::vector<std::string> asked;
    engine.scenes().SetAssetWork([&](const std::string& scene, bool ahead) -> SceneManager::Work {
        if (ahead) asked.push_back(scene);
        return {};
    });
    engine.scenes().Preload("B");
    engine.scenes().Preload("NoSuchScene");
    EXPECT_EQ(asked, (std::vector<std::string>{"B"}));
    EXPECT_EQ(engine.scenes().activeSceneName(), "A");
    EXPECT_EQ(order, (std::vector<std::string>{"build A"}));
}

// Frames stepped faster than real time see a load switch in the first frame it could.
TEST_F(SceneManagerTest, ALoadToldToWaitForItsWorkSwitchesInItsFirstFrame) {
    engine.scenes().SetWaitForWork(true);
    engine.scenes().SetPreparer("B", []() -> SceneManager::Work {
        return []() -> SceneManager::Commit {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return {};
        };
    });
    std::shared_ptr<AsyncOperation> op = engine.scenes().LoadSceneAsync("B");
    engine.RunFrames(2);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.scenes().activeSceneName(), "B");
}

}  // namespace
