/*
 * Drives the level map by drags, marks and scene changes, then checks what it shows: open and
 * locked buttons, star pictures, the star total, the marker's place, the camera's bounds and the
 * music. Tests write progress, and sometimes LastVisit, before Load, so that the map starts from
 * them. Buttons sit in a fixed first block and six reusable blocks of seven. Scrolling lays the
 * reusable ones out for other levels, so a test looks a button up by level again after a scroll,
 * unless it means to follow one block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "economy/CartController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/map/MapGeometry.h"
#include "scenes/map/MapSceneFixture.h"
#include "support/CaseName.h"
#include "support/RecordCheck.h"

namespace {

class MapSceneTest : public MapSceneFixture {
protected:
    /// The squirrel marker's place, less its offset: the button it stands on.
    Vector3 MarkerFoot() const { return map->SquirrelIcon->transform().position() - map->ICON_OFFSET; }
    // Compares x and y alone, so a difference in depth passes; both must lie strictly within the
    // tolerance.
    static bool Near(Vector3 a, Vector3 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
    }
    std::string StarTotalText() const { return map->StarCounterDisplay->text; }
};

// The map drawn every frame, at rest and while dragged, and each frame that reuses what graphics
// drew before also drawn afresh: both must agree.
TEST_F(MapSceneTest, TheMapDrawnFromRecordsMatchesItDrawnAfresh) {
    Progress(5, {3, 2, 1});
    Load();
    RecordCheck check(*render);
    check.Play(engine, 120);
    const Vector2 from = Centre();
    Input::InjectPress(from);
    check.Play(engine, 1);
    for (int i = 1; i <= 12; ++i) {
        // The offset is taken from the press point, not from the last move: the finger goes from
        // -30 to -360, so the release at -360 adds no jump of its own.
        Input::InjectMove(from + Vector2{0, -30.0f * static_cast<float>(i)});
        check.Play(engine, 1);
    }
    Input::InjectRelease(from + Vector2{0, -360});
    // The frames after the release are compared too, since a released map can go on moving with no
    // finger down.
    check.Play(engine, 180);
    EXPECT_EQ(check.mismatches(), 0) << "the differing graphic is in the log";
    // This asks for more than one reused record per frame on average; without reuse, zero
    // mismatches would prove nothing.
    EXPECT_GT(check.replayed(), check.frames()) << "records were reused, so the check ran";
}

TEST_F(MapSceneTest, AFreshProfileOffersOnlyLevelOneAndCentresOnIt) {
    Load();
    // 900 is three stars for each of the 300 levels; no progress was written, so the count starts
    // at 0.
    EXPECT_EQ(StarTotalText(), "0/900");
    // Levels 1 to 7 fill the first block, so this covers the open level and the six locked ones
    // beside it.
    for (int level = 1; level <= 7; ++level) {
        SelectLevel* b = ButtonOf(level);
        ASSERT_NE(b, nullptr) << level;
        const bool open = level == 1;
        EXPECT_EQ(b->gameObject()->GetComponent<Button>()->interactable(), open) << level;
        EXPECT_EQ(b->MapName->gameObject()->activeSelf(), open) << level;
        EXPECT_EQ(b->StarContainer->gameObject()->activeSelf(), open) << level;
        EXPECT_EQ(b->icon->spriteName(), open ? "level_button_current" : "level_button_locked") << level;
    }
    EXPECT_EQ(LevelSelectController::CurrentID, 1);
    EXPECT_TRUE(Near(MarkerFoot(), ButtonOf(1)->transform()->position()));
    EXPECT_FLOAT_EQ(CameraY(), map->minCam) << "level 1 lies below the lowest camera height";
}

// One stored profile and the star total it must give. stars[0] belongs to level 1, and an unlocked
// level past the end of the list counts as 0. The total is taken after each count is limited to
// 0..3, so {7, -2, 2} gives 3 + 0 + 2 = 5.
struct UnlockCase {
    const char* what;
    int highest;
    std::vector<int> stars;
    int total;
};

class MapUnlockTest : public MapSceneTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MapUnlockTest, UnlockedButtonsShowTheirNumberAndStarsAndTheTotalCountsThemOnce) {
    const UnlockCase& c = GetParam();
    Progress(c.highest, c.stars);
    // A star count stored for a locked level is not the player's: it is left out.
    ProgressStore::Shared().SetInt(LevelProgress::StarKey(c.highest + 1), 3);
    ProgressStore::Shared().Flush();
    Load();
    EXPECT_EQ(StarTotalText(), std::to_string(c.total) + "/900");
    // Stays within the first block and goes one past the highest unlocked level, so a locked
    // neighbour is checked where there is one: highest 2 checks levels 1 to 3, highest 12 checks 1
    // to 7.
    for (int level = 1; level <= 7 && level <= c.highest + 1; ++level) {
        SelectLevel* b = ButtonOf(level);
        ASSERT_NE(b, nullptr) << level;
        const bool open = level <= c.highest;
        EXPECT_EQ(b->gameObject()->GetComponent<Button>()->interactable(), open) << level;
        // The number is written on a locked button as well, although its label object is switched
        // off there.
        EXPECT_EQ(b->MapName->text, std::to_string(level));
        if (!open) continue;
        const int stars = level <= static_cast<int>(c.stars.size()) ? c.stars[level - 1] : 0;
        // The picture follows the limited count, not the stored one: 7 shows level_stars_3 and -2
        // shows level_stars_0.
        EXPECT_EQ(b->StarContainer->spriteName(), "level_stars_" + std::to_string(std::clamp(stars, 0, 3))) << level;
    }
    EXPECT_EQ(LevelSelectController::CurrentID, c.highest) << "a first visit marks the highest unlocked level";
}

INSTANTIATE_TEST_SUITE_P(Profiles, MapUnlockTest,
                         ::testing::Values(UnlockCase{"one won", 2, {3}, 3},
                                           UnlockCase{"a few", 5, {1, 2, 3, 0}, 6},
                                           UnlockCase{"past the first block", 12, {3, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1}, 27},
                                           UnlockCase{"edited star counts", 4, {7, -2, 2}, 5}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST_F(MapSceneTest, TheMarkerStandsOnTheHighestLevelWhenItsBlockWasLaidOutForAnotherSegment) {
    // Level 10's block (segment 1) is also the block of segments 7, 13, ... 37: finding the
    // highest level walks all 300, so the block ends up elsewhere before the marker is placed.
    Progress(10);
    // No last visit is set here, so the map has to find the highest unlocked level by itself,
    // which is the walk that moves the blocks.
    Load();
    SelectLevel* ten = ButtonOf(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(Near(MarkerFoot(), ten->transform()->position())) << MarkerFoot().y << " vs " << ten->transform()->position().y;
    EXPECT_EQ(ten->icon->spriteName(), "level_button_current");
}

TEST_F(MapSceneTest, MarkingAnotherLevelLeavesTheLastMarkedButtonLockedWhenItNowShowsALockedLevel) {
    // Level 8's block (segment 1) is laid out again for segment 7 (levels 50-56, locked here)
    // when the camera climbs; marking level 40 then must not give that block the open picture.
    Progress(40);
    // Makes level 8 the marked button at load. The pointer taken below then follows that one
    // button through its later levels, which a lookup by level could not do.
    LevelSelectController::LastVisit = 8;
    Load();
    SelectLevel* marked = ButtonOf(8);
    ASSERT_NE(marked, nullptr);
    // Climbs half a screen at a time until the followed button carries a level above 40 and is
    // visible. The limit of 60 drags turns a block that never gets there into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 60 && !(marked->ID > 40 && marked->gameObject()->activeInHierarchy()); ++i) {
        Drag(-Screen::height() * 0.5f);
        ASSERT_TRUE(UntilSettled());
    }
    ASSERT_GT(marked->ID, 40) << "the block now shows a locked level";
    LevelSelectController::ShowPlayDialog(40);
    // The dialog opens some frames after the request, so its appearance is the sign that level 40
    // has been marked and the buttons can be checked.
    ASSERT_TRUE(engine.RunUntil([this] { return map->ConfirmPlayMenu->activeSelf(); }, 120));
    for (SelectLevel* b : AllButtons()) {
        // Hidden buttons are passed over: what they show does not reach the player.
        if (b->gameObject()->activeInHierarchy() && !SelectLevel::IsUnlocked(b->ID)) {
            EXPECT_EQ(b->icon->spriteName(), "level_button_locked") << "level " << b->ID;
        }
    }
}

TEST_F(MapSceneTest, TheStarTotalCountsLevelsOutsideTheLaidOutBlocksToo) {
    // Levels 1 to 59 get one star each, then level 1 is raised to 3: 58 + 3 = 61.
    Progress(60, std::vector<int>(59, 1));
    ProgressStore::Shared().SetInt(LevelProgress::StarKey(1), 3);
    ProgressStore::Shared().Flush();
    LevelSelectController::LastVisit = 1;  // the camera stays at the bottom, far from level 60
    Load();
    EXPECT_EQ(StarTotalText(), "61/900");
}

TEST_F(MapSceneTest, ScrollingToTheTopAndBackKeepsTheButtonsAndTheStarTotal) {
    Progress(9, {3, 2, 1, 3, 2, 1, 3, 2});
    Load();
    const size_t buttons = AllButtons().size();
    EXPECT_EQ(buttons, 7u * 7u) << "FirstMap and six blocks of seven";
    const std::string total = StarTotalText();
    // Up the whole map by drags (the map follows the finger: dragging down shows higher levels).
    for (int i = 0; i < 400 && CameraY() < map->maxCam - 0.01f; ++i) {
        Drag(-Screen::height() * 0.8f);
        ASSERT_TRUE(UntilSettled());
    }
    ASSERT_FLOAT_EQ(CameraY(), map->maxCam);
    EXPECT_EQ(AllButtons().size(), buttons);
    for (int level = 295; level <= 300; ++level) EXPECT_NE(ButtonOf(level), nullptr) << level;
    EXPECT_EQ(ButtonOf(301), nullptr);
    int shownInTop = 0;
    // Adds one for each button that is both switched on and on level 295 or above. Segment 42
    // would hold levels 295 to 301, and 301 does not exist, so six remain.
    for (SelectLevel* b : AllButtons()) shownInTop += b->gameObject()->activeSelf() && b->ID >= 295;
    EXPECT_EQ(shownInTop, 6) << "segment 42's seventh button is hidden";
    for (int i = 0; i < 400 && CameraY() > map->minCam + 0.01f; ++i) {
        Drag(Screen::height() * 0.8f);
        ASSERT_TRUE(UntilSettled());
    }
    EXPECT_FLOAT_EQ(CameraY(), map->minCam);
    EXPECT_EQ(AllButtons().size(), buttons);
    // Level 1 to 7 buttons are in the fixed block, while 8 and 9 are in a block that was used for
    // higher levels on the way, so their stars must have been set again.
    for (int level = 1; level <= 9; ++level) {
        SelectLevel* b = ButtonOf(level);
        ASSERT_NE(b, nullptr) << level;
        EXPECT_TRUE(b->StarContainer->gameObject()->activeSelf()) << level;
    }
    // The eighth entry of the stored list is 2.
    EXPECT_EQ(ButtonOf(8)->StarContainer->spriteName(), "level_stars_2");
    EXPECT_EQ(StarTotalText(), total);
}

TEST_F(MapSceneTest, ADragFollowsTheFingerAndAFlingCoastsToAStopWithinTheBounds) {
    Progress(40);
    // Starts well away from the lowest height, so the first two drags are not cut short by the
    // bound and their distances can be measured.
    LevelSelectController::LastVisit = 20;
    Load();
    const float start = CameraY();
    Drag(Screen::height() * 0.1f, 4);  // up by a tenth of the screen: the camera goes down 1 unit
    const float afterDrag = CameraY();
    EXPECT_NEAR(afterDrag, start - 1, 0.02f);
    EXPECT_NEAR(map->drag.velocity, 0, 1e-6f) << "a move of one unit is no fling";
    // A tenth of the screen is one unit, so this moves three units, enough to count as a fling.
    // The camera goes down as the finger goes up, hence the negative velocity.
    Drag(Screen::height() * 0.3f, 4);
    EXPECT_LT(map->drag.velocity, 0) << "released while moving down";
    const float released = CameraY();
    engine.RunFrames(300);
    EXPECT_FLOAT_EQ(map->drag.velocity, 0);
    EXPECT_LT(CameraY(), released - 2) << "coasted on";
    EXPECT_GT(CameraY(), released - 4.5f) << "and came to rest";
    // Far past the lowest height: the camera stops at its bound, and so does the coast.
    Drag(Screen::height() * 6, 6);
    engine.RunFrames(200);
    EXPECT_FLOAT_EQ(CameraY(), map->minCam);
}

TEST_F(MapSceneTest, TheMapsStateOutlivesTheSceneAndTheTotalIsCountedAfreshOnReturn) {
    Progress(6, {1, 2, 3});
    Load();
    EXPECT_EQ(StarTotalText(), "6/900");
    SelectLevel* two = ButtonOf(2);
    ASSERT_NE(two, nullptr);
    // Choosing level 2 records it as the last visit, which the return is expected to mark although
    // level 6 is the highest.
    two->Selected();
    engine.scenes().LoadScene("GameScene");
    engine.Frame();
    EXPECT_EQ(LevelSelectController::instance, nullptr);
    // Back from a level as the game scene leads back: the map's state reset, the return counted.
    BranchPairSetup::ResetAllValue();
    LevelSelectController::Count += 1;
    // Level 2 goes from 2 stars to 3 while the map is away, so the total must become 1 + 3 + 3 =
    // 7; a total kept from the first visit would still say 6.
    ProgressStore::Shared().SetInt(LevelProgress::StarKey(2), 3);
    ProgressStore::Shared().Flush();
    engine.scenes().LoadScene(LevelSelectScene::kName);
    engine.Frame();
    // The old controller went with its scene, so the fixture's pointer must be taken again before
    // UntilSettled or any button lookup.
    map = LevelSelectController::instance;
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(StarTotalText(), "7/900");
    EXPECT_EQ(LevelSelectController::LastVisit, 2);
    EXPECT_EQ(LevelSelectController::CurrentID, 2) << "the last visit is marked, not the highest level";
    EXPECT_TRUE(Near(MarkerFoot(), ButtonOf(2)->transform()->position()));
    EXPECT_EQ(LevelSelectController::Count, 1);
}

TEST_F(MapSceneTest, TheMapPlaysTheMenuMusicUnlessTheMusicIsOff) {
    for (const bool on : {true, false}) {
        // Drops the manager left from the previous pass, so that this load starts with a new one
        // under the changed setting.
        AudioClipManager::ResetStatics();
        ProgressStore::Shared().SetBool("MusicEnable", on);
        ProgressStore::Shared().Flush();
        Load();
        const AudioClipManager* audio = AudioClipManager::GetInstance();
        ASSERT_NE(audio, nullptr);
        // The menu music is chosen in both cases; the setting decides only whether it plays.
        EXPECT_EQ(audio->MusicClip(), audio->menuMusic);
        EXPECT_EQ(audio->MusicPlaying(), on) << on;
    }
    AudioClipManager::ResetStatics();
}

TEST_F(MapSceneTest, TheCameraBoundsFollowTheScreenShape) {
    Load(1080, 2340);
    // The scale is 1 when the width is 0.6 of the height. Here it is 1080 / 1404, about 0.769, so
    // the top bound loses about 92 canvas units and the bottom one gains as many: the camera's
    // range shrinks at both ends on a taller screen.
    const float ps = 1080.0f / (2340 * 0.6f);
    EXPECT_FLOAT_EQ(map->percentScale, ps);
    const float s = map->MapCanvas->transform().localScale.x;
    EXPECT_FLOAT_EQ(s, MapGeometry::kBaseScale * ps);
    EXPECT_FLOAT_EQ(map->maxCam, ((ps - 1) * 400 + 33600) * s);
    EXPECT_FLOAT_EQ(map->minCam, (ps - 1) * -400 * s + 0.35f);
    // The map canvas spans the screen's width.
    EXPECT_NEAR(480 * s, 2 * Camera::main()->halfWidth(), 0.01f);
}

}  // namespace
