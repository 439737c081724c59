/*
 * Checks how a lantern's water rises when a group is cleared, and when the lantern starts to glow.
 * LanternFilling runs as a routine on the water image, adding a small step each frame until the
 * level's amount is reached, and plays the glow animation if it ends high enough. Most tests run
 * that routine on one bare lantern. The last goes through the controller, with a FakeBottle of
 * four lanterns, to see which of them a colour fills.
 */
#include <string>

#include "gameplay/BareLantern.h"
#include "gameplay/IBottle.h"
#include "gameplay/LanternFilling.h"
#include "gameplay/LanternKinds.h"
#include "gameplay/PlayFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace {

/// Four bare lanterns: a water image and the lantern's animation player each.
class FakeBottle : public Behaviour<FakeBottle, IBottle> {
public:
    Image* water[4] = {};
    Animator* anim[4] = {};
    // Types count from 1 and the array from 0; a type outside 1 to 4 gives null.
    Image* Water(int type) const override { return type >= 1 && type <= 4 ? water[type - 1] : nullptr; }
    Animator* Player(int type) const override { return type >= 1 && type <= 4 ? anim[type - 1] : nullptr; }
};

class LanternFillingTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        anim = BareLantern("lantern", water);
    }
    /// Runs one fill on the lantern from `start` and plays frames until it ends.
    void FillFrom(float start, float amount, bool forced) {
        // Level and animation are both set anew, so a glow from the case before cannot be taken
        // for one from this fill.
        water->fillAmount = start;
        anim->Play("Idle");
        RoutineHandle fill = water->StartRoutine(
            LanternFilling::FillLantern(water, amount, anim, "RedActive", forced), "FillLantern");
        // The 600 frames are only a limit: 0.2 in steps of 0.005 takes about 40.
        ASSERT_TRUE(engine.RunUntil([&fill] { return !fill.running(); }, 600));
    }
    bool Glows() const { return anim->currentStateName() == "RedActive"; }

    Image* water = nullptr;
    Animator* anim = nullptr;
};

TEST_F(LanternFillingTest, AnEventAddsTheLevelsAmountPlusAtMostOneStepAndGlowsFromNinetyFive) {
    // The range allows for one step too many, as the fill stops only once the amount is reached.
    // From 0.76 by 0.2, nine steps of 0.005 lead to 0.805 and sixteen of 0.01 to 0.965, past the
    // glow limit.
    const struct {
        float start, amount;
        bool forced;
        float lo, hi;
        bool glows;
    } cases[] = {
        {0, 0.2f, false, 0.2f, 0.2051f, false},      // 0.005 a frame all the way
        {0.78f, 0.1f, false, 0.8849f, 0.8851f, false},  // 0.005 up to 0.805, then 0.01: 0.78 + 0.025 + 0.08
        {0.76f, 0.2f, false, 0.964f, 0.966f, true},   // ends past 0.95
        {0.7f, 0.2f, false, 0.904f, 0.906f, false},   // ends under 0.95
        {0.9f, 0.5f, false, 1, 1, true},              // the image stops at 1
        {0.3f, 0.05f, true, 1, 1, true},              // forced: full at once
    };
    for (const auto& t : cases) {
        SCOPED_TRACE("from " + std::to_string(t.start) + " by " + std::to_string(t.amount));
        FillFrom(t.start, t.amount, t.forced);
        EXPECT_GE(water->fillAmount, t.lo);
        EXPECT_LE(water->fillAmount, t.hi);
        EXPECT_EQ(Glows(), t.glows);
    }
}

TEST_F(LanternFillingTest, FillsOneStepPerFrame) {
    water->StartRoutine(LanternFilling::FillLantern(water, 0.5f, anim, "RedActive", false), "FillLantern");
    EXPECT_NEAR(water->fillAmount, LanternFilling::SLOW_STEP, 1e-6) << "the first step at once";
    // One step was made when the routine started, so nine frames bring it to ten steps, or 0.05.
    engine.RunFrames(9);
    EXPECT_NEAR(water->fillAmount, 10 * LanternFilling::SLOW_STEP, 1e-5);
}

TEST_F(LanternFillingTest, AFillOnAFullLanternChangesNothingAndDoesNotGlowAgain) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "cleared group");
        // FillFrom sets the animation to Idle, so a glow seen afterwards would have been started
        // by this fill.
        FillFrom(1, 0.2f, forced);
        EXPECT_EQ(water->fillAmount, 1);
        EXPECT_FALSE(Glows());
    }
}

TEST_F(LanternFillingTest, AClearedColourFillsOnlyItsOwnLanternAndAnAbsentOneNotAtAll) {
    auto* bottle = GameObject::Create("Bottle")->AddComponent<FakeBottle>();
    for (int i = 0; i < 4; ++i) bottle->anim[i] = BareLantern("lantern" + std::to_string(i), bottle->water[i]);
    c->bottles = bottle;
    StartAndPlay();
    // An amount above zero marks a lantern as part of the level. Purple has no lantern whatever
    // the amounts are.
    manager->bombFill = manager->horzFill = manager->snakeFill = 0.1f;
    manager->fireFill = 0;  // the yellow lantern is not in this level
    const struct {
        int colour;
        int filledType;  // 0: none
    } cases[] = {{BubbleId::Red, 1}, {BubbleId::Blue, 2}, {BubbleId::Green, 3}, {BubbleId::Yellow, 0}, {BubbleId::Purple, 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE("colour " + std::to_string(t.colour));
        // All four are emptied before each colour, so water found afterwards belongs to this
        // colour.
        for (Image* w : bottle->water) w->fillAmount = 0;
        c->UpdateBottleStatus(t.colour, false);
        // An amount of 0.1 takes about 20 steps, so 60 frames are ample.
        engine.RunFrames(60);
        for (int type = 1; type <= 4; ++type)
            EXPECT_EQ(bottle->water[type - 1]->fillAmount > 0, type == t.filledType) << "lantern " << type;
    }
}

}  // namespace
