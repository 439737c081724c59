/*
 * Checks how the power panel turns charge into usable powers, inside a running play. UpdatePower
 * reads the charge in progress and sets the bar and the five buttons, unless the game has ended or
 * is paused. ShowPowerPanel pauses the play, and ChoosePower applies a power, takes its price from
 * the charge and closes the panel. The tables run their cases in one play, so each round first
 * sets the state it depends on.
 */
#include <array>
#include <string>

#include "gameplay/PlayFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "powerups/PowerUpController.h"

namespace {

/// A play with the power panel: its charge bar, five buttons and the panel of powers.
class PowerUpControllerTest : public PlayFixture {
protected:
    // The panel gets its bar, its select panel and its buttons before StartAndPlay, so that they
    // are there once the play runs.
    void SetUp() override {
        PlayFixture::SetUp();
        panel = GameObject::Create("PowerPanel")->AddComponent<PowerUpController>();
        panel->PowerFiller = GameObject::Create("PowerFiller")->AddComponent<Image>();
        panel->PowerUpSelectPanel = GameObject::Create("PowerUpSelectPanel");
        panel->PowerUpSelectPanel->SetActive(false);
        for (Ref<Button>* b : Buttons()) *b = GameObject::Create("power button")->AddComponent<Button>();
        StartAndPlay();
    }
    // Returns pointers to the panel's own fields, so SetUp can fill them through the same list.
    // The order gives the bool arrays their meaning: power button, bomb, wild, arrow, more turns.
    std::array<Ref<Button>*, 5> Buttons() {
        return {&panel->PowerButton, &panel->BtnBomb, &panel->BtnWild, &panel->BtnUpgradeArrow, &panel->BtnMoreTurn};
    }
    std::array<bool, 5> Interactable() {
        std::array<bool, 5> on{};
        for (size_t i = 0; i < on.size(); ++i) on[i] = (*Buttons()[i])->interactable();
        return on;
    }
    PowerUpController* panel = nullptr;
};

TEST_F(PowerUpControllerTest, TheChargeOpensTheButtonsByPhase) {
    // The bar shows progress / 20: 12 gives 0.6 and 9 gives 0.45. A charge of 25 is cut to 20 in a
    // running game, but stays 25 once the game has ended.
    const struct {
        const char* what;
        float progress;
        bool ended, paused;
        std::array<bool, 5> on;
        float fill, progressAfter;
    } cases[] = {
        {"a full charge opens all five", 25, false, false, {true, true, true, true, true}, 1, 20},
        {"ten opens the bomb and the wild bubble", 12, false, false, {true, true, true, false, false}, 0.6f, 12},
        {"under ten opens none", 9, false, false, {false, false, false, false, false}, 0.45f, 9},
        {"an ended game opens none", 25, true, false, {false, false, false, false, false}, 0, 25},
        {"a paused game changes nothing", 5, false, true, {true, true, true, true, true}, 0, 5},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        // Opens all five buttons and, with the line below, empties the bar, so the paused case can
        // prove that UpdatePower left both alone.
        panel->ActivePowerButton(1);
        panel->PowerFiller->fillAmount = 0;
        panel->progress = t.progress;
        c->gameEnded = t.ended;
        c->SetPaused(t.paused);
        panel->UpdatePower();
        EXPECT_EQ(Interactable(), t.on);
        EXPECT_FLOAT_EQ(panel->PowerFiller->fillAmount, t.fill);
        EXPECT_EQ(panel->progress, t.progressAfter);
    }
}

TEST_F(PowerUpControllerTest, ChoosingAPowerAppliesItAndPaysForIt) {
    const struct {
        int power;
        float progressAfter;
        bool morphed, arrowUpgraded;
    } cases[] = {{3, 0, false, false}, {1, 10, true, false}, {2, 0, false, true}};
    // From a charge of 20, power 1 costs 10 and the other two cost 20. Power 2 comes last because
    // the arrow upgrade is not cleared between rounds.
    for (const auto& t : cases) {
        SCOPED_TRACE("power " + std::to_string(t.power));
        // Read anew each round, as power 1 changes the loaded bubble for the rounds after it.
        const int loadedId = c->_loadedBubble->ID, loadedValue = c->_loadedBubble->dataValue;
        panel->progress = 20;
        panel->ShowPowerPanel();
        panel->ChoosePower(t.power);
        EXPECT_EQ(panel->progress, t.progressAfter);
        EXPECT_EQ(c->_arrowUpgraded, t.arrowUpgraded);
        if (t.morphed) {
            EXPECT_EQ(c->_loadedBubble->dataValue, BubbleId::Morph);
        } else {
            EXPECT_EQ(c->_loadedBubble->ID, loadedId) << "the loaded bubble is not touched";
            EXPECT_EQ(c->_loadedBubble->dataValue, loadedValue);
        }
        EXPECT_FALSE(panel->PowerUpSelectPanel->activeSelf());
        EXPECT_FALSE(c->gamePaused);
    }
}

TEST_F(PowerUpControllerTest, ThePanelPausesThePlayAndGivesBackThePauseItFound) {
    // Hiding the panel must restore the earlier pause and not simply clear it; the round that
    // begins paused tells the two apart.
    for (const bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused before" : "running before");
        c->SetPaused(pausedBefore);
        panel->ShowPowerPanel();
        EXPECT_TRUE(panel->PowerUpSelectPanel->activeSelf());
        EXPECT_FALSE(panel->PowerButton->interactable());
        EXPECT_TRUE(c->gamePaused);
        panel->HidePowerPanel();
        EXPECT_FALSE(panel->PowerUpSelectPanel->activeSelf());
        EXPECT_EQ(c->gamePaused, pausedBefore);
    }
}

}  // namespace
