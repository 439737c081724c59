/*
 * Drives the win and loss sequences of a level frame by frame and checks what the player would be
 * shown. Each test announces a victory or a defeat on the controller, then runs the engine until a
 * menu counter in FakeScene moves. StoreBooster adds the offer of extra bubbles, whose store holds
 * a defeat open until it closes. The expectations read the controller's state, the manager's score
 * and the progress written to disk, all of which the sequences change over many frames.
 */
#include "gameplay/IBoosterManager.h"
#include "gameplay/IGameSceneController.h"
#include "gameplay/Kid.h"
#include "gameplay/PlayFixture.h"
#include "platform/anim/SkeletonAnimation.h"

namespace {

// Counts the menus the controller asks for and keeps the last pause setting, so a test can tell
// one call from several.
class FakeScene : public Behaviour<FakeScene, IGameSceneController> {
public:
    int winMenus = 0, loseMenus = 0, rateMenus = 0;
    bool pauseInteractable = true;
    void ShowWinMenu() override { ++winMenus; }
    void ShowLoseMenu() override { ++loseMenus; }
    // The count is raised before the comparison, so the answer is true from the first call on: the
    // controller hears that the rate menu did open.
    bool ShowRateMenu(int, int) override { return ++rateMenus > 0; }
    void SetPauseInteractable(bool b) override { pauseInteractable = b; }
};

/// A booster panel whose coin store is one object, opened by the offer of extra bubbles.
class StoreBooster : public Behaviour<StoreBooster, IBoosterManager> {
public:
    ObjectRef store;
    int offers = 0;
    void ShowAddExtraBubblePopup() override {
        ++offers;
        store->SetActive(true);
    }
    // Without a store object the panel reports a closed store, and nothing is dereferenced.
    bool IsCoinStoreActive() const override { return store && store->activeSelf(); }
};

class EndSequencesTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        scene = GameObject::Create("GameScene")->AddComponent<FakeScene>();
        c->gameSceneController = scene;
        StartAndPlay();
    }
    // Builds a kit with both looks in place, which its flight switches between. It stays where it
    // is until the test calls Move().
    Kid* FlyingKid() {
        GameObject* obj = GameObject::Create("kit");
        Kid* kid = obj->AddComponent<Kid>();
        for (int i = 0; i < 2; ++i) kid->Children[i] = GameObject::Create("look", &obj->transform())->AddComponent<SkeletonAnimation>();
        return kid;
    }
    FakeScene* scene = nullptr;
};

TEST_F(EndSequencesTest, VictoryWaitsForTheLastKitsFlightThenStoresTheResult) {
    // One kit is wanted and one is counted as freed, so only the kit's arrival is still missing.
    manager->targetPanda = 1;
    manager->result = 1;
    manager->CurrentScore = 2500;
    Kid* kid = FlyingKid();
    c->AnnounceVictory();
    EXPECT_TRUE(c->gameEnded);
    EXPECT_FALSE(scene->pauseInteractable);
    EXPECT_EQ(c->State(), GameplayController::WINNING);
    engine.RunFrames(300);
    EXPECT_NE(c->BigCatState, 5);  // still waiting for the kit
    EXPECT_FALSE(ProgressStore::Shared().HasKey("LevelStar-1"));
    kid->Move();
    // The kit's arrival sets isCompleted. Its pause and flight take at most 3.7 s, 222 frames,
    // well inside the limit of 400.
    ASSERT_TRUE(engine.RunUntil([this] { return manager->isCompleted; }, 400));
    ASSERT_TRUE(engine.RunUntil([this] { return scene->winMenus == 1; }, 60 * 20));
    EXPECT_EQ(c->BigCatState, 5);
    EXPECT_GE(manager->CurrentScore, 2500 + 500 * 10);  // the supply left rises for 500 each
    // A second store opened on the same directory sees only what was written, not values the
    // shared store still holds in memory.
    const ProgressStore fromDisk{FileStore(dir.path())};
    EXPECT_EQ(fromDisk.GetInt("LevelStar-1"), 3);
    EXPECT_EQ(fromDisk.GetInt("LevelHighScore-1"), manager->CurrentScore);
    EXPECT_TRUE(fromDisk.GetBool("LevelUnlocked-2"));
    engine.RunFrames(120);
    EXPECT_EQ(Settings::GetInt("coin", 0), 3);  // one coin per star
    c->AnnounceVictory();
    engine.RunFrames(60 * 15);
    EXPECT_EQ(scene->winMenus, 1);  // a second announcement runs nothing
}

TEST_F(EndSequencesTest, RatingMenuComesOnTheFifthWinWhileNotRated) {
    // Three wins are already counted: the first victory here makes four and opens the win menu,
    // the second is the fifth and opens the rate menu.
    GameplayController::WinStreak = 3;
    manager->CurrentScore = 10;
    c->AnnounceVictory();
    ASSERT_TRUE(engine.RunUntil([this] { return scene->winMenus + scene->rateMenus > 0; }, 60 * 20));
    EXPECT_EQ(scene->winMenus, 1);
    EXPECT_EQ(GameplayController::WinStreak, 4);
    // Back to NORMAL, or the second announcement would be ignored as a repeat of the first.
    c->SetState(GameplayController::NORMAL);
    c->AnnounceVictory();
    ASSERT_TRUE(engine.RunUntil([this] { return scene->rateMenus > 0; }, 60 * 20));
    EXPECT_EQ(GameplayController::WinStreak, 0);
    EXPECT_EQ(scene->winMenus, 1);  // the rate menu opens the win menu when it closes
    // The streak is static and outlives the fixture, so it is cleared for later tests even if the
    // expectation above failed.
    GameplayController::WinStreak = 0;
}

TEST_F(EndSequencesTest, DefeatWithBubblesStillQueuedGoesStraightToTheLoseMenu) {
    c->AnnounceDefeated();
    EXPECT_EQ(c->State(), GameplayController::LOSING);
    ASSERT_TRUE(engine.RunUntil([this] { return scene->loseMenus == 1; }, 60 * 10));
    EXPECT_TRUE(c->gameEnded);
    EXPECT_EQ(c->BigCatState, 4);
    EXPECT_FALSE(c->_loadedBubble);
}

TEST_F(EndSequencesTest, TheBoostersStoreOffersExtraBubblesAndPlayResumesWhenBought) {
    auto* store = GameObject::Create("store");
    // Closed at first, so that only the offer can open it.
    store->SetActive(false);
    auto* booster = GameObject::Create("booster")->AddComponent<StoreBooster>();
    booster->store = store;
    c->booster = booster;
    const struct {
        const char* what;
        int bought;  // extra bubbles bought while the store is open
    } cases[] = {{"ten bought", 10}, {"closed without buying", 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        booster->offers = scene->loseMenus = 0;
        c->gameEnded = false;  // each case is a defeat of its own, after the last one's menu
        // The case before may have bought bubbles, so the queue is emptied again for this defeat.
        KeepQueue(0);
        c->AnnounceDefeated();
        engine.RunFrames(130);
        ASSERT_EQ(booster->offers, 1);
        ASSERT_TRUE(store->activeSelf());
        engine.RunFrames(120);
        EXPECT_EQ(scene->loseMenus, 0) << "waits while the store is open";
        EXPECT_TRUE(c->gameEnded);
        // Bought before the store closes: the waiting sequence decides within the two frames after
        // closing whether play resumes or the level is lost.
        GameplayController::AddExtraShoot(t.bought);
        store->SetActive(false);
        engine.RunFrames(2);
        if (t.bought > 0) {
            EXPECT_FALSE(c->gameEnded);
            EXPECT_EQ(c->State(), GameplayController::NORMAL);
            EXPECT_EQ(c->BigCatState, 1);
            EXPECT_TRUE(scene->pauseInteractable);
            EXPECT_TRUE(engine.RunUntil([this] { return static_cast<bool>(c->_loadedBubble); }, 60));
        } else {
            EXPECT_TRUE(engine.RunUntil([this] { return scene->loseMenus == 1; }, 60 * 10));
            EXPECT_TRUE(c->gameEnded);
        }
    }
}

TEST_F(EndSequencesTest, WithoutABoosterPanelNoOfferIsMadeAndTheLevelIsLost) {
    KeepQueue(0);
    c->AnnounceDefeated();
    ASSERT_TRUE(engine.RunUntil([this] { return scene->loseMenus == 1; }, 60 * 10));
    EXPECT_TRUE(c->gameEnded);
    EXPECT_EQ(scene->loseMenus, 1) << "one lose menu, not one per frame of waiting";
}

TEST_F(EndSequencesTest, ChanceRemainsWhileAShotFliesABubbleIsLeftOrAPlusTwoIsDue) {
    EXPECT_TRUE(c->HasAnyChance());
    // Held by a Ref because its slot is cleared next, and the same bubble serves as the flying one
    // at the end.
    Ref<Bubble> loaded = c->_loadedBubble;
    PlayStateAccess::Loaded(c->supply) = nullptr;
    PlayStateAccess::Waiting(c->supply) = nullptr;
    EXPECT_FALSE(c->HasAnyChance());  // the queue is not consulted
    c->AddedShootBubble = 1;
    EXPECT_TRUE(c->HasAnyChance());
    // Taken back to zero so that the flying bubble alone must account for the last chance.
    c->AddedShootBubble = 0;
    c->_flyingBubbles.push_back(loaded);
    EXPECT_TRUE(c->HasAnyChance());
}

}  // namespace
