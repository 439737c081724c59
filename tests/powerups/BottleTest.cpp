/*
 * Checks the four lanterns: filling, tapping, combining on the loaded bubble, draining, and being
 * offered for sale when not full. UseBottle starts timed sequences, so the tests read some results
 * right after the tap and run frames before reading the rest. What was used for the current shot
 * is kept in the static IBottle::EffectID, which a test has to clear before it can use the same
 * lantern again. Frame counts assume about 60 frames a second, so 200 frames cover a little over 3
 * seconds.
 */
#include <string>
#include <tuple>
#include <vector>

#include "economy/CoinManager.h"
#include "board/BoardEffects.h"
#include "gameplay/BareLantern.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/LanternKinds.h"
#include "board/catalogue/SpriteManager.h"
#include "powerups/BoosterFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "powerups/Bottle.h"
#include "powerups/CountedBirds.h"
#include "powerups/LanternParticle.h"
#include "powerups/ScreenSpace.h"

namespace {

// Stands in for the tutorial and counts only the requests for the full lantern, so requests for
// other tutorials do not disturb the count.
class FakeTutorial : public Behaviour<FakeTutorial, ITutorialController> {
public:
    int asked = 0;
    void ShowTutorial(int /*level*/, TutorialAppear value) override { asked += value == TutorialAppear::laternIsFull; }
};

// Records the arguments of each UpdateColor call in order and leaves the board untouched, so a
// test can check exactly what the bottle passed on.
class FakeBooster : public Behaviour<FakeBooster, IBoosterManager> {
public:
    std::vector<std::tuple<int, std::string, int>> colours;
    void UpdateColor(int id, const std::string& partName, int effectID) override { colours.emplace_back(id, partName, effectID); }
};

/// A play with the four lanterns (a quarter per event each) and their effect objects.
class BottleTest : public BoosterFixture {
protected:
    void SetUp() override {
        BoosterFixture::SetUp();
        auto* pictures = GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
        // Pictures and descriptions are looked up by item number, and each text contains its
        // number, so a wrong index shows up in the comparison.
        for (int item = 0; item < CoinManager::kItemCount; ++item) {
            pictures->helps.push_back("help_" + std::to_string(item));
            pictures->descs.push_back("what item " + std::to_string(item) + " does");
        }
        bottle = GameObject::Create("Bottle")->AddComponent<Bottle>();
        bottle->gamePlayController = c;
        // The lanterns and their effect objects are hooked to the bottle before StartAndPlay, so
        // that they are in place when the level starts.
        for (const LanternKind& kind : LanternKinds::All()) AddLantern(kind);
        bottle->lastEffect = Hidden("lastEffect");
        bottle->booster = bar;
        bottle->BoosterIcon = GameObject::Create("BoosterIcon")->AddComponent<Image>();
        c->bottles = bottle;
        StartAndPlay();
        ASSERT_TRUE(c->_loadedBubble);
        // A fill above 0 also marks the lantern as present in the level; the drain test sets
        // fireFill to 0 to take the yellow one out.
        manager->bombFill = manager->horzFill = manager->snakeFill = manager->fireFill = 0.25f;
    }
    void TearDown() override {
        BoardEffects::SetCurrent(nullptr);
        // These statics outlive the fixture and would otherwise decide whether a later test gets
        // its tutorial.
        Bottle::lastLevel = 0;
        Bottle::isShowed = false;
        BoosterFixture::TearDown();
    }

    static GameObject* Hidden(const std::string& name) {
        GameObject* obj = GameObject::Create(name);
        obj->SetActive(false);
        return obj;
    }
    void AddLantern(const LanternKind& kind) {
        const std::string name = kind.name;
        Image* water = nullptr;
        Animator* anim = BareLantern("bottle" + name, water);
        GameObject* lantern = anim->gameObject();
        // Types 1 to 4 stand one unit apart, from x -1.5 to 1.5, so a spark that flies to the
        // wrong lantern misses by at least 1.
        lantern->transform().SetPosition({-2.5f + static_cast<float>(kind.type), -4.5f, 0});
        // FieldsOf gives pointers to members, so one piece of code fills the red, blue, green or
        // yellow fields of the bottle according to the kind.
        const Bottle::LanternFields& f = Bottle::FieldsOf(kind);
        bottle->*f.bottle = lantern;
        bottle->*f.anim = anim;
        bottle->*f.water = water;
        bottle->*f.effect = Hidden(name + "Effect");
        bottle->*f.particle = Hidden("Particle" + name);
        bottle->*f.drain = Hidden(name + "DrainExplosion");
    }
    void SetFill(int type, float fill) { bottle->Water(type)->fillAmount = fill; }
    void FillAll() {
        for (int type = 1; type <= 4; ++type) SetFill(type, 1);
    }
    /// Taps and lets every use sequence end.
    void UseAll(std::initializer_list<int> types) {
        // No frame runs between the taps, so the use sequences of several lanterns overlap.
        for (const int type : types) bottle->UseBottle(type);
        engine.RunFrames(200);
    }

    Bottle* bottle = nullptr;
    bool BuyPopupOpen() const { return cart->gameObject()->activeSelf() && cart->BuyBoosterPopup->activeSelf(); }
};

TEST_F(BottleTest, EachLanternIsValidOnceBeforeTheShotInAnyOrder) {
    FillAll();
    // The code is a sum of 1 for red, 2 for blue, 4 for green and 8 for yellow. At 5, for example,
    // red and green are used, and only blue and yellow are still valid.
    for (int effect = 0; effect < 16; ++effect) {
        IBottle::EffectID = effect;
        // used already: red at an odd code; blue at 2, 3, 6, 7, ...; green from 4 to 7 in every
        // eight; yellow from 8 on
        const bool used[4] = {effect % 2 == 1, effect > 1 && effect % 4 > 1, effect >= 4 && effect % 8 >= 4, effect > 7};
        for (int type = 1; type <= 4; ++type)
            EXPECT_EQ(bottle->CheckValid(type), !used[type - 1]) << "code " << effect << ", lantern " << type;
    }
    IBottle::EffectID = 0;
    // The code is back at 0, so only the state can make the lanterns invalid here.
    c->SetState(GameplayController::USINGBOOSTER);
    for (int type = 1; type <= 4; ++type) EXPECT_FALSE(bottle->CheckValid(type)) << "a booster is on the bubble";
}

TEST_F(BottleTest, FourLanternsCombineIntoCodeFifteenAndPrepareTheEagles) {
    CountedBirds effects;
    BoardEffects::SetCurrent(&effects);
    FillAll();
    const Bubble* loaded = c->_loadedBubble.get();
    bottle->UseBottle(1);
    EXPECT_EQ(c->State(), GameplayController::USINGLANTERN);
    EXPECT_TRUE(c->bubbleSwapping);
    UseAll({2, 3, 4});
    // The four taps add up to 1 + 2 + 4 + 8 = 15, and the birds are called once for the whole
    // combination, not once for each lantern.
    EXPECT_EQ(IBottle::EffectID, ElementCode::AllElements);
    EXPECT_EQ(loaded->effectID, ElementCode::AllElements);
    EXPECT_EQ(effects.birds, 1);
    EXPECT_FALSE(c->bubbleSwapping);
    for (int type = 1; type <= 4; ++type) EXPECT_EQ(bottle->Fill(type), 0) << "lantern " << type << " emptied";
}

TEST_F(BottleTest, SunWithAtMostOneOtherElementThrowsThreeShotsAndMoreSunThrowsOne) {
    c->_shootArrow = GameObject::Create("arrow")->AddComponent<ArrowController>();
    const struct {
        std::vector<int> taps;
        bool sideArrows;
    } cases[] = {{{4}, true}, {{1, 4}, true}, {{4, 2}, true}, {{3, 4}, true}, {{4, 1, 2}, false}, {{1, 3, 4}, false},
                 {{1, 2, 3, 4}, false}, {{1, 2}, false}};
    for (const auto& t : cases) {
        SCOPED_TRACE("lanterns used " + ::testing::PrintToString(t.taps));
        // Side arrows and the used code from the previous case are removed first. Otherwise old
        // arrows would satisfy this case, or its taps would be refused as repeats.
        c->DestroyBranchArrow();
        IBottle::EffectID = 0;
        c->_loadedBubble->effectID = 0;
        c->SetState(GameplayController::NORMAL);
        for (const int type : t.taps) {
            SetFill(type, 1);
            bottle->UseBottle(type);
        }
        engine.RunFrames(200);
        // Lanterns 3 and 4 give two side arrows, as the sun has one partner; 4, 1 and 2 give none,
        // and neither do 1 and 2 without the sun.
        EXPECT_EQ(static_cast<bool>(c->_shootArrow1) && static_cast<bool>(c->_shootArrow2), t.sideArrows);
    }
}

TEST_F(BottleTest, AUseRestoresTheBoardsColoursThroughTheBoosters) {
    auto* booster = GameObject::Create("booster")->AddComponent<FakeBooster>();
    bottle->booster = booster;
    SetFill(3, 1);
    const Bubble* loaded = c->_loadedBubble.get();
    const std::string part = loaded->ShowingPart ? loaded->ShowingPart->name : std::string();
    bottle->UseBottle(3);
    ASSERT_EQ(booster->colours.size(), 1u);
    // Green tells the two numbers apart: its tap type is 3, while its part of the effect code is
    // 4.
    EXPECT_EQ(booster->colours[0], std::make_tuple(loaded->ID, part, 3)) << "the lantern's tap type, never 0";
}

TEST_F(BottleTest, ASecondTapBeforeTheShotOnlySounds) {
    SetFill(1, 1);
    bottle->UseBottle(1);
    bottle->UseBottle(1);  // still full: the emptying starts 0.45 s later
    // Adding red a second time would make the code 2, which is blue's, so a repeated tap must
    // leave it at 1.
    EXPECT_EQ(IBottle::EffectID, ElementCode::FireBit);
    engine.RunFrames(200);
    EXPECT_EQ(c->_loadedBubble->effectID, ElementCode::FireBit);
    EXPECT_FALSE(BuyPopupOpen());
}

TEST_F(BottleTest, ALanternIsRefusedWhileABoosterIsOnTheBubble) {
    SetFill(3, 1);
    c->SetState(GameplayController::USINGBOOSTER);
    UseAll({3});
    EXPECT_EQ(IBottle::EffectID, ElementCode::None);
    EXPECT_EQ(c->State(), GameplayController::USINGBOOSTER);
    EXPECT_EQ(c->_loadedBubble->effectID, ElementCode::None);
    EXPECT_GE(bottle->Fill(3), LanternKinds::FULL) << "a refused lantern keeps its water";
}

TEST_F(BottleTest, ATapOnALanternNotFullOffersItsFillExceptAtTheEndOrWithAShotInFlight) {
    const struct {
        int state;
        bool shooting;
        bool offered;
    } cases[] = {
        {GameplayController::NORMAL, false, true},       {GameplayController::USINGLANTERN, false, true},
        {GameplayController::USINGBOOSTER, false, true}, {GameplayController::LOSING, false, false},
        {GameplayController::WINNING, false, false},     {GameplayController::NORMAL, true, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE("state " + std::to_string(t.state) + (t.shooting ? " in flight" : ""));
        // Store, popup and icon are cleared for each case, so that an offer left from the case
        // before cannot pass for a new one.
        cart->gameObject()->SetActive(false);
        cart->BuyBoosterPopup->SetActive(false);
        bottle->BoosterIcon->SetSpriteName("");
        c->SetState(t.state);
        c->isShooting = t.shooting;
        SetFill(4, 0.5f);
        bottle->UseBottle(4);
        EXPECT_EQ(BuyPopupOpen(), t.offered);
        if (t.offered) {
            const SpriteManager* pictures = SpriteManager::_instance;
            // The same item number picks the picture and the description, while the price comes
            // from the lantern's own cost constant.
            const auto item = static_cast<size_t>(LanternKinds::LANDTERNFILL_YELLOW);
            EXPECT_EQ(cart->item, Configurations::LANDTERNFILL_YELLOW);
            EXPECT_EQ(bottle->BoosterIcon->spriteName(), pictures->helps[item]);
            ASSERT_TRUE(cart->price && cart->desc);
            EXPECT_EQ(cart->price->text, std::to_string(CoinManager::COST_YELLOW_LANTERN));
            EXPECT_EQ(cart->desc->text, pictures->descs[item]);
        }
        EXPECT_EQ(IBottle::EffectID, ElementCode::None);
    }
    c->isShooting = false;
}

TEST_F(BottleTest, ADrainEmptiesEveryLanternOfTheLevelAndLeavesAnAbsentOne) {
    manager->fireFill = 0;  // no yellow lantern here
    SetFill(1, 0.5f);
    // The absent yellow lantern gets some water, so that an unchanged 0.4 proves the drain passed
    // it by.
    SetFill(4, 0.4f);
    bottle->DrainLanterns();
    EXPECT_TRUE(bottle->RedDrainExplosion->activeSelf());
    EXPECT_TRUE(bottle->BlueDrainExplosion->activeSelf()) << "an empty lantern shows its drain too";
    EXPECT_FALSE(bottle->YellowDrainExplosion->activeSelf());
    EXPECT_EQ(bottle->redAnim->currentStateName(), "RedDeactive");
    engine.RunFrames(60);
    EXPECT_EQ(bottle->Fill(1), 0);
    EXPECT_EQ(bottle->Fill(4), 0.4f);
    // Together with the 60 frames above this makes 100, about 1.67 s, just past the 1.5 s after
    // which the drain effect is hidden.
    engine.RunFrames(40);
    EXPECT_FALSE(bottle->RedDrainExplosion->activeSelf()) << "hidden after 1.5 s";
}

TEST_F(BottleTest, APoppedFillBubblesSparkFliesToItsLanternAndFillsIt) {
    const Vector3 popped{1, 2, 0};
    bottle->PopLanternFill(BubbleId::Green, popped);
    EXPECT_TRUE(bottle->greenEffect->activeSelf());
    // 19 frames are about 0.32 s, just after the spark is created.
    engine.RunFrames(19);
    const GameObject* original = BubblePrefabManager::_instance->GreenParticle.get();
    ASSERT_NE(original, nullptr);
    GameObject* copy = GameObject::Find(original->name);
    const LanternParticle* spark = copy ? copy->GetComponent<LanternParticle>() : nullptr;
    ASSERT_NE(spark, nullptr) << "0.3 s after the pop";
    // Kept as a Ref because the object is destroyed later in the test: the Ref then tests false,
    // where a raw pointer would dangle.
    const Ref<GameObject> sparkObject = spark->gameObject();
    EXPECT_EQ(spark->target.get(), bottle->bottleGreen.get());
    engine.RunFrames(79);  // 1.6 s after the pop
    EXPECT_LT((ScreenSpace::WorldPoint(*sparkObject) - bottle->bottleGreen->transform().position()).Magnitude(), 0.01f);
    EXPECT_EQ(bottle->Fill(3), 1);
    EXPECT_FALSE(bottle->greenEffect->activeSelf());
    // This brings the total to 130 frames, about 2.17 s after the pop.
    engine.RunFrames(32);
    EXPECT_FALSE(sparkObject) << "gone 0.5 s later";
}

TEST_F(BottleTest, TheFullLanternTutorialIsAskedOnlyOnceNoFillIsPending) {
    auto* tutorial = GameObject::Create("tutorial")->AddComponent<FakeTutorial>();
    c->tutorial = tutorial;
    // Each use lowers the pending count by one, and the tutorial is asked for once the result is 0
    // or less: 2 becomes 1 and asks nothing, 1 becomes 0 and asks. The last case is silent because
    // lastLevel already equals the level being played.
    const struct {
        int pending;
        int lastLevel;
        int asked;
    } cases[] = {{2, 0, 0}, {1, 0, 1}, {0, 0, 1}, {1, 1, 0}};  // the level played is 1
    for (const auto& t : cases) {
        SCOPED_TRACE("pending " + std::to_string(t.pending) + ", last level " + std::to_string(t.lastLevel));
        tutorial->asked = 0;
        tutorial->FillLantern = t.pending;
        Bottle::lastLevel = t.lastLevel;
        // Clearing the code and refilling lantern 2 makes it valid again after the use in the
        // previous case.
        IBottle::EffectID = 0;
        SetFill(2, 1);
        UseAll({2});
        EXPECT_EQ(tutorial->FillLantern, t.pending - 1);
        EXPECT_EQ(tutorial->asked, t.asked);
    }
}

}  // namespace
