/*
 * Checks the squirrel's walk from a won level to the newly unlocked one, which the camera follows.
 * LevelSelectScene::Register must come before Win, because it installs the hook that Win calls.
 * LoadOnly then stops after the first frame, leaving the walk still to be seen, and UntilSettled
 * runs it to its end. The notice passes through the static NewUnlockedLevel, where -1 means that
 * there is no walk to make.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gameplay/PlayServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/map/MapSceneFixture.h"

namespace {

class MapSquirrelTest : public MapSceneFixture {
protected:
    Vector3 Marker() const { return map->SquirrelIcon->transform().position(); }
    /// A win of `level` as the play reports it: its unlock stored, the map told through the hook.
    void Win(int level) {
        // Winning a level unlocks the one after it: Win(8) stores 9 as the highest and reports 9
        // as new.
        Progress(level + 1);
        ASSERT_TRUE(PlayServices::SetNewUnlockedLevel) << "the map installs the hook when registered";
        PlayServices::SetNewUnlockedLevel(level + 1, true);
    }
    /// Loads the map without waiting for the walk.
    void LoadOnly() {
        // The renderer refers to the backend, so it is let go before the backend it draws with is
        // replaced.
        render.reset();
        backend = SdlRenderBackend::CreateSoftware(540, 960);
        render = std::make_unique<RenderSystem>(*backend);
        ASSERT_TRUE(render->LoadAtlas());
        engine.scenes().Register("HomeScene", 1, [] {});
        engine.scenes().LoadScene(LevelSelectScene::kName);
        engine.Frame();
        map = LevelSelectController::instance;
        ASSERT_NE(map, nullptr);
    }
};

TEST_F(MapSquirrelTest, AfterAWinTheSquirrelWalksFromTheWonLevelToTheNewOneAndTheCameraFollows) {
    LevelSelectScene::Register(engine.scenes());
    Win(8);  // from the fixed first block to the first reusable one
    EXPECT_EQ(LevelSelectController::NewUnlockedLevel, 9);
    LoadOnly();
    ASSERT_TRUE(engine.RunUntil([this] { return !map->FinishedMoveSquirrelIcon; }, 300)) << "the walk starts";
    // The walk's ends are stored as button positions; the marker stands ICON_OFFSET away from
    // them, so both ends are shifted before comparing.
    const Vector3 from = LevelSelectController::LastButtonPos + map->ICON_OFFSET;
    const Vector3 to = LevelSelectController::newButtonPos + map->ICON_OFFSET;
    EXPECT_GT(to.y, from.y);
    EXPECT_LT(std::fabs(Marker().y - from.y), std::fabs(to.y - from.y)) << "it starts at the won level";
    EXPECT_EQ(LevelSelectController::NewUnlockedLevel, 9) << "kept until the walk is over";
    // Halfway is tested as strictly between the ends, with a small margin, so the exact easing of
    // the walk is left free.
    engine.RunFrames(30);
    EXPECT_GT(Marker().y, from.y + 0.01f);
    EXPECT_LT(Marker().y, to.y - 0.01f) << "half way after half a second";
    ASSERT_TRUE(UntilSettled());
    EXPECT_NEAR(Marker().x, to.x, 0.01f);
    EXPECT_NEAR(Marker().y, to.y, 0.01f);
    // The camera aims at the squirrel's height but stays within its bounds, so the expected height
    // is limited in the same way.
    EXPECT_NEAR(Camera::main()->transform()->position().y, std::clamp(to.y, map->minCam, map->maxCam), 0.01f);
    EXPECT_EQ(LevelSelectController::NewUnlockedLevel, -1);
    EXPECT_EQ(LevelSelectController::LastVisit, 9);
    EXPECT_EQ(LevelSelectController::CurrentID, 9);
    SelectLevel* nine = ButtonOf(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_TRUE(nine->gameObject()->GetComponent<Button>()->interactable());
    EXPECT_EQ(nine->icon->spriteName(), "level_button_current");
    EXPECT_NEAR(to.y - map->ICON_OFFSET.y, nine->transform()->position().y, 0.01f);
}

TEST_F(MapSquirrelTest, ALevelStartClearsTheNoticeSoTheNextVisitDoesNotWalk) {
    LevelSelectScene::Register(engine.scenes());
    Win(3);
    PlayServices::SetNewUnlockedLevel(-1, false);  // what the game scene does when a level starts
    // With the notice cleared, the last visit decides the mark: level 3, although Win(3) has
    // unlocked level 4.
    LevelSelectController::LastVisit = 3;
    LoadOnly();
    ASSERT_TRUE(UntilSettled());
    EXPECT_TRUE(map->FinishedMoveSquirrelIcon);
    EXPECT_EQ(LevelSelectController::CurrentID, 3);
    EXPECT_NEAR(Marker().y, ButtonOf(3)->transform()->position().y + map->ICON_OFFSET.y, 0.01f);
}

TEST_F(MapSquirrelTest, ATapDuringTheWalkOpensItsDialogOnlyOnceTheSquirrelStands) {
    LevelSelectScene::Register(engine.scenes());
    Win(2);
    LoadOnly();
    ASSERT_TRUE(engine.RunUntil([this] { return !map->FinishedMoveSquirrelIcon; }, 300));
    LevelSelectController::ShowPlayDialog(2);
    // Five frames are given for the dialog to appear too early; the request must be held back, not
    // lost, as the next wait shows.
    engine.RunFrames(5);
    EXPECT_FALSE(map->ConfirmPlayMenu->activeSelf());
    ASSERT_TRUE(engine.RunUntil([this] { return map->ConfirmPlayMenu->activeSelf(); }, 200));
    EXPECT_TRUE(map->FinishedMoveSquirrelIcon);
}

}  // namespace
