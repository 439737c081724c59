#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "board/IBubbleBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/Kid.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/ScoreRules.h"
#include "level/FixtureSource.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/game/GameScenePlayFixture.h"

namespace {

using GameScenePlayTest = GameScenePlayFixture;

TEST_F(GameScenePlayTest, FreeingTheKitWinsAndStoresTheStarsAndTheUnlock) {
    UseLevel(1, FixtureSource::Fixture("TinyWin.json"));
    Load(540, 1170);
    GameSceneController* scene = GameSceneController::instance;
    const Bubble* loaded = c->_loadedBubble.get();
    const Bubble* waiting = c->_waitingBubble.get();
    ASSERT_TRUE(loaded && waiting);
    Tap(Screen(c->WaitingPosition->transform().position()));
    engine.RunFrames(30);
    EXPECT_EQ(c->_loadedBubble.get(), waiting) << "a tap on the launcher swaps";
    EXPECT_EQ(c->_waitingBubble.get(), loaded);

    const Bubble* kit = KitBubble();
    ASSERT_NE(kit, nullptr);
    ThrowAt(kit->transform()->position());
    const GameManager* gm = GameManager::currentInstance;
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(engine.RunUntil([gm] { return gm->isCompleted; }, 10 * 60)) << "the freed kit never arrived";
    engine.RunFrames(20);
    render->Render();
    Keep("play_kit_freed_540x1170");
    ASSERT_TRUE(PlayUntilShown(scene->WinMenu, 30)) << "no win menu after freeing the only kit";
    engine.RunFrames(90);  // the stars light one by one and the coins count up
    EXPECT_TRUE(scene->PopupBackground->activeSelf());
    EXPECT_FALSE(scene->LoseMenu->activeSelf());

    // The two unused bubbles rise for 500 points each, past the top target of 300.
    EXPECT_GE(gm->CurrentScore, 1000);
    int shown = 0;
    for (const auto& star : c->StarDisplay) shown += star && star->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(TextOf(c->txtWinScore), ScoreRules::FormatScore(gm->CurrentScore));
    EXPECT_EQ(TextOf(c->coinNumber), "3") << "one coin per star";

    // What a later run reads back from the progress file.
    ASSERT_TRUE(std::filesystem::exists(dir / ProgressStore::kFileName));
    const ProgressStore stored{FileStore(dir.path())};
    EXPECT_EQ(stored.GetInt(LevelProgress::StarKey(1), -1), 3);
    EXPECT_EQ(stored.GetInt(LevelProgress::HighScoreKey(1), -1), gm->CurrentScore);
    EXPECT_TRUE(stored.GetBool(LevelProgress::UnlockKey(2), false));

    // The freed kit rests in its free look inside the narrow screen's edge.
    ASSERT_EQ(c->KitList.size(), 1u);
    const Kid* freed = c->KitList[0].get();
    EXPECT_LT(std::abs(freed->transform()->position().x), Camera::main()->halfWidth() - 0.4f);
    ASSERT_TRUE(freed->Children[1]);
    EXPECT_TRUE(freed->Children[1]->FindPart(Kid::FREE_PART)->activeSelf());
    EXPECT_FALSE(freed->Children[1]->FindPart(Kid::TRAPPED_PART)->activeSelf());
    render->Render();
    Keep("play_win_menu_540x1170");
}

TEST_F(GameScenePlayTest, MissingWithTheLastBubbleLosesAndStoresNothing) {
    UseLevel(2, FixtureSource::Fixture("NoHope.json"));
    Load(540, 960);
    GameSceneController* scene = GameSceneController::instance;
    EXPECT_EQ(c->_waitingBubble.get(), nullptr) << "the level has a single bubble";
    // No group of three can be made with the one green: wherever it sticks, play is over.
    ThrowAt(Loaded() + Vector3{0, 6, 0});
    EXPECT_EQ(c->SHOOT_COUNT, 1);
    // The store offers ten more bubbles first; the player turns them down.
    ASSERT_TRUE(UntilOpen(Store()->_10ExtraPopup, 30)) << "no offer after the last bubble";
    TapChild(Store()->_10ExtraPopup, "Close");
    ASSERT_TRUE(PlayUntilShown(scene->LoseMenu, 10)) << "no lose menu after the offer was declined";
    EXPECT_TRUE(scene->PopupBackground->activeSelf());
    EXPECT_FALSE(scene->WinMenu->activeSelf());
    EXPECT_EQ(TextOf(c->loseCoinNumber), "0");
    EXPECT_EQ(TextOf(c->txtTarget), "0/3");
    const ProgressStore stored{FileStore(dir.path())};
    EXPECT_FALSE(stored.HasKey(LevelProgress::StarKey(2)));
    EXPECT_FALSE(stored.HasKey(LevelProgress::HighScoreKey(2)));
    EXPECT_FALSE(stored.HasKey(LevelProgress::UnlockKey(3)));
    engine.RunFrames(40);  // the menu's opening animation
    render->Render();
    Keep("play_lose_menu_540x960");
}

TEST_F(GameScenePlayTest, GuideAimedAtAWallGoesOnMirroredFromIt) {
    UseLevel(1, FixtureSource::Asset("levels/json/Level_1_1"));
    Load(540, 960);
    render->Render();
    Keep("level1_start_540x960");
    // Low toward the left wall, so the line meets the wall well under the board.
    const Vector3 wallward = Loaded() + Vector3{-3, 2.2f, 0};
    PressAndDrag(AimStart(), wallward);
    const ArrowController* arrow = c->_shootArrow.get();
    ASSERT_TRUE(arrow->extender->activeInHierarchy()) << "no bounce drawn";
    EXPECT_EQ(arrow->needExtend, ArrowTrace::LEFT_WALL);
    // Without super aim three dots of the extension show, each further from the wall and higher.
    std::vector<Vector3> dots;
    for (const auto& dot : arrow->extenderParts)
        if (dot->visible()) dots.push_back(dot->transform()->position());
    ASSERT_EQ(dots.size(), 3u);
    for (size_t i = 1; i < dots.size(); ++i) {
        EXPECT_GT(dots[i].x, dots[i - 1].x);
        EXPECT_GT(dots[i].y, dots[i - 1].y);
    }
    // The bounce mirrors the aim: the line's last shown dot and the extension climb alike.
    const Vector3 aim = wallward - Loaded();
    const Vector3 bounce = dots.back() - dots.front();
    EXPECT_NEAR(bounce.y / bounce.x, -aim.y / aim.x, 1e-3f);
    render->Render();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    Keep("level1_aim_wall_540x960");

    // Dragged off the field the whole guide goes, its bounce with it.
    Input::InjectMove(Screen(Loaded() + Vector3{0, -1, 0}));
    engine.Frame();
    EXPECT_FALSE(arrow->extender->activeInHierarchy());
    Input::InjectRelease(Screen(Loaded() + Vector3{0, -1, 0}));
    engine.Frame();
    EXPECT_EQ(c->_flyingBubbles.size(), 0u) << "a release off the field throws nothing";
}

}  // namespace
