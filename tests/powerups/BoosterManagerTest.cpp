/*
 * Checks what a tap on each booster button spends, changes and shows, and when it is refused. The
 * first fixture starts every test with two of each booster, so a count of 1 after a tap means it
 * was spent and 2 means it was refused. Most tests walk a table of cases inside one play, which is
 * why they put the state, the bubble's effect and the store back before each case. The second
 * fixture adds special bubbles to the level and calls UpdateColor directly to check how the super
 * aim dims and brightens the board.
 */
#include <string>
#include <vector>

#include "board/BoardEffects.h"
#include "gameplay/BubbleTint.h"
#include "level/GlobalData.h"
#include "powerups/BoosterFixture.h"
#include "powerups/CountedBirds.h"

namespace {

using C = Configurations;

/// The bar over the small level, with two of each booster owned.
class BoosterManagerTest : public BoosterFixture {
protected:
    void SetUp() override {
        BoosterFixture::SetUp();
        // Written after the base SetUp, so the buttons may still show older counts; tests that
        // look at the display call ShowBooster first.
        for (int item = 0; item < CoinManager::kBoosterCount; ++item) Own(item, 2);
    }
    void TearDown() override {
        // Tests install a CountedBirds from their own stack, so the pointer is cleared here too in
        // case a failed ASSERT leaves a test before its own reset.
        BoardEffects::SetCurrent(nullptr);
        BoosterFixture::TearDown();
    }
    Bubble* Loaded() const { return c->_loadedBubble.get(); }
    bool StoreOpen() const { return cart->gameObject()->activeSelf() && cart->StorePopup->activeSelf(); }
};

TEST_F(BoosterManagerTest, TheButtonsShowTheStoredCountsOrTheBuyMarker) {
    // A negative stored count is kept as it is in superAimCount but shown like zero: -3 gives no
    // badge, an empty text and the buy marker.
    const struct {
        int owned;
        bool badge;
        const char* text;
    } cases[] = {{0, false, ""}, {1, true, "1"}, {12, true, "12"}, {-3, false, ""}};
    for (const auto& t : cases) {
        SCOPED_TRACE(std::to_string(t.owned) + " owned");
        Own(C::SUPERAIM, t.owned);
        bar->ShowBooster();
        GameObject* button = ButtonOf(C::SUPERAIM);
        EXPECT_EQ(bar->superAimCount, t.owned);
        EXPECT_EQ(Part(button, BoosterManager::BADGE_CHILD)->activeSelf(), t.badge);
        EXPECT_EQ(Part(button, BoosterManager::BUY_MARKER_CHILD)->activeSelf(), !t.badge);
        EXPECT_EQ(CountText(button), t.text);
    }
}

TEST_F(BoosterManagerTest, ABoosterNotOwnedOpensTheStoreAndChangesNothingElse) {
    StartAndPlay();
    for (int item = 0; item < CoinManager::kBoosterCount; ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        Own(item, 0);
        // The tap for the previous item left the store open, so it is closed again to make
        // StoreOpen prove something about this item.
        cart->gameObject()->SetActive(false);
        cart->StorePopup->SetActive(false);
        Use(item);
        EXPECT_TRUE(StoreOpen());
        EXPECT_EQ(Owned(item), 0);
        EXPECT_EQ(c->State(), GameplayController::NORMAL);
        EXPECT_EQ(Loaded()->effectID, ElementCode::None);
        EXPECT_FALSE(c->IsSuperAim());
        EXPECT_FALSE(bar->IsBubbleQueue());
        EXPECT_EQ(bar->barrel->spriteName(), kTwoSlots);
        // A tap that only opens the store must leave the button usable, unlike a protection that
        // was really used.
        EXPECT_TRUE(ButtonOf(item)->GetComponent<Button>()->interactable());
    }
}

TEST_F(BoosterManagerTest, RainbowAndDragonEggDressTheLoadedBubble) {
    const struct {
        int item;
        int templateId;
        int effectID;
        int birds;
    } cases[] = {{C::RAINBOW, BubbleId::Rainbow, ElementCode::RainbowBooster, 0},
                 {C::DRAGONEGG, BubbleId::DragonEgg, ElementCode::AllElements, 1}};
    StartAndPlay();
    for (const auto& t : cases) {
        SCOPED_TRACE("item " + std::to_string(t.item));
        CountedBirds effects;
        BoardEffects::SetCurrent(&effects);
        // The state and the effect go back to a plain bubble, because a bubble still carrying the
        // rainbow would refuse the dragon egg that comes next.
        c->SetState(GameplayController::NORMAL);
        Loaded()->effectID = ElementCode::None;
        Use(t.item);
        Bubble* loaded = Loaded();
        GameObject* overlay = t.item == C::RAINBOW ? loaded->rainbowPart() : loaded->dragonPart();
        ASSERT_NE(overlay, nullptr);
        int unused = -1;
        // The overlay is compared with its prefab: it has the same name and local scale, hangs
        // under the loaded bubble's ShowingPart and sits on the bubble's own position.
        const GameObject* original = BubblePrefabManager::GetPrefab(t.templateId, unused);
        EXPECT_EQ(overlay->name, original->name);
        EXPECT_EQ(overlay->transform().parent(), &loaded->ShowingPart->transform());
        EXPECT_LT((overlay->transform().position() - loaded->transform()->position()).Magnitude(), 1e-4f);
        EXPECT_EQ(overlay->transform().localScale, original->transform().localScale);
        EXPECT_EQ(loaded->effectID, t.effectID);
        EXPECT_FALSE(BubbleTint::ShowingSprite(*loaded)->visible()) << "the colour gives way to the overlay";
        EXPECT_EQ(c->State(), GameplayController::USINGBOOSTER);
        EXPECT_EQ(Owned(t.item), 1);
        // The egg carries all elements and so calls for the birds once, while the rainbow calls
        // for none.
        EXPECT_EQ(effects.birds, t.birds);
        // The counter is a local of this loop pass, so the global pointer has to be dropped before
        // it goes out of scope.
        BoardEffects::SetCurrent(nullptr);
    }
}

TEST_F(BoosterManagerTest, RainbowAndDragonEggRefuseABubbleThatCarriesALanternOrTheOther) {
    const struct {
        const char* what;
        int first;  // a booster used before, or -1 for a lantern
        int second;
    } cases[] = {{"rainbow after a lantern", -1, C::RAINBOW},
                 {"dragon egg after a lantern", -1, C::DRAGONEGG},
                 {"dragon egg after a rainbow", C::RAINBOW, C::DRAGONEGG},
                 {"rainbow after a dragon egg", C::DRAGONEGG, C::RAINBOW}};
    StartAndPlay();
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        // The first booster of the previous case spent one, so the counts are refilled to let
        // every case expect exactly 2 of the second booster.
        for (int item = 0; item < CoinManager::kBoosterCount; ++item) Own(item, 2);
        c->SetState(GameplayController::NORMAL);
        Loaded()->effectID = ElementCode::None;
        // The lantern case sets only the state and leaves the effect at None, so the refusal there
        // has to come from the state.
        if (t.first < 0) c->SetState(GameplayController::USINGLANTERN);
        else Use(t.first);
        // Taken after the first booster and before the second, so the comparison covers only what
        // the second tap does.
        const int effect = Loaded()->effectID, state = c->State();
        Use(t.second);
        EXPECT_EQ(Owned(t.second), 2) << "nothing spent";
        EXPECT_EQ(Loaded()->effectID, effect);
        EXPECT_EQ(c->State(), state);
        // A refusal because of the bubble is not a lack of stock: two are owned, so the store must
        // stay closed.
        EXPECT_FALSE(StoreOpen());
    }
}

TEST_F(BoosterManagerTest, SuperAimUpgradesTheArrowAndTintsTheBoardOncePerLevel) {
    StartAndPlay();
    Use(C::SUPERAIM);
    EXPECT_TRUE(c->IsSuperAim());
    EXPECT_TRUE(c->_arrowUpgraded);
    EXPECT_EQ(Owned(C::SUPERAIM), 1);
    int dimmed = 0;
    // IsBlured adds 1 for each marked bubble, so the sum is the number of bubbles the super aim
    // has dimmed.
    for (const auto& b : *c->board()->GetBubbleList()) dimmed += b->IsBlured();
    EXPECT_EQ(dimmed, 6) << "the loaded blue leaves the reds dimmed";
    Use(C::SUPERAIM);
    EXPECT_EQ(Owned(C::SUPERAIM), 1) << "a second tap spends nothing";
}

TEST_F(BoosterManagerTest, SuperSwapOpensTheThirdSlotOnceAndEvenWithAnEmptyQueue) {
    StartAndPlay();
    for (const bool emptyQueue : {false, true}) {
        SCOPED_TRACE(emptyQueue ? "empty queue" : "queue left");
        Own(C::SUPERSWAP, 2);
        // The launcher sprite, the queue flag and the third slot are all put back to the two-slot
        // start, or the second pass would count as a repeated tap and spend nothing.
        bar->barrel->SetSpriteName(kTwoSlots);
        bar->isBubbleQueue = false;
        PlayStateAccess::PostWaiting(c->supply) = nullptr;
        if (emptyQueue) KeepQueue(0);
        // The bubble expected in the third slot is noted before the tap: the last one in the
        // queue, or null once KeepQueue(0) has emptied it. With an empty queue the slot still
        // opens and the booster is still spent.
        const Bubble* last = emptyQueue ? nullptr : c->lstQueueBubble.back().get();
        Use(C::SUPERSWAP);
        EXPECT_EQ(bar->barrel->spriteName(), kThreeSlots);
        EXPECT_TRUE(bar->IsBubbleQueue());
        EXPECT_EQ(Owned(C::SUPERSWAP), 1);
        EXPECT_EQ(c->_postWaitingBubble.get(), last);
        Use(C::SUPERSWAP);
        EXPECT_EQ(Owned(C::SUPERSWAP), 1) << "a second tap spends nothing";
    }
}

TEST_F(BoosterManagerTest, EachProtectionNeutralisesItsBadBubblesWhateverTheShotCarries) {
    const struct {
        int item;
        int id, subtype;  // the bad bubble placed on the board
    } cases[] = {{C::ANTI_DEATH, BubbleId::Death, BubbleSubtype::None},
                 {C::ANTI_BADBOON, BubbleId::Red, BubbleSubtype::Badboon},
                 {C::ANTI_LATERNDRAIN, BubbleId::LanternDrain, BubbleSubtype::None}};
    MapData map = SmallLevel(12);
    // Puts one bad bubble of each kind side by side in row 3, at x 7, 8 and 9. The map has to be
    // stored before StartAndPlay, which starts the level from it.
    for (int i = 0; i < 3; ++i) map.bubbleData.push_back({7 + i, 3, cases[i].id, cases[i].subtype, -1});
    GlobalData::PreloadedMapData[1] = map;
    StartAndPlay();
    // Unlike the rainbow and the egg, the protections work on the board and not on the shot, so
    // they must be accepted while a booster is already in use.
    c->SetState(GameplayController::USINGBOOSTER);
    const BubbleList& bubbles = *c->board()->GetBubbleList();
    auto count = [&bubbles](int id, int subtype) {
        int n = 0;
        // A badboon has the ID of an ordinary red, so it can be told apart only by subID. Without
        // a subtype the ID decides, as for Death or Neutral.
        for (const auto& b : bubbles) n += subtype == BubbleSubtype::None ? b->ID == id : b->subID == subtype;
        return n;
    };
    for (const auto& t : cases) {
        SCOPED_TRACE("item " + std::to_string(t.item));
        const int neutral = count(BubbleId::Neutral, BubbleSubtype::None);
        // Each later bad bubble must still be there when its turn comes, which shows that the
        // protections used before it left it alone.
        ASSERT_EQ(count(t.id, t.subtype), 1);
        Use(t.item);
        EXPECT_EQ(count(t.id, t.subtype), 0);
        // Exactly one more neutral bubble means the bad one was turned into a neutral one and no
        // other bubble was changed with it.
        EXPECT_EQ(count(BubbleId::Neutral, BubbleSubtype::None), neutral + 1) << "only its own kind";
        EXPECT_EQ(Owned(t.item), 1);
        EXPECT_FALSE(ButtonOf(t.item)->GetComponent<Button>()->interactable());
    }
    EXPECT_TRUE(c->isAntiDeath && c->isAntiBadboon && c->isAntiLaternDrain);
}

TEST_F(BoosterManagerTest, TheSharedSlotShowsTheDragonEggOrTheProtectionsTheLevelNeeds) {
    const struct {
        std::vector<int> types;
        bool dragon, death, badboon, drain;
    } cases[] = {{{BubbleId::Blue}, true, false, false, false},
                 {{BubbleId::Death}, false, true, false, false},
                 {{BubbleId::LanternDrain, BubbleSubtype::Badboon}, false, false, true, true}};
    for (const auto& t : cases) {
        SCOPED_TRACE("case " + std::to_string(t.types[0]));
        bar->SetActiveAntiBooster(0);  // the level's start: the egg
        // Calls add up after the reset: the last case passes a bubble ID and then a subtype, and
        // both matching buttons must show together while the egg gives way.
        for (const int type : t.types) bar->SetActiveAntiBooster(type);
        EXPECT_EQ(bar->dragonBubble->activeSelf(), t.dragon);
        EXPECT_EQ(bar->antiDeath->activeSelf(), t.death);
        EXPECT_EQ(bar->antiBadboon->activeSelf(), t.badboon);
        EXPECT_EQ(bar->antiLaternDrain->activeSelf(), t.drain);
    }
}

TEST_F(BoosterManagerTest, TheLastBoosterOfAKindLeavesAnEmptyCountAndTheBuyMarker) {
    StartAndPlay();
    const struct {
        int owned;
        const char* text;
        bool marker;
    } cases[] = {{3, "2", false}, {1, "", true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(std::to_string(t.owned) + " owned");
        Own(C::ANTI_DEATH, t.owned);
        // Brings the button to the stored count before the tap. None follows the tap, so
        // UseBooster itself has to refresh the text and the marker: 3 owned becomes "2", and 1
        // owned becomes an empty text with the buy marker.
        bar->ShowBooster();
        Use(C::ANTI_DEATH);
        EXPECT_EQ(Owned(C::ANTI_DEATH), t.owned - 1);
        EXPECT_EQ(CountText(ButtonOf(C::ANTI_DEATH)), t.text);
        EXPECT_EQ(Part(ButtonOf(C::ANTI_DEATH), BoosterManager::BUY_MARKER_CHILD)->activeSelf(), t.marker);
    }
}

TEST_F(BoosterManagerTest, NoBoosterIsUsedAtTheEndOrWithAShotInFlight) {
    StartAndPlay();
    const struct {
        int state;
        bool shooting;
    } cases[] = {{GameplayController::LOSING, false}, {GameplayController::WINNING, false}, {GameplayController::NORMAL, true}};
    for (const auto& t : cases) {
        SCOPED_TRACE("state " + std::to_string(t.state) + (t.shooting ? " in flight" : ""));
        c->SetState(t.state);
        c->isShooting = t.shooting;
        // Nothing needs refilling between cases, since every tap must be refused and leave the
        // count at 2.
        for (int item = 0; item < CoinManager::kBoosterCount; ++item) {
            Use(item);
            EXPECT_EQ(Owned(item), 2) << "item " << item;
        }
        EXPECT_FALSE(cart->gameObject()->activeSelf());
    }
    c->isShooting = false;
}

TEST_F(BoosterManagerTest, NoBoosterIsUsedOrOfferedForSaleInTheEndlessMode) {
    StartAndPlay();
    // The mode is a global that outlives the test, so it is set back at the end. Only EXPECT
    // checks lie in between, and these do not leave the test when they fail.
    GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
    // Owning two shows that nothing is spent, and owning none shows that the store is not offered
    // instead.
    for (const int owned : {2, 0}) {
        for (int item = 0; item < CoinManager::kBoosterCount; ++item) {
            SCOPED_TRACE("item " + std::to_string(item) + ", " + std::to_string(owned) + " owned");
            Own(item, owned);
            Use(item);
            EXPECT_EQ(Owned(item), owned);
            EXPECT_FALSE(cart->gameObject()->activeSelf());
        }
    }
    EXPECT_EQ(Loaded()->effectID, ElementCode::None);
    EXPECT_FALSE(c->IsSuperAim());
    EXPECT_FALSE(bar->IsBubbleQueue());
    GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
}

TEST_F(BoosterManagerTest, AButtonOfAnotherNameUsesNothing) {
    StartAndPlay();
    // With nothing owned, a recognised button would open the store, so a closed store proves that
    // the name was not matched. A null button must be ignored in the same way.
    for (int item = 0; item < CoinManager::kBoosterCount; ++item) Own(item, 0);
    bar->UseBooster(GameObject::Create("Rainbow"));
    bar->UseBooster(nullptr);
    EXPECT_FALSE(cart->gameObject()->activeSelf()) << "not even the store opens";
    EXPECT_EQ(c->State(), GameplayController::NORMAL);
}

TEST_F(BoosterManagerTest, ABoosterBoughtInTheStoreShowsOnItsButton) {
    StartAndPlay();
    Own(C::SUPERSWAP, 0);
    bar->ShowBooster();
    // The coins are set to exactly the price, so this also covers a purchase that takes the last
    // coin.
    Settings::SetInt(CoinManager::KEY_COIN, CoinManager::COST_SUPERSWAP);
    cart->BuyItem(C::SUPERSWAP);
    // ShowBooster is not called after the purchase, so BuyItem has to bring the bar's count, text
    // and marker up to date.
    EXPECT_EQ(bar->superSwapCount, 1);
    EXPECT_EQ(CountText(ButtonOf(C::SUPERSWAP)), "1");
    EXPECT_FALSE(Part(ButtonOf(C::SUPERSWAP), BoosterManager::BUY_MARKER_CHILD)->activeSelf());
}

TEST_F(BoosterManagerTest, TheStoreCountsAsActiveWhileItsObjectIsOn) {
    engine.Frame();  // the store sets itself up and waits switched off
    EXPECT_FALSE(bar->IsCoinStoreActive());
    cart->gameObject()->SetActive(true);
    EXPECT_TRUE(bar->IsCoinStoreActive());
    EXPECT_TRUE(bar->isActiveShop());
    EXPECT_TRUE(bar->IsCoinStoreActiveAndEnabled());
    // Switching off the component but not its object separates the two queries: the store still
    // counts as active, but no longer as active and enabled.
    cart->SetEnabled(false);
    EXPECT_TRUE(bar->IsCoinStoreActive());
    EXPECT_FALSE(bar->IsCoinStoreActiveAndEnabled());
    // A bar without a shop must answer that no store is active.
    bar->shop = nullptr;
    EXPECT_FALSE(bar->IsCoinStoreActive());
}

}  // namespace

namespace {

/// The small level with the pieces the super aim treats apart: locks and a chain on the second
/// row (next to the blue top row), a lone blue under the reds, and a metal bubble.
class SuperAimTintTest : public BoosterFixture {
protected:
    void SetUp() override {
        BoosterFixture::SetUp();
        MapData map = SmallLevel(12);
        // The first two numbers are the x and y that At looks up, and the last value is the colour
        // behind a lock or chain: this one at (7, 3) hides a blue. Bubbles with nothing behind
        // them have -1.
        map.bubbleData.push_back({7, 3, BubbleId::LockRow, BubbleSubtype::None, BubbleId::Blue});
        map.bubbleData.push_back({8, 3, BubbleId::LockDown60, BubbleSubtype::None, BubbleId::Red});
        map.bubbleData.push_back({9, 3, BubbleId::ChainUp60, BubbleSubtype::None, BubbleId::Blue});
        map.bubbleData.push_back({10, 3, BubbleId::Metal, BubbleSubtype::None, -1});
        map.bubbleData.push_back({2, 2, BubbleId::Blue, BubbleSubtype::None, -1});
        GlobalData::PreloadedMapData[1] = map;
        StartAndPlay();
        // The expected tints all assume a blue shot. A failed ASSERT in SetUp keeps the test body
        // from running on another colour.
        ASSERT_EQ(c->_loadedBubble->ID, BubbleId::Blue);
    }
    Bubble* At(int x, int y) const {
        for (const auto& b : *c->board()->GetBubbleList())
            if (b->_positionX == x && b->_positionY == y) return b.get();
        return nullptr;
    }
    // Sends the bar the loaded bubble's ID and part name as a real change of shot would; effectId
    // None dims by colour, and an element brightens.
    void Tint(int effectId) {
        const Bubble* loaded = c->_loadedBubble.get();
        bar->UpdateColor(loaded->ID, loaded->ShowingPart->name, effectId);
    }
    // For a lock or chain the showing sprite is the piece in front, so the colour behind it has to
    // be read through Inner.
    static Color Showing(const Bubble* b) { return BubbleTint::ShowingSprite(*b)->color; }
    static Color Inner(const Bubble* b) { return BubbleTint::LastPartSprite(*b)->color; }
};

TEST_F(SuperAimTintTest, TheLoadedColourStaysBrightWhereItCanPopAndTheRestIsDimmed) {
    // Colour alone does not keep a bubble bright: the lone blue at (2, 2) has no blue beside it
    // and is dimmed, while the blue at (0, 4) stays white. The tint and the mark are separate too,
    // as the lock over blue is white inside and yet marked.
    Tint(ElementCode::None);
    const struct {
        const char* what;
        int x, y;
        bool inner;  // the tint is on the colour behind a lock or chain piece
        bool dimmed, marked;
        int lock;
    } cases[] = {
        {"a blue in the blue row", 0, 4, false, false, false, LockValue::None},
        {"a red", 1, 3, false, true, true, LockValue::None},
        {"a lone blue", 2, 2, false, true, true, LockValue::None},
        {"a lock over blue next to blue", 7, 3, true, false, true, LockValue::Row},
        {"a lock over red", 8, 3, true, true, true, LockValue::Down60},
        {"a chain piece", 9, 3, true, true, true, LockValue::Up60},
        {"metal", 10, 3, false, true, true, LockValue::None},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Bubble* b = At(t.x, t.y);
        ASSERT_NE(b, nullptr);
        const Color colour = t.inner ? Inner(b) : Showing(b);
        EXPECT_EQ(colour, t.dimmed ? BubbleTint::kDim : BubbleTint::kWhite);
        EXPECT_EQ(b->IsBlured(), t.marked);
        if (t.lock != LockValue::None) {
            EXPECT_EQ(b->Lock, t.lock);
        }
    }
}

TEST_F(SuperAimTintTest, AnElementalShotBrightensAllButDeathMetalAndSpike) {
    Tint(ElementCode::None);
    // The second call runs over an already dimmed board, so a white red here was brightened again
    // and had not merely been left untouched.
    Tint(ElementCode::FireBit);
    EXPECT_EQ(Showing(At(1, 3)), BubbleTint::kWhite);
    EXPECT_EQ(Showing(At(2, 2)), BubbleTint::kWhite);
    EXPECT_EQ(Showing(At(10, 3)), BubbleTint::kDim) << "metal keeps its tint";
    EXPECT_TRUE(At(1, 3)->IsBlured()) << "the marks stay for the restoring";
    // Restoring clears the marks as well as the tints, metal included, and one frame is enough for
    // the routine to do it.
    c->RunRoutine(c->ToogleBlurBubbles(true, 0), "ToogleBlurBubbles");
    engine.Frame();
    for (const auto& b : *c->board()->GetBubbleList()) {
        EXPECT_FALSE(b->IsBlured());
        EXPECT_EQ(b->IsLock() || b->IsChain() ? Inner(b.get()) : Showing(b.get()), BubbleTint::kWhite);
    }
}

TEST_F(SuperAimTintTest, ABubbleAlreadyCarryingAnElementIsLeftAlone) {
    Bubble* red = At(1, 3);
    // The element is set before the tint. The same red at (1, 3) is dimmed and marked when it
    // carries none.
    red->effectID = ElementCode::WaterBit;
    Tint(ElementCode::None);
    EXPECT_EQ(Showing(red), BubbleTint::kWhite);
    EXPECT_FALSE(red->IsBlured());
}

}  // namespace
