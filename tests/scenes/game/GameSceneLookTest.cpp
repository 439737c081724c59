#include <string>
#include <vector>

#include "board/BurstTint.h"
#include "board/IBubbleBoard.h"
#include "gameplay/ColourBlindSymbols.h"
#include "gameplay/GameManager.h"
#include "level/BubbleIds.h"
#include "level/FixtureSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Atlas.h"
#include "platform/render/SpriteLookup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "scenes/game/GameScenePlayFixture.h"
#include "scenes/game/ScorePopups.h"

namespace {

class GameSceneLookTest : public GameScenePlayFixture {
protected:
    void TearDown() override {
        SpriteLookup::SetSubstitutes({});
        GameScenePlayFixture::TearDown();
    }
    /// The names of the sprites the board's bubbles are drawn with.
    std::vector<std::string> DrawnBoardSprites() const {
        std::vector<std::string> names;
        for (const auto& b : *c->board()->GetBubbleList())
            if (b && b->ShowingPart)
                if (auto* r = b->ShowingPart->GetComponent<SpriteRenderer>())
                    if (const Sprite* s = r->sprite()) names.push_back(s->name);
        return names;
    }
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
    const Step steps[] = {{0, "bubble_blue", "bubble_red"},
                          {1, "bubble_blue_cb", "bubble_red_cb"},
                          {0, "bubble_blue", "bubble_red"}};
    for (const Step& step : steps) {
        Settings::SetInt(ColourBlindSymbols::kSettingKey, step.stored);
        engine.RunFrames(2);
        const std::vector<std::string> drawn = DrawnBoardSprites();
        ASSERT_FALSE(drawn.empty());
        for (const std::string& name : drawn) EXPECT_TRUE(name == step.blue || name == step.red) << name;
        EXPECT_EQ(Drawn(c->_loadedBubble->gameObject()), step.blue) << "the loaded bubble is forced blue";
        EXPECT_EQ(Drawn(c->_waitingBubble->gameObject()), step.red) << "the waiting one forced red";
    }
}

TEST_F(GameSceneLookTest, EverySymbolVariantIsInTheAtlas) {
    Load(540, 960);
    const auto swaps = ColourBlindSymbols::Substitutes(true);
    EXPECT_TRUE(ColourBlindSymbols::Substitutes(false).empty());
    for (const char* colour : {"blue", "red", "yellow", "green", "purple", "pink"}) {
        for (const std::string prefix : {"bubble_", "aim_dot_"}) {
            const auto found = swaps.find(prefix + colour);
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
    for (int frame = 0; frame < 8 * 60; ++frame) {
        engine.Frame();
        if (popups->numbersShown() == static_cast<int>(numbers.size())) continue;
        numbers.push_back(popups->lastShownPoints());
        if (numbers.size() > 1) continue;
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
    EXPECT_EQ(popups->pendingPoints(), 0);
    EXPECT_EQ(sum, gm->CurrentScore - before) << "every point scored is shown once";
}

TEST_F(GameSceneLookTest, TheWinBannerLightsTheStarsTheScoreEarned) {
    Load(540, 960);
    GameManager* gm = GameManager::currentInstance;
    ASSERT_NE(gm, nullptr);
    Transform* banner = c->FinishGameAnimator->transform().Find("Banner");
    ASSERT_NE(banner, nullptr);
    banner->gameObject()->SetActive(true);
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
        banner->gameObject()->GetComponent<Image>()->SetSpriteName(k.banner);
        engine.Frame();
        const Transform* stars = banner->Find("BannerStars");
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->gameObject()->activeSelf(), k.shown) << k.banner;
        if (!k.shown) continue;
        int lit = 0;
        for (GameObject* star : stars->children()) lit += star->GetComponent<Image>()->spriteName() == "star_big_on";
        EXPECT_EQ(lit, k.lit) << k.score;
    }
}

TEST(ScorePopupsTest, DigitSpritesSpellTheNumber) {
    const struct {
        int number;
        std::vector<std::string> sprites;
    } cases[] = {{0, {"score_digit_0"}},
                 {7, {"score_digit_7"}},
                 {570, {"score_digit_5", "score_digit_7", "score_digit_0"}},
                 {10203, {"score_digit_1", "score_digit_0", "score_digit_2", "score_digit_0", "score_digit_3"}}};
    for (const auto& k : cases) EXPECT_EQ(ScorePopups::DigitSprites(k.number), k.sprites) << k.number;
}

TEST(BurstTintTest, EachColourBurstsInItsOwnHueAndOthersInWhite) {
    struct Case {
        int id;
        char strongest;  // the channel that leads: r, g or b
    };
    const Case cases[] = {{BubbleId::Blue, 'b'}, {BubbleId::Red, 'r'}, {BubbleId::Yellow, 'r'},
                          {BubbleId::Green, 'g'}, {BubbleId::Purple, 'b'}, {BubbleId::Pink, 'r'}};
    for (const Case& k : cases) {
        const Color t = BurstTint::For(k.id);
        EXPECT_NE(t, Color::White()) << k.id;
        const float lead = k.strongest == 'r' ? t.r : k.strongest == 'g' ? t.g : t.b;
        EXPECT_GE(lead, std::max({t.r, t.g, t.b})) << k.id;
    }
    EXPECT_EQ(BurstTint::For(BubbleId::DrawnPurple), BurstTint::For(BubbleId::Purple));
    for (const int id : {BubbleId::Metal, BubbleId::Rainbow, BubbleId::Death}) EXPECT_EQ(BurstTint::For(id), Color::White()) << id;
}

}  // namespace
