#include <string>
#include <vector>

#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"

namespace {

using namespace ElementCode;

/// Records the elemental effects a popped bubble sets off.
class RecordingEffects : public BoardEffects {
public:
    std::vector<std::string> calls;

    void CreateBird(Bubble&) override { calls.push_back("bird"); }
    void ShowBird(Bubble&, bool shown) override { calls.push_back(shown ? "show bird" : "hide bird"); }
    void FireEffectAt(int x, int y) override { calls.push_back("fire " + Cell(x, y)); }
    void RowBlast(Bubble&, bool fire, int fromCol, int toCol, int fromRow, int toRow, int variant) override {
        calls.push_back(std::string(fire ? "fire" : "water") + " row " + std::to_string(fromCol) + ">" +
                        std::to_string(toCol) + " rows " + std::to_string(fromRow) + ".." + std::to_string(toRow) +
                        " v" + std::to_string(variant));
    }
    void LeafBreak(Vector3, int variant) override { calls.push_back("leaf v" + std::to_string(variant)); }
    void SunEffectAt(int x, int y, bool withFire) override { calls.push_back((withFire ? "sunfire " : "sun ") + Cell(x, y)); }
    void EarthEffectAt(int x, int y) override { calls.push_back("earth " + Cell(x, y)); }
    void DragonBurst(Bubble&) override { calls.push_back("dragon"); }
    void DragonCrystal(Bubble&) override { calls.push_back("crystal"); }

private:
    static std::string Cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

class BubbleBlastTest : public BoardTestBed {
protected:
    void SetUp() override {
        BoardTestBed::SetUp();
        BoardEffects::SetCurrent(&effects);  // after the reset of the statics, which clears it
    }
    std::vector<std::string> Pop(int effectID, bool forced) {
        effects.calls.clear();
        Build({{4, 4, BubbleId::Red, BubbleSubtype::None, -1}});
        Bubble* b = At(4, 4);
        b->effectID = effectID;
        b->isForceKill = forced;
        b->StartRoutine(b->Kill({}, -1), "Kill");
        engine.RunFrames(400);
        return effects.calls;
    }
    RecordingEffects effects;
};

TEST_F(BubbleBlastTest, EachCodeSetsOffItsEffectsInOrder) {
    using Calls = std::vector<std::string>;
    EXPECT_EQ(Pop(FireBit, false), (Calls{"fire 4,4"}));
    EXPECT_EQ(Pop(WaterBit, false), (Calls{"water row 4>12 rows 4..4 v0", "water row 3>0 rows 4..4 v0"}));
    EXPECT_EQ(Pop(FireBit | WaterBit, false),
              (Calls{"fire 4,4", "water row 4>12 rows 3..5 v1", "water row 3>0 rows 3..5 v1"}));
    EXPECT_EQ(Pop(FireBit | SunBit, false), (Calls{"fire 4,4", "sunfire 4,4"}));
    EXPECT_EQ(Pop(FireBit | VineBit | SunBit, false),
              (Calls{"earth 4,4", "leaf v2", "fire row 0>12 rows 1..7 v0"}));
    EXPECT_EQ(Pop(AllElements, false), (Calls{"dragon", "crystal", "show bird", "hide bird",
                                              "fire row 5>0 rows 0..8 v0", "water row 6>12 rows 0..8 v0"}));
}

TEST_F(BubbleBlastTest, AForcedPopPlaysNoBlast) {
    EXPECT_TRUE(Pop(FireBit | VineBit, true).empty());
}

TEST_F(BubbleBlastTest, TheFourthElementShowsTheBird) {
    Bubble* b = MakeShot(BubbleId::Red);
    for (int id : {BubbleId::Fire, BubbleId::Water, BubbleId::Vine, BubbleId::Sun}) b->UpdateEffectID(id);
    EXPECT_EQ(b->effectID, AllElements);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"bird"}));
    b->UpdateEffectID(BubbleId::Red);
    EXPECT_EQ(effects.calls.size(), 2u);
}

}  // namespace
