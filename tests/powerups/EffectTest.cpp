/*
 * Plays the game scene's effects over a filled board and checks which cells they cover, how they
 * are turned and when they vanish. Run steps the engine at 60 frames a second, so the waits sit
 * just past the effects' own times: 0.15 s between rings, 0.9 s for a fire cell, 1.4 s for water.
 * Cell effects come from the EffectBubbles pool and go back to it when their timers hide them.
 * Vine trees, eagles and the dragon burst are held in fields of the effects object instead.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "level/BubbleIds.h"
#include "powerups/BirdFly.h"
#include "powerups/EffectFixture.h"

namespace {

using Placed = std::tuple<int, int, int>;  // x, y, angle in whole degrees

class EffectTest : public EffectFixture {
protected:
    /// The cells and turns of the objects shown now, in any order.
    std::multiset<Placed> Placements() const {
        // A multiset keeps duplicates, so two objects on one cell make a comparison fail. An
        // object that stands on no cell enters as (-99, -99) and is not dropped.
        std::multiset<Placed> out;
        for (GameObject* obj : Shown()) {
            int x = 0, y = 0;
            CellOf(obj, x, y);
            // Rounding keeps an angle such as 89.9999 from becoming 89. Angles are not normalised:
            // 270 and -90 count as different turns.
            out.insert({x, y, static_cast<int>(std::lround(obj->transform().localRotation))});
        }
        return out;
    }
};

TEST_F(EffectTest, AnObjectStillShownWhenTakenIsNotReused) {
    GameObject* first = fx->CreateFireBall(4, 4, 0, Under());
    ASSERT_TRUE(first);
    // Longer than the 0.9 s a fire cell lasts, so the object is hidden and back in the pool.
    Run(1.0f);
    ASSERT_FALSE(first->activeSelf());
    ASSERT_EQ(fx->EffectBubbles.size(), 1);
    // Something shows the pooled object again, with a timer of its own.
    first->SetActive(true);
    // Now the object is shown while it still lies in the pool, which is the state the next
    // CreateFireBall has to cope with.
    fx->HiddenEffect(-1, first, 1.0f);
    GameObject* second = fx->CreateFireBall(5, 4, 0, Under());
    EXPECT_NE(second, first) << "a shown object is never handed out";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(fx->EffectBubbles.madeCount(), 2);
    EXPECT_EQ(fx->EffectBubbles.size(), 0) << "the shown one is not put back when taken";
    // Both timers have run out by now: 1.0 s for the first object and 0.9 s for the second.
    Run(1.05f);
    EXPECT_EQ(fx->EffectBubbles.size(), 2) << "each goes back when its own timer ends";
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(EffectTest, ManyBlastsReuseTheObjectsOfTheFirstOnes) {
    // Plays the given number of rounds and returns two totals. The board's child count also
    // catches objects made outside the pool, which madeCount would miss.
    const auto blasts = [this](int count) {
        for (int i = 0; i < count; ++i) {
            fx->ActiveFire(5, 5, Under());
            fx->ActiveWaterCombineEffect(Under(), 5, 12, 4, 6, i % 2);
            fx->ActiveFireCombineEffect(Under(), 4, 0, 4, 6);
            fx->ActiveEarthFire(5, 5, Under());
            fx->BreakLeafBubble(At(5, 5)->transform()->position(), i % 4);
            Run(0.5f);  // blasts overlap, as a new detonation may start while one runs
        }
        return std::make_pair(board->transform()->childCount(), fx->EffectBubbles.madeCount());
    };
    // The first 20 rounds fill the pool to the most that overlapping blasts need; the next 180
    // must then add no object at all.
    const auto after20 = blasts(20);
    const auto after200 = blasts(180);
    EXPECT_EQ(after200, after20);
    // Guards the equality above, which would also hold if the blasts showed next to nothing.
    EXPECT_GT(after20.second, 60) << "the blasts overlap: many cells are shown at once";
}

TEST_F(EffectTest, FireSpreadsInThreeRingsWithTheirTurns) {
    fx->ActiveFire(5, 5, Under());  // an odd row: the rows above and below reach right
    EXPECT_EQ(Placements(), (std::multiset<Placed>{{5, 5, 0}}));
    // Each wait of 0.15 s lets one more ring appear: first the 6 neighbours, then the 12 cells
    // around them, 19 with the centre.
    Run(0.15f);
    const std::multiset<Placed> ring1 = {{5, 5, 0},   {4, 5, 90},  {5, 6, 0},  {6, 6, 0},
                                         {6, 5, -90}, {6, 4, 180}, {5, 4, 180}};
    EXPECT_EQ(Placements(), ring1);
    Run(0.15f);
    std::multiset<Placed> ring2 = ring1;
    for (const Placed& p : std::vector<Placed>{{3, 5, 90},   {4, 6, 40},   {4, 7, 20},   {5, 7, 0},
                                                {6, 7, -20},  {7, 6, -40},  {7, 5, -90},  {7, 4, 230},
                                                {6, 3, 210},  {5, 3, 180},  {4, 3, 150},  {4, 4, 130}})
        ring2.insert(p);
    EXPECT_EQ(Placements(), ring2);
    for (GameObject* obj : Shown()) EXPECT_EQ(State(obj), "FireActive");
    // The time is now 0.95 s, so only the centre, lit at 0, has passed its 0.9 s and 18 cells
    // remain. At 1.10 s the first ring, lit at 0.15 s, is gone too and the 12 outer cells are
    // left.
    Run(0.65f);
    EXPECT_EQ(Placements().size(), 18u) << "each fire cell lasts 0.9 s";
    Run(0.15f);
    EXPECT_EQ(Placements().size(), 12u);
}

TEST_F(EffectTest, AnEvenRowsRingsReachLeft) {
    fx->ActiveFire(5, 4, Under());
    Run(0.15f);
    // Beside row 4 the neighbours above and below are columns 4 and 5, where odd row 5 in the test
    // above has 5 and 6.
    EXPECT_EQ(Placements(), (std::multiset<Placed>{{5, 4, 0},   {4, 4, 90},  {4, 5, 0},  {5, 5, 0},
                                                  {6, 4, -90}, {5, 3, 180}, {4, 3, 180}}));
}

TEST_F(EffectTest, OnlyTheBandsSunBurstStaysWithinTheBoardsSides) {
    struct Case {
        int x, y, type;
        bool placed;
    };
    // Type 3 is refused outside the sides, and the right limit depends on the row: column 12 is
    // accepted on even row 4 but refused on odd row 5. The other types are placed at the same
    // outside cells.
    const Case cases[] = {
        {-1, 4, 3, false}, {12, 5, 3, false}, {12, 4, 3, true}, {0, 4, 3, true},
        {-1, 4, 1, true},  {12, 5, 2, true},
    };
    for (const Case& c : cases) {
        GameObject* obj = fx->CreateEarthBall(c.x, c.y, Under(), c.type);
        EXPECT_EQ(obj != nullptr, c.placed) << c.x << "," << c.y << " type " << c.type;
        if (obj) {
            EXPECT_EQ(State(obj), c.type == 3 ? "SunExplore" : "EarthActive");
        }
    }
    EXPECT_TRUE(fx->CreateFireBall(-2, 4, 0, Under())) << "fire is placed beyond the edge";
    fx->ActiveWaterCombineEffect(Under(), 13, 13, 4, 4, 0);
    int x = 0, y = 0;
    // The water cell was placed last, so it is taken to be the last child in the list.
    CellOf(Shown().back(), x, y);
    EXPECT_EQ(x, 13) << "so is water";
}

TEST_F(EffectTest, SweepsWalkTheirColumnsTurnedByTheirWay) {
    // The numbers are the first and last column, then the first and last row: here column 3 alone,
    // rows 4 to 6.
    fx->ActiveFireCombineEffect(Under(), 3, 3, 4, 6);
    EXPECT_EQ(Placements(), (std::multiset<Placed>{{3, 4, 270}, {3, 5, 270}, {3, 6, 270}}))
        << "from equal to to walks up";
    // Well past the 0.15 s step between columns, so a second column would have shown by now.
    Run(0.5f);
    EXPECT_EQ(Placements().size(), 3u) << "and shows one column";
    // Lets the fire cells of this sweep run out, so that the next comparison sees only its own.
    Run(1.0f);
    fx->ActiveFireCombineEffect(Under(), 5, 4, 2, 2);
    EXPECT_EQ(Placements(), (std::multiset<Placed>{{5, 2, 90}}));
    Run(0.15f);
    EXPECT_EQ(Placements(), (std::multiset<Placed>{{5, 2, 90}, {4, 2, 90}})) << "down to the lower column";
    Run(1.0f);
    fx->ActiveWaterCombineEffect(Under(), 0, 1, 7, 7, 1);
    Run(0.15f);
    EXPECT_EQ(Placements(), (std::multiset<Placed>{{0, 7, 0}, {1, 7, 0}})) << "water is not turned";
}

TEST_F(EffectTest, WaterVariantsPlayTheirStates) {
    for (const auto& [type, state] : {std::pair{0, "WaterActive"}, std::pair{1, "WaterExplore"},
                                      std::pair{2, "WaterExplore"}}) {
        fx->ActiveWaterCombineEffect(Under(), 2, 2, 3, 3, type);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(State(Shown()[0]), state) << "type " << type;
        // Also clears the board for the next variant, whose check expects exactly one object.
        Run(1.45f);
        EXPECT_TRUE(Shown().empty()) << "hidden after 1.4 s";
    }
}

TEST_F(EffectTest, SunBandSpreadsOutToBothSides) {
    fx->ActiveEarthRun(5, 5, Under());
    Run(0.8f);
    EXPECT_TRUE(Shown().empty()) << "the opening flash comes first";
    Run(0.05f);
    EXPECT_EQ(Placements(), (std::multiset<Placed>{{5, 5, 0}}));
    // The centre came at about 0.8 s and the rings follow 0.15 s apart, so by 1.15 s there are 1 +
    // 6 + 12 = 19 objects.
    Run(0.3f);
    EXPECT_EQ(Shown().size(), 19u) << "the cell and its two rings";
    Run(0.15f);  // the wave i = 3, which also closes the band's rows three away
    // Turns and duplicates are dropped here, since this check asks only whether certain cells are
    // covered, not how often or at what angle.
    std::set<std::pair<int, int>> cells;
    for (const auto& [x, y, angle] : Placements()) cells.insert({x, y});
    for (const std::pair<int, int>& c : {std::pair{2, 5}, {8, 5}, {3, 6}, {8, 6}, {3, 7}, {7, 7}, {4, 8}, {7, 8},
                                        {5, 8}, {6, 8}, {4, 2}, {5, 2}})
        EXPECT_EQ(cells.count(c), 1u) << c.first << "," << c.second;
    for (GameObject* obj : Shown()) EXPECT_EQ(State(obj), "SunExplore");
}

TEST_F(EffectTest, AVineTreeIsCachedPerStyle) {
    const Vector3 at = At(5, 5)->transform()->position();
    fx->BreakLeafBubble(at, 1);
    GameObject* tree = fx->Tree3Green.get();
    EXPECT_FALSE(tree) << "cached only once it is hidden";
    // The tree enters its field when it is hidden, so the wait must outlast VINE_TIME. Style 1
    // uses the Tree3Green field.
    Run(Effect::VINE_TIME + 0.05f);
    tree = fx->Tree3Green.get();
    ASSERT_TRUE(tree);
    EXPECT_FALSE(tree->activeSelf());
    fx->BreakLeafBubble(at, 1);
    EXPECT_TRUE(tree->activeSelf()) << "the hidden cached tree is shown again";
    EXPECT_FLOAT_EQ(tree->transform().position().z, -3);
    // Breaks a second bubble while the cached tree is still shown; once both have ended, the field
    // must still hold a tree.
    fx->BreakLeafBubble(at, 1);
    Run(Effect::VINE_TIME + 0.05f);
    EXPECT_NE(fx->Tree3Green.get(), nullptr);
    EXPECT_EQ(fx->Tree1Green.get(), nullptr) << "each style has its own";
}

TEST_F(EffectTest, TheEaglesComeWithTheFourthElementAndFlyOnlyWhenItDetonates) {
    Bubble* shot = MakeShot(BubbleId::Red);
    // The shot collects its elements one at a time, and the eagles must not appear before the
    // fourth.
    for (int id : {BubbleId::Fire, BubbleId::Water, BubbleId::Vine}) shot->UpdateEffectID(id);
    EXPECT_FALSE(fx->newPrefab) << "three elements make no eagles";
    shot->UpdateEffectID(BubbleId::Sun);
    GameObject* eagles[] = {fx->newPrefab.get(), fx->Bird2NewPrefab.get(), fx->bird4Prefab.get(),
                            fx->bird5Prefab.get()};
    for (GameObject* eagle : eagles) ASSERT_TRUE(eagle);
    EXPECT_EQ(BirdFly::instance, eagles[0]->GetComponent<BirdFly>());
    // A second of waiting shows that the eagles stay on the ground until a detonation, however
    // long the shot is held.
    Run(1.0f);
    for (GameObject* eagle : eagles) EXPECT_FALSE(eagle->GetComponent<Animator>()->GetBool("fly"));

    Bubble* dragon = At(5, 5);
    // The code is set directly on a board bubble, so the detonation is tested apart from the shot
    // that prepared the eagles.
    dragon->effectID = ElementCode::AllElements;
    dragon->StartRoutine(dragon->Kill({}, -1), "Kill");
    Run(0.55f);
    for (GameObject* eagle : eagles) EXPECT_TRUE(eagle->GetComponent<Animator>()->GetBool("fly"));
    EXPECT_EQ(eagles[0]->GetComponent<Animator>()->currentStateName(), "Fly");
    Run(0.6f);
    EXPECT_FALSE(fx->newPrefab || fx->Bird2NewPrefab || fx->bird4Prefab || fx->bird5Prefab)
        << "the eagles are gone after their flight";
    EXPECT_EQ(BirdFly::instance, nullptr);
}

TEST_F(EffectTest, TheDragonBurstRemovesItselfWhenItsClipEnds) {
    fx->BurstDragon({0, 0, 0});
    ASSERT_TRUE(fx->tmp);
    Run(1.0f);
    EXPECT_TRUE(fx->tmp);
    // The burst must end between 1.0 s and 1.5 s after it starts.
    Run(0.5f);
    EXPECT_FALSE(fx->tmp);
}

TEST_F(EffectTest, TheEffectsAreTheBoardsWhileTheyLive) {
    EXPECT_EQ(BoardEffects::Current(), fx);
    EXPECT_EQ(Effect::instance, fx);
    // Both global pointers must be cleared with the object, or later callers would reach effects
    // that no longer exist.
    GameObject::Destroy(fx->gameObject());
    engine.Frame();
    EXPECT_EQ(BoardEffects::Current(), nullptr);
    EXPECT_EQ(Effect::instance, nullptr);
}

}  // namespace
