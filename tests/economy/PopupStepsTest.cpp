/*
 * Plays the store's popup sequences frame by frame and checks, at chosen frames, which popups are
 * switched on and which phase has been recorded. Tables of cases feed one runner, which puts the
 * store into a known state, starts a sequence with a single call and advances the engine from
 * checkpoint to checkpoint. The runner takes the phase reader as an argument, so it serves both
 * the play scene, whose phase lies in the coin manager's action, and the home scene, whose phase
 * goes through StorePhase. Separate tests cover the popup animations, the popup to return to and
 * the delivery of phases to a sink.
 */
#include <functional>

#include "economy/IStorePhaseSink.h"
#include "economy/StoreFixture.h"

namespace {

using State = Configurations::State;
using Index = CartController::PopupIndex;

/// What shows and which phase is recorded after so many frames of a sequence.
struct Checkpoint {
    // Counted from the call that starts the sequence, not from the previous checkpoint, so the
    // steps of a case must be in ascending order. A value of 0 checks what the call did by itself,
    // before any frame ran.
    int frames;
    // Compared as a whole set, so a popup left on by mistake fails the case. An empty set means
    // that the store object is off too.
    std::set<std::string> shown;
    State phase;
};

// One row of a table: the state a sequence starts from, the call that starts it and what must be
// seen along the way.
struct SequenceCase {
    const char* name;
    const char* from;  // the popup showing before; null: the store is off
    // Written to IndexPopup before the run. Closing the warning depends on it: with StorePopup the
    // store popup comes back, with BuyBooster everything goes off.
    Index entry;
    // Decides where closing the free coins popup leads: 2 goes back to buy coins, 3 switches
    // everything off. Rows that don't depend on it use -1.
    int popupidx;
    std::function<void(CartController&)> run;
    std::vector<Checkpoint> steps;
};

class PopupStepsTest : public StoreFixture {
protected:
    // Returns the store's own slot, not a copy. A name that matches no popup gives StorePopup, so
    // a new row needs the exact spelling used by PopupName.
    ObjectRef& ByName(const std::string& name) {
        for (ObjectRef* popup : Popups())
            if (PopupName(popup) == name) return *popup;
        return cart->StorePopup;
    }
    // Brings the store to the starting state of a case, since all cases of a table share one store
    // object.
    void Prepare(const SequenceCase& c) {
        // This has to come before the switching off below: a step still pending from the last case
        // could otherwise turn a popup on again. The longest sequence checked here takes 3 * 33 =
        // 99 frames, well within 200.
        engine.RunFrames(200);  // whatever the last case left running ends
        for (ObjectRef* popup : Popups()) (*popup)->SetActive(false);
        cart->gameObject()->SetActive(false);
        // Without a starting popup the store object stays off as well, so the sequence itself has
        // to switch it on.
        if (c.from) Showing(ByName(c.from));
        cart->IndexPopup = c.entry;
        cart->popupidx = c.popupidx;
        // Both records are reset, whichever of them the case reads, so a phase left by the
        // previous case can't satisfy a checkpoint.
        CoinManager::action.gameState = Configurations::NOTHING;
        StorePhase::Reset();
    }
    /// Runs the case and checks each checkpoint; `phase` reads G or H.
    void Play(const SequenceCase& c, const std::function<State()>& phase) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        c.run(*cart);
        int ran = 0;
        for (const Checkpoint& step : c.steps) {
            // Only the difference is run: checkpoints at 33 and 66 give two runs of 33 frames, and
            // a first checkpoint at 0 runs none.
            engine.RunFrames(step.frames - ran);
            ran = step.frames;
            EXPECT_EQ(Shown(), step.shown) << "after " << step.frames << " frames";
            EXPECT_EQ(phase(), step.phase) << "after " << step.frames << " frames";
        }
    }
};

// S - 1 is the last frame before a switch and S the frame of the switch, so a pair of such
// checkpoints pins the delay exactly.
constexpr int S = 33;  // frames of one popup step, 0.55 s

// The phase as the play scene records it, read anew at each checkpoint.
State G() { return CoinManager::action.gameState; }

TEST_F(PopupStepsTest, GameSceneSequencesSwitchPopupsInStepsAndRecordTheirPhase) {
    // In most rows that lead to another popup, DELAY is recorded at once, the old popup goes and
    // the new one opens at S, and the final phase follows at 2 * S. With no popup before, the
    // first step falls away: buy coins opens at frame 0 and records BUYCOINS at S. Closing the
    // store in play through ClosePopup is timed differently, with everything off at frame 30.
    const SequenceCase cases[] = {
        {"warning over the store", "StorePopup", Index::BuyCoins, -1, [](CartController& s) { s.Warning(); },
         {{0, {"Store", "StorePopup"}, State::DELAY},
          {S, {"Store", "NotEnoughPopup"}, State::DELAY},
          {2 * S, {"Store", "NotEnoughPopup"}, State::WARNING}}},
        {"warning over the buy popup", "BuyBoosterPopup", Index::StorePopup, -1, [](CartController& s) { s.Warning(); },
         {{S, {"Store", "NotEnoughPopup"}, State::DELAY}, {2 * S, {"Store", "NotEnoughPopup"}, State::WARNING}}},
        {"warning closed back to the store", "NotEnoughPopup", Index::StorePopup, -1,
         [](CartController& s) { s.CloseWarning(); },
         {{S - 1, {"Store", "NotEnoughPopup"}, State::DELAY},
          {S, {"Store", "StorePopup"}, State::DELAY},
          {2 * S, {"Store", "StorePopup"}, State::SHOPPING}}},
        {"warning closed over the buy popup", "NotEnoughPopup", Index::BuyBooster, -1,
         [](CartController& s) { s.CloseWarning(); },
         {{S, {}, State::DELAY}}},
        {"buy coins from the store", "StorePopup", Index::StorePopup, -1,
         [](CartController& s) { s.OpenBuyCoinsPopup(2); },
         {{0, {"Store", "StorePopup"}, State::DELAY},
          {S, {"Store", "BuyCoinPopup"}, State::DELAY},
          {2 * S, {"Store", "BuyCoinPopup"}, State::BUYCOINS}}},
        {"buy coins from the warning", "NotEnoughPopup", Index::StorePopup, -1,
         [](CartController& s) { s.OpenBuyCoinsPopup(1); },
         {{S, {"Store", "BuyCoinPopup"}, State::DELAY}, {2 * S, {"Store", "BuyCoinPopup"}, State::BUYCOINS}}},
        {"buy coins with no popup before", nullptr, Index::StorePopup, -1,
         [](CartController& s) { s.OpenBuyCoinsPopup(0); },
         {{0, {"Store", "BuyCoinPopup"}, State::DELAY}, {S, {"Store", "BuyCoinPopup"}, State::BUYCOINS}}},
        {"buy coins closed back to the store", "BuyCoinPopup", Index::BuyCoins, -1,
         [](CartController& s) { s.CloseBuyCoinsPopup(); },
         {{S - 1, {"Store", "BuyCoinPopup"}, State::NOTHING}, {S, {"Store", "StorePopup"}, State::NOTHING}}},
        {"free coins from buy coins", "BuyCoinPopup", Index::BuyCoins, -1,
         [](CartController& s) { s.OpenFreeCoinPopup(2); },
         {{0, {"Store", "BuyCoinPopup"}, State::DELAY},
          {S, {"Store", "GetFreeCoinPopup"}, State::DELAY},
          {2 * S, {"Store", "GetFreeCoinPopup"}, State::GETFREECOIN}}},
        {"free coins closed back to buy coins", "GetFreeCoinPopup", Index::BuyCoins, 2,
         [](CartController& s) { s.CloseFreeCoinPopup(); },
         {{S, {"Store", "BuyCoinPopup"}, State::DELAY}, {2 * S, {"Store", "BuyCoinPopup"}, State::BUYCOINS}}},
        {"free coins of the map offer closed", "GetFreeCoinPopup", Index::BuyCoins, 3,
         [](CartController& s) { s.CloseFreeCoinPopup(); },
         {{S, {}, State::DELAY}}},
        {"free coins hidden at once", "GetFreeCoinPopup", Index::BuyCoins, 2,
         [](CartController& s) { s.HideFreeCoinPopup(); },
         {{0, {}, State::DELAY}, {2 * S, {}, State::DELAY}}},  // the store goes off with its popups
        {"the store closed in play", "StorePopup", Index::StorePopup, -1, [](CartController& s) { s.ClosePopup(); },
         {{29, {"Store", "StorePopup"}, State::DELAY}, {30, {}, State::PLAYING}}},
        {"the store closed leaves the play's phase", "StorePopup", Index::StorePopup, -1,
         [](CartController& s) { s.CloseStorePopup(); },
         {{S, {}, State::NOTHING}}},
        {"the store opened", nullptr, Index::BuyCoins, -1, [](CartController& s) { s.OpenStorePopup(); },
         {{0, {"Store", "StorePopup"}, State::NOTHING}, {S, {"Store", "StorePopup"}, State::NOTHING}}},
        {"extra bubbles bought: the confirmation", "_10ExtraPopup", Index::StorePopup, -1,
         [](CartController& s) { s.Buy10Extra(); },
         {{S, {"Store", "ConfirmPopup"}, State::NOTHING}}},
        {"confirmation closed", "ConfirmPopup", Index::StorePopup, -1,
         [](CartController& s) { s.CloseConfirmPopup(); },
         {{S - 1, {"Store", "ConfirmPopup"}, State::NOTHING}, {S, {}, State::NOTHING}}},
        {"extra bubbles declined", "_10ExtraPopup", Index::StorePopup, -1,
         [](CartController& s) { s.CloseAddExtraBubble(); },
         {{S - 1, {"Store", "_10ExtraPopup"}, State::NOTHING}, {S, {}, State::NOTHING}}},
    };
    for (const SequenceCase& c : cases) {
        // Buying the extra bubbles costs 40 coins, so the balance is filled up for that row to
        // reach the confirmation.
        CoinManager::SetBalance(100);
        Play(c, G);
    }
}

TEST_F(PopupStepsTest, APopupHidesBeforeItGoesAndTheNextOneOpens) {
    Showing(cart->StorePopup);
    cart->Warning();
    // The hide animation starts within the call, while the popup is still switched on; the
    // warning's opening animation is only seen one step later.
    EXPECT_EQ(Playing(cart->StorePopup), "HideCoinPopup");
    engine.RunFrames(S);
    EXPECT_EQ(Playing(cart->NotEnoughPopup), "OpenCoinPopup");
    cart->ShowAddExtraBubblePopup();
    // No frame has run since the call, so this offer opens without waiting for a step.
    EXPECT_EQ(Playing(cart->_10ExtraPopup), "OpenCoinPopup");
}

TEST_F(PopupStepsTest, TheStoreOpensWhereTheWarningAndFreeCoinsReturn) {
    // A value other than the expected one, so that StorePopup below can only come from
    // OpenStorePopup.
    cart->IndexPopup = Index::ExtraPopup;
    cart->OpenStorePopup();
    EXPECT_EQ(cart->IndexPopup, Index::StorePopup);
    EXPECT_EQ(promotion.screens, std::vector<std::string>{"Shop Screen"});
    cart->OpenBuyCoinsPopup(2);
    // Two steps let the buy coins sequence finish before the next one starts.
    engine.RunFrames(2 * S);
    EXPECT_EQ(cart->IndexPopup, Index::BuyCoins);
    cart->OpenFreeCoinPopup(2);
    EXPECT_EQ(cart->popupidx, 2);
    EXPECT_EQ(promotion.screens, (std::vector<std::string>{"Shop Screen", "Get Coins Screen", "Get Free Coins Screen"}));
}

// Keeps the phases in the order they arrive, so that a test can check the whole series and not
// just the last one.
class RecordingSink : public IStorePhaseSink {
public:
    std::vector<State> phases;
    void SetStorePhase(State state) override { phases.push_back(state); }
};

TEST_F(PopupStepsTest, HomeSceneSequencesRecordThePhaseForTheHomeController) {
    RecordingSink sink;
    // Build index 1 selects the home scene's behaviour. Opening the store then records DELAY and
    // SHOPPING, where the play scene records nothing, and free coins over buy coins takes three
    // steps instead of two.
    cart->buildIndex = 1;
    // Here the phase is read from StorePhase, which keeps the last one even with no sink
    // registered.
    const auto H = [] { return StorePhase::Last(); };
    const SequenceCase cases[] = {
        {"store opened", nullptr, Index::BuyCoins, -1, [](CartController& s) { s.OpenStorePopup(); },
         {{0, {"Store", "StorePopup"}, State::DELAY}, {S, {"Store", "StorePopup"}, State::SHOPPING}}},
        {"store closed", "StorePopup", Index::StorePopup, -1, [](CartController& s) { s.CloseStorePopup(); },
         {{S - 1, {"Store", "StorePopup"}, State::NOTHING}, {S, {}, State::NOTHING}}},
        {"warning", "StorePopup", Index::StorePopup, -1, [](CartController& s) { s.Warning(); },
         {{S, {"Store", "NotEnoughPopup"}, State::DELAY}, {2 * S, {"Store", "NotEnoughPopup"}, State::WARNING}}},
        {"warning closed", "NotEnoughPopup", Index::StorePopup, -1, [](CartController& s) { s.CloseWarning(); },
         {{S, {"Store", "StorePopup"}, State::DELAY}, {2 * S, {"Store", "StorePopup"}, State::SHOPPING}}},
        {"free coins over buy coins", "BuyCoinPopup", Index::BuyCoins, -1,
         [](CartController& s) { s.OpenFreeCoinPopup(2); },
         {{S, {"Store", "BuyCoinPopup"}, State::DELAY},
          {2 * S, {"Store", "GetFreeCoinPopup"}, State::DELAY},
          {3 * S, {"Store", "GetFreeCoinPopup"}, State::GETFREECOIN}}},
        {"free coins from the warning", "NotEnoughPopup", Index::StorePopup, -1,
         [](CartController& s) { s.OpenFreeCoinPopup(1); },
         {{S, {"Store", "GetFreeCoinPopup"}, State::DELAY}, {2 * S, {"Store", "GetFreeCoinPopup"}, State::GETFREECOIN}}},
        {"free coins closed back to buy coins", "GetFreeCoinPopup", Index::BuyCoins, 2,
         [](CartController& s) { s.CloseFreeCoinPopup(); },
         {{S, {"Store", "BuyCoinPopup"}, State::DELAY}, {2 * S, {"Store", "BuyCoinPopup"}, State::SHOPPING}}},
        {"free coins of an offer closed", "GetFreeCoinPopup", Index::BuyCoins, 3,
         [](CartController& s) { s.CloseFreeCoinPopup(); },
         {{S, {}, State::NOTHING}}},
    };
    for (const SequenceCase& c : cases) {
        Play(c, H);
        EXPECT_TRUE(sink.phases.empty());  // no sink registered: the phase is only kept
    }
    // With the home controller's sink, every recorded phase reaches it in order.
    SequenceCase warning = cases[2];
    // Prepare runs first because it resets StorePhase and lets old steps end; the sink then
    // receives this warning's phases alone. The case is picked by its position in the table, so
    // reordering the rows changes what is run.
    Prepare(warning);
    StorePhase::SetSink(&sink);
    warning.run(*cart);
    engine.RunFrames(2 * S);
    EXPECT_EQ(sink.phases, (std::vector<State>{State::DELAY, State::WARNING}));
    // The sink is a local of this test, so it is taken out before it goes out of scope. The
    // warning after it still runs, but the list stays at two phases.
    StorePhase::ClearSink(&sink);
    cart->Warning();
    EXPECT_EQ(sink.phases.size(), 2u);
}

}  // namespace
