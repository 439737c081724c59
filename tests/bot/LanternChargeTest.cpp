/*
 * Checks the helpers that turn lantern states into element bit masks: which lanterns are ready,
 * which charges can be made from them, and how types and counts map to bits. Most checks compare
 * plain values; readiness is tested on a stub component whose fills the test changes between
 * calls.
 */
#include <gtest/gtest.h>

#include "bot/LanternCharge.h"
#include "gameplay/IBottle.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "level/BubbleIds.h"

namespace {

using namespace ElementCode;

TEST(LanternChargeTest, ChargesAreEveryCombinationForTheExpertAndSingleLanternsOtherwise) {
    struct Case {
        int ready;
        bool combine;
        std::vector<int> charges;
    };
    // The vectors are compared element by element, so the order counts too: each new lantern comes
    // alone first, then joined to the earlier charges. Three ready lanterns give 2^3 - 1 = 7
    // charges.
    const Case cases[] = {
        {0, true, {}},
        {FireBit, true, {FireBit}},
        {FireBit | VineBit, true, {FireBit, VineBit, FireBit | VineBit}},
        {FireBit | WaterBit | SunBit, true,
         {FireBit, WaterBit, FireBit | WaterBit, SunBit, FireBit | SunBit, WaterBit | SunBit, FireBit | WaterBit | SunBit}},
        {FireBit | VineBit, false, {FireBit, VineBit}},
        {AllElements, false, {FireBit, WaterBit, VineBit, SunBit}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanternCharge::Charges(c.ready, c.combine), c.charges) << c.ready << " " << c.combine;
    }
    // Four lanterns give 2^4 - 1 = 15 combinations, the empty one left out.
    EXPECT_EQ(LanternCharge::Charges(AllElements, true).size(), 15u);
}

TEST(LanternChargeTest, TapTypesMapToTheirElementBits) {
    EXPECT_EQ(LanternCharge::Bit(1), FireBit);
    EXPECT_EQ(LanternCharge::Bit(2), WaterBit);
    EXPECT_EQ(LanternCharge::Bit(3), VineBit);
    EXPECT_EQ(LanternCharge::Bit(4), SunBit);
    EXPECT_EQ(LanternCharge::Count(FireBit | SunBit), 2);
    EXPECT_EQ(LanternCharge::Count(AllElements), 4);
}

/// Lanterns with set fills; red is not in the level, yellow refuses the loaded bubble.
class SetLanterns : public Behaviour<SetLanterns, IBottle> {
public:
    // Indexed by lantern type from 1 to 4, so entry 0 is only padding. Type 3 starts at 0.998,
    // just below the 0.999 that the test later expects to count as full.
    float fills[5] = {0, 1, 1, 0.998f, 1};
    bool IsInPlay(int type) const override { return type != 1; }
    bool CheckValid(int type) override { return type != 4; }
    float Fill(int type) const override { return fills[type]; }
};

TEST(LanternChargeTest, ReadyAreTheFullLanternsOfTheLevelThatTakeTheLoadedBubble) {
    Engine engine;
    GameObject* obj = GameObject::Create("Lanterns");
    SetLanterns& lanterns = *obj->AddComponent<SetLanterns>();
    // red is full but not in play, green is short of full, yellow refuses: only blue
    EXPECT_EQ(LanternCharge::Ready(lanterns), WaterBit);
    lanterns.fills[3] = 0.999f;
    EXPECT_EQ(LanternCharge::Ready(lanterns), WaterBit | VineBit);
    GameObject::Destroy(obj);
    engine.Frame();
}

}  // namespace
