/*
 * Loads the game scene at 540x960 and checks what a player would see: sprite names, label sizes,
 * resting places and, in one test, the pixels themselves. A test usually sets state directly on
 * the controller, the GameManager or the settings, steps the engine so that the scene's own
 * components react, and then reads the result back from the objects. That order matters, because a
 * value read before the frame would still show the old look. The fixture supplies the engine, the
 * renderer and the controller c, and its teardown also clears the sprite substitutes, which are
 * set through a static call.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "board/IBubbleBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "gameplay/ArrowController.h"
#include "gameplay/ColourBlindSymbols.h"
#include "gameplay/GameManager.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/Kid.h"
#include "gameplay/KitRestSlots.h"
#include "gameplay/ScoreRules.h"
#include "level/BubbleIds.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/Atlas.h"
#include "platform/render/SpriteLookup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/GameScenePlayFixture.h"
#include "scenes/game/ScorePopups.h"
#include "scenes/game/StarFlagSpacing.h"
#include "scenes/game/StreakBadge.h"
#include "scenes/popups/StoreItemArt.h"

namespace {

class GameSceneLookTest : public GameScenePlayFixture {
protected:
    void TearDown() override {
        // The substitutes are set statically, not per scene, so a set left behind by one test
        // would change the sprite names the next one reads.
        SpriteLookup::SetSubstitutes({});
        GameScenePlayFixture::TearDown();
    }
    /// The names of the sprites the board's bubbles are drawn with.
    std::vector<std::string> DrawnBoardSprites() const {
        std::vector<std::string> names;
        // Empty entries and bubbles without a shown part, a renderer or a sprite are skipped, so
        // the result can be shorter than the board's list, or empty.
        for (const auto& b : *c->board()->GetBubbleList())
            if (b && b->ShowingPart)
                if (auto* r = b->ShowingPart->GetComponent<SpriteRenderer>())
                    if (const Sprite* s = r->sprite()) names.push_back(s->name);
        return names;
    }
    // A missing link anywhere between the bubble and its sprite gives an empty name, so the
    // comparison with an expected sprite fails instead of crashing.
    static std::string Drawn(const ObjectRef& bubble) {
        const Bubble* b = bubble ? bubble->GetComponent<Bubble>() : nullptr;
        const SpriteRenderer* r = b && b->ShowingPart ? b->ShowingPart->GetComponent<SpriteRenderer>() : nullptr;
        const Sprite* s = r ? r->sprite() : nullptr;
        return s ? s->name : "";
    }
};

TEST_F(GameSceneLookTest, TheSymbolsSwitchFollowsTheStoredSettingDuringAPlay) {
    Load(540, 960);
    ASSERT_FALSE(ColourBlindSymbols::Enabled());
    struct Step {
        int stored;
        std::string blue, red;
    };
    // The last step returns to 0 to show that the plain sprites come back, not only that the
    // symbols appear.
    const Step steps[] = {{0, "bubble_blue", "bubble_red"},
                          {1, "bubble_blue_cb", "bubble_red_cb"},
                          {0, "bubble_blue", "bubble_red"}};
    for (const Step& step : steps) {
        Settings::SetInt(ColourBlindSymbols::kSettingKey, step.stored);
        // Nothing but the stored value is changed, so the running scene has to notice it by itself
        // within these two frames.
        engine.RunFrames(2);
        const std::vector<std::string> drawn = DrawnBoardSprites();
        // Without this an empty list would pass the loop below with nothing checked.
        ASSERT_FALSE(drawn.empty());
        for (const std::string& name : drawn) EXPECT_TRUE(name == step.blue || name == step.red) << name;
        EXPECT_EQ(Drawn(c->_loadedBubble->gameObject()), step.blue) << "the loaded bubble is forced blue";
        EXPECT_EQ(Drawn(c->_waitingBubble->gameObject()), step.red) << "the waiting one forced red";
    }
}

TEST_F(GameSceneLookTest, EverySymbolVariantIsInTheAtlas) {
    Load(540, 960);
    // The map leads from a plain sprite name to the one drawn in its place, for example
    // bubble_blue to bubble_blue_cb. With the switch off it must be empty, so that no name is
    // replaced.
    const auto swaps = ColourBlindSymbols::Substitutes(true);
    EXPECT_TRUE(ColourBlindSymbols::Substitutes(false).empty());
    for (const char* colour : {"blue", "red", "yellow", "green", "purple", "pink"}) {
        for (const std::string prefix : {"bubble_", "aim_dot_"}) {
            const auto found = swaps.find(prefix + colour);
            // The iterator is dereferenced next, so a missing colour has to end the test here.
            ASSERT_NE(found, swaps.end()) << prefix << colour;
            EXPECT_EQ(found->second, prefix + colour + "_cb");
            EXPECT_TRUE(Atlas::Current()->Has(found->second)) << found->second;
        }
    }
}

// The small level's blue shot under the full blue row pops the row and drops the red half-row
// with its kit: one shot, many bubbles, one number.
TEST_F(GameSceneLookTest, AShotsPointsRiseAsOneNumberOfTheirSum) {
    Load(540, 960);
    const GameManager* gm = GameManager::currentInstance;
    ASSERT_NE(gm, nullptr);
    const int before = gm->CurrentScore;
    Bubble* right = nullptr;
    // Picks the blue bubble furthest to the right as the reference for the aim; the throw goes to
    // a point 0.3 left of its centre and 0.5 below it.
    for (const auto& b : *c->board()->GetBubbleList())
        if (b && b->ID == BubbleId::Blue && (!right || b->transform()->position().x > right->transform()->position().x))
            right = b.get();
    ASSERT_NE(right, nullptr);
    ThrowAt(right->transform()->position() + Vector3{-0.3f, -0.5f, 0});
    const auto* popups = GameObject::Find("ScorePopups")->GetComponent<ScorePopups>();
    // The shot frees the kit and wins: the unused bubble rises for its bonus after the shot.
    std::vector<int> numbers;
    int scoreAtFirst = -1;
    std::vector<std::string> firstDigits;
    // Up to 480 frames are stepped, eight seconds at 60 a second, without stopping early, so that
    // numbers rising late are collected too.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        engine.Frame();
        // numbersShown counts the numbers shown so far; when it differs from the amount collected,
        // a new one came up in this frame and lastShownPoints holds its value.
        if (popups->numbersShown() == static_cast<int>(numbers.size())) continue;
        numbers.push_back(popups->lastShownPoints());
        if (numbers.size() > 1) continue;
        // Taken in the very frame the first number appears, before a later bonus can add to the
        // score. Only the first number has its digit sprites compared, so the loop skips this part
        // for the others.
        scoreAtFirst = gm->CurrentScore - before;
        GameObject* shown = GameObject::Find("ScorePopup");
        ASSERT_NE(shown, nullptr);
        for (GameObject* d : shown->transform().children()) firstDigits.push_back(d->GetComponent<SpriteRenderer>()->spriteName());
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers[0], scoreAtFirst) << "every point of the shot is in its one number";
    EXPECT_EQ(firstDigits, ScorePopups::DigitSprites(scoreAtFirst));
    int sum = 0;
    for (const int n : numbers) sum += n;
    // Nothing may still wait to be shown, otherwise the sum below would fall short of the score
    // gained.
    EXPECT_EQ(popups->pendingPoints(), 0);
    EXPECT_EQ(sum, gm->CurrentScore - before) << "every point scored is shown once";
}

TEST_F(GameSceneLookTest, TheWinBannerLightsTheStarsTheScoreEarned) {
    Load(540, 960);
    GameManager* gm = GameManager::currentInstance;
    ASSERT_NE(gm, nullptr);
    Transform* banner = c->FinishGameAnimator->transform().Find("Banner");
    ASSERT_NE(banner, nullptr);
    // The banner is switched on by hand, so the stars are tested without playing a level to its
    // end.
    banner->gameObject()->SetActive(true);
    // The cases sit on the thresholds: reaching StarTargets[1] exactly lights two stars, one point
    // under StarTargets[2] still lights two, and reaching it lights three. A win with no points
    // keeps one star. The losing banner hides the stars even at the top score, and its lit value
    // isn't compared.
    const struct {
        int score;
        const char* banner;
        int lit;
        bool shown;
    } cases[] = {{0, "banner_win", 1, true},     {gm->StarTargets[1], "banner_win", 2, true},
                 {gm->StarTargets[2] - 1, "banner_win", 2, true}, {gm->StarTargets[2], "banner_win", 3, true},
                 {gm->StarTargets[2], "banner_lose", 0, false}};
    for (const auto& k : cases) {
        gm->CurrentScore = k.score;
        // The banner's sprite is all that tells a win from a loss here, so it has to be set before
        // the frame that updates the stars.
        banner->gameObject()->GetComponent<Image>()->SetSpriteName(k.banner);
        engine.Frame();
        const Transform* stars = banner->Find("BannerStars");
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->gameObject()->activeSelf(), k.shown) << k.banner;
        if (!k.shown) continue;
        int lit = 0;
        // The comparison adds 1 for each star drawn with the lit sprite and 0 for the others.
        for (GameObject* star : stars->children()) lit += star->GetComponent<Image>()->spriteName() == "star_big_on";
        EXPECT_EQ(lit, k.lit) << k.score;
    }
}

// Read back as rows top-down; a pixel is "ink" where a picture differs from the bare plate.
struct Ink {
    std::vector<bool> at;
    // left starts above and right below any real column, so the first ink pixel sets both. A
    // picture without ink keeps these values, which is why the test requires a count above zero
    // first.
    int count = 0, left = 1 << 30, right = -1;
};

TEST_F(GameSceneLookTest, ALevelOfThreeDigitsFitsThePlateBesideItsCaption) {
    Load(540, 960);
    GameObject* caption = GameObject::Find("LevelCaption");
    GameObject* number = c->txtLevelLabels[0].get();
    ASSERT_TRUE(caption && number);
    number->GetComponent<TextMesh>()->text = "300";
    const Vector2 centre = Screen(GameObject::Find("LevelPlate")->transform().position());
    // Renders without stepping the engine, so nothing in the scene moves between pictures and they
    // differ only by the labels switched on or off.
    auto frame = [this, caption, number](bool showCaption, bool showNumber) {
        caption->SetActive(showCaption);
        number->SetActive(showNumber);
        render->Render();
        std::vector<uint32_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(backend->ReadPixels(rgb, w, h));
        return rgb;
    };
    // This picture without both labels is the reference for ink, so it must be taken before either
    // of the others is compared.
    const std::vector<uint32_t> bare = frame(false, false);
    auto ink = [&](const std::vector<uint32_t>& shot) {
        Ink i;
        i.at.resize(shot.size());
        for (size_t p = 0; p < shot.size(); ++p) {
            if (shot[p] == bare[p]) continue;
            i.at[p] = true;
            ++i.count;
            // The picture is 540 pixels wide, so the remainder is the column: pixel 1085 lies in
            // column 5.
            const int x = static_cast<int>(p % 540);
            i.left = std::min(i.left, x);
            i.right = std::max(i.right, x);
        }
        return i;
    };
    const Ink words = ink(frame(true, false));
    const Ink digits = ink(frame(false, true));
    ASSERT_GT(words.count, 0);
    ASSERT_GT(digits.count, 0);
    int shared = 0;
    for (size_t p = 0; p < words.at.size(); ++p) shared += words.at[p] && digits.at[p];
    EXPECT_EQ(shared, 0) << "the caption and the number overlap";
    // The plate is 120 canvas px wide: 135 screen px at 540 wide.
    const float half = 120.0f * 540 / 480 / 2;
    // half is 67.5 px. The two outer ends are enough: the caption must not start left of the plate
    // and the number must not end right of it.
    EXPECT_GE(static_cast<float>(words.left), centre.x - half);
    EXPECT_LE(static_cast<float>(digits.right), centre.x + half) << "the number runs past the plate";
}


TEST_F(GameSceneLookTest, TheStarBarsFlagsAreDrawnAFlagsWidthApart) {
    Load(540, 960);
    // Thresholds of 3900 and 4000 of 4000 put the top two flags almost on one spot.
    const int targets[3] = {3800, 3900, 4000};
    // This sets the flags to the places their scores ask for, crowded at 95, 97.5 and 100 percent
    // of the last target; the frame that follows lets the scene spread them.
    for (int i = 0; i < 3; ++i)
        HudWidgets::SetAnchoredX(c->StarTargetFlags[i].get(), ScoreRules::StarFlagPosition(targets[i], targets[2]));
    engine.Frame();
    float left[3], right[3];
    for (int i = 0; i < 3; ++i) {
        const Transform* off = c->StarTargetFlags[i]->transform().Find("Off");
        ASSERT_NE(off, nullptr);
        const SpriteRenderer* r = off->gameObject()->GetComponent<SpriteRenderer>();
        // The drawn half width is the sprite's world size times the scale of all its parents,
        // because neither alone gives the width on the screen.
        const float half = r->sprite()->worldSize().x * off->lossyScale().x / 2;
        left[i] = off->position().x - half;
        right[i] = off->position().x + half;
    }
    EXPECT_LE(right[0], left[1] + 1e-4f);
    EXPECT_LE(right[1], left[2] + 1e-4f);
    // The picture's centre is compared with the flag object it belongs to, so the spacing may
    // shift the pictures of the lower flags but not that of the top one.
    const float flagEnd = c->StarTargetFlags[2]->transform().position().x;
    EXPECT_FLOAT_EQ((left[2] + right[2]) / 2, flagEnd) << "the top flag stays at the bar's end";
}

TEST_F(GameSceneLookTest, TheStreakShowsFromTheSecondScoringShotInARowAndGoesWithAMiss) {
    Load(540, 960);
    GameObject* streak = GameObject::Find("Streak");
    EXPECT_EQ(streak, nullptr) << "no run at the start";
    // The run grows from 1 to 3, jumps to 9 and falls to 0, which covers the badge's first
    // appearance, its change of text and its removal.
    const struct {
        int run;
        bool shown;
        const char* text;
    } steps[] = {{1, false, ""}, {2, true, "x2"}, {3, true, "x3"}, {9, true, "x9"}, {0, false, ""}};
    for (const auto& k : steps) {
        c->shootScoredCount = k.run;
        engine.Frame();
        // The badge is looked up again after every frame, since it comes and goes with the run and
        // an earlier pointer may no longer be valid.
        streak = GameObject::Find("Streak");
        EXPECT_EQ(streak != nullptr, k.shown) << k.run;
        EXPECT_EQ(StreakBadge::Text(k.run), k.text);
        if (!streak) continue;
        EXPECT_EQ(streak->transform().Find("StreakCount")->gameObject()->GetComponent<TextMesh>()->text, k.text);
    }
}


TEST_F(GameSceneLookTest, TheThrowerStopsLookingWorriedOnceTheLastKitIsFreed) {
    Load(540, 960);
    SkeletonAnimation* rig = c->skeAnim.get();
    ASSERT_NE(rig, nullptr);
    GameManager* gm = GameManager::currentInstance;
    ASSERT_EQ(gm->targetPanda, 1);
    // The worried animation is started by hand, and the frame after it proves that the scene
    // leaves it alone while result is still below targetPanda. The later change can then only come
    // from result reaching 1.
    rig->SetAnimation("lolang2", true);
    engine.Frame();
    EXPECT_EQ(rig->AnimationName(), "lolang2") << "worried while the kit waits";
    gm->result = 1;
    engine.Frame();
    EXPECT_EQ(rig->AnimationName(), "dung im2");
}



TEST_F(GameSceneLookTest, FreedKitsOnOneSideRestApartAndOverTheThrower) {
    Load(540, 960);
    ASSERT_TRUE(KitRestSlots::Configured());
    const GameObject* thrower = GameObject::Find("Thrower");
    ASSERT_NE(thrower, nullptr);
    std::vector<Kid*> kits;
    for (int i = 0; i < 4; ++i) {
        // The kits start at x = -1.0, -1.2, -1.4 and -1.6, all left of the middle, so they compete
        // for resting places on the same side.
        GameObject* obj = GameObject::Instantiate(BubblePrefabManager::_instance->KidPrefab.get(), {-1.0f - 0.2f * i, 1, 0}, nullptr);
        Kid* kid = obj->GetComponent<Kid>();
        ASSERT_NE(kid, nullptr);
        c->AddKitToKitList(kid);
        // No frame is stepped after this, so destination must already be settled when Move
        // returns.
        kid->Move();
        kits.push_back(kid);
    }
    // The resting step is given in art units and shrinks or grows with the layout, so the expected
    // distance uses the scale of the same screen size.
    const float step = GameSceneBuilder::kKitRestStep * GameSceneLayout::For(540, 960, 0).artScale;
    for (size_t i = 0; i < kits.size(); ++i) {
        EXPECT_LT(kits[i]->destination.x, 0) << "left kits rest on the left";
        EXPECT_GT(kits[i]->destination.y, thrower->transform().position().y + 1.0f) << "over the thrower's head";
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(Vector3::Distance(kits[i]->destination, kits[j]->destination), step - 1e-4f) << i << " and " << j;
    }
}

// Aims that bounce off a wall at many heights: wherever the line meets the wall, no two dots of
// the guide may be drawn on top of each other there.
TEST_F(GameSceneLookTest, TheAimGuideDrawsNoDoubledDotAtAWallBounce) {
    Load(540, 960);
    ArrowController* arrow = c->_shootArrow.get();
    ASSERT_NE(arrow, nullptr);
    int bounces = 0;
    // Forty aims alternate between right and left while the target rises from 0.8 to 3.53 above
    // the loaded bubble, which moves the point where the line meets the wall.
    for (int step = 0; step < 40; ++step) {
        const float side = step % 2 == 0 ? 1.0f : -1.0f;
        const Vector3 target = Loaded() + Vector3{side * 3, 0.8f + 0.07f * static_cast<float>(step), 0};
        PressAndDrag(AimStart(), target);
        engine.Frame();
        std::vector<Vector2> shown;
        // Dots of the straight part and of the part after the bounce go into one list, so a dot of
        // one drawn over a dot of the other is found too.
        for (const auto* list : {&arrow->ArrowParts, &arrow->extenderParts})
            for (const auto& dot : *list)
                if (dot && dot->visible() && dot->gameObject()->activeInHierarchy()) shown.push_back(dot->transform()->position().xy());
        if (arrow->extender && arrow->extender->activeInHierarchy()) ++bounces;
        // gap is twice the distance between the first two dots, so the limit of half a gap below
        // is exactly that distance: dots 0.2 apart give a gap of 0.4 and a limit of 0.2.
        const float gap = 2 * Vector2::Distance(arrow->ArrowParts[0]->transform()->position().xy(),
                                                arrow->ArrowParts[1]->transform()->position().xy());
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_GE(Vector2::Distance(shown[i], shown[j]), gap * 0.5f) << "aim " << step;
        Input::InjectRelease(Screen(AimStart() + Vector3{0, -3, 0}));  // let go below the field: no shot
        engine.RunFrames(2);
    }
    // Guards against a test that passes because hardly any aim bounced.
    EXPECT_GT(bounces, 10) << "the aims reached the walls";
}

TEST_F(GameSceneLookTest, TheLoseMenusButtonsCloseUpAroundTheHiddenInvite) {
    Load(540, 960);
    GameSceneController* scene = GameSceneController::instance;
    ASSERT_TRUE(scene && scene->LoseMenu);
    scene->LoseMenu->SetActive(true);
    // The buttons are read only after a frame, so that the menu can close up the row once it is
    // active.
    engine.Frame();
    Transform* menu = &scene->LoseMenu->transform();
    const Transform* invite = menu->Find("Invite");
    ASSERT_NE(invite, nullptr);
    ASSERT_FALSE(invite->gameObject()->activeSelf()) << "the scene hides the invite button";
    RectTransform* home = RectTransform::Of(menu->Find("Home")->gameObject());
    RectTransform* retry = RectTransform::Of(menu->Find("Retry")->gameObject());
    // Positions are taken as button centres, so half the width leads to each edge. Two buttons 100
    // wide would have to stand at -58 and 58: their inner edges are 16 apart and the outer ones,
    // -108 and 108, average to 0.
    const float homeRight = home->anchoredPosition().x + home->size().x / 2;
    const float retryLeft = retry->anchoredPosition().x - retry->size().x / 2;
    const float left = home->anchoredPosition().x - home->size().x / 2;
    const float right = retry->anchoredPosition().x + retry->size().x / 2;
    EXPECT_NEAR(retryLeft - homeRight, 16, 0.01f) << "no hole between them";
    EXPECT_NEAR((left + right) / 2, 0, 0.01f) << "the row is centred";
}

/// Each label fits its box, and all of them show at one size.
void ExpectOneSizeThatFits(const Transform& root, const std::vector<std::string>& paths) {
    std::vector<float> sizes;
    for (const std::string& path : paths) {
        const Transform* name = root.Find(path);
        ASSERT_NE(name, nullptr) << path;
        const Text* text = name->gameObject()->GetComponent<Text>();
        sizes.push_back(text->shownFontSize());
        EXPECT_LE(text->preferredSize().x, RectTransform::Of(name->gameObject())->size().x + 0.5f) << text->text << " fits its box";
    }
    ASSERT_FALSE(sizes.empty());
    for (const float size : sizes) EXPECT_FLOAT_EQ(size, sizes[0]);
    // Equal sizes of zero would pass the loop above, so a real size is asked for as well.
    EXPECT_GT(sizes[0], 0);
}

TEST_F(GameSceneLookTest, TheStoresRowNamesShowAtOneSizeThatFitsEveryRow) {
    Load(540, 960);
    CartController* store = Store();
    ASSERT_NE(store, nullptr);
    store->OpenStorePopup();
    ASSERT_TRUE(UntilOpen(store->StorePopup));
    // The draw, the frame and the second draw give the labels time to settle on a common size
    // before it is read.
    render->Render();
    engine.Frame();
    render->Render();
    std::vector<std::string> names;
    // The paths follow kBoosterCount, so a further booster is checked without a change here.
    for (int i = 0; i < StoreItemArt::kBoosterCount; ++i) names.push_back("Item" + std::to_string(i) + "/Name");
    ExpectOneSizeThatFits(store->StorePopup->transform(), names);
}

TEST_F(GameSceneLookTest, TheSettingsRowNamesShowAtOneSizeThatFitsEveryRow) {
    Load(540, 960);
    GameSceneController* scene = GameSceneController::instance;
    ASSERT_NE(scene, nullptr);
    // The settings are opened from the paused game, so the pause comes first.
    scene->PauseGame();
    scene->OpenSetting();
    ASSERT_TRUE(UntilOpen(scene->OptionMenu));
    render->Render();
    engine.Frame();
    render->Render();
    ExpectOneSizeThatFits(scene->OptionMenu->transform(), {"SoundLabel", "MusicLabel", "ColourBlindLabel"});
}



}  // namespace
