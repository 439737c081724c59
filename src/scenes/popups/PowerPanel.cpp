/*
 * Assembles the charge bar, its power button and a select panel, and wires them to one
 * PowerUpController that sits on the root object. Build stores each part in the controller's
 * fields and binds the buttons to its methods: the power button shows the select panel, the close
 * button hides it, and a choice passes its number to ChoosePower. The choices come from a table,
 * so a new power needs a row there, a number in the header and a field in the controller.
 */
#include "scenes/popups/PowerPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "powerups/PowerUpController.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupFrame.h"
#include "scenes/popups/PopupParts.h"

namespace {

struct PowerLook {
    const char* name;
    const char* icon;
    const char* label;
    int power;
    // Names the controller's member that receives this row's button, so one loop can fill a
    // different field for each power.
    Ref<Button> PowerUpController::*field;
};

constexpr PowerLook kPowers[] = {
    {"BtnBomb", "overlay_fire", "Bomb", PowerPanel::kBomb, &PowerUpController::BtnBomb},
    {"BtnWild", "morph_question", "Wild", PowerPanel::kWild, &PowerUpController::BtnWild},
    {"BtnUpgradeArrow", "booster_icon_superaim", "Long Aim", PowerPanel::kUpgradeArrow,
     &PowerUpController::BtnUpgradeArrow},
    {"BtnMoreTurn", "icon_plus", "More Turns", PowerPanel::kMoreTurn, &PowerUpController::BtnMoreTurn},
};
constexpr Vector2 kBarSize{300, 40}, kFillInset{14, 12};
constexpr float kPowerButton = 90, kChoice = 96, kChoiceStep = 104;

// Takes operations without arguments; the choices carry a number and use a lambda instead.
void Bind(Button* button, PowerUpController& panel, void (PowerUpController::*action)()) {
    BindWhileAlive(button, panel, action);
}

}  // namespace

PowerUpController* PowerPanel::Build(Transform* parent) {
    GameObject* root = PopupParts::Rect("PowerPanel", parent, {}, {460, 420})->gameObject();
    auto* panel = root->AddComponent<PowerUpController>();
    Transform* at = &root->transform();

    PopupParts::Picture("PowerBar", at, "hud_star_bar_frame", {-50, 150}, kBarSize, true);
    // The inset is shared by both sides: the fill is 286 by 28, which leaves 7 of frame at each
    // end and 6 above and below.
    Image* fill = PopupParts::Picture("PowerFiller", at, "hud_star_bar_fill", {-50, 150}, kBarSize - kFillInset, true);
    // Replaces the sliced type Picture has just set, so the fill can be cut horizontally to show
    // the charge.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    panel->PowerFiller = fill;
    Button* power = PopupParts::IconButton("PowerButton", at, "button_round_green", "icon_plus", {160, 150}, kPowerButton);
    panel->PowerButton = power;
    Bind(power, *panel, &PowerUpController::ShowPowerPanel);

    const PopupFrame select = PopupFrame::Build(at, "PowerUpSelectPanel", "Powers", {460, 300}, true);
    // Build centres the frame, so it is moved down: its top edge lands at 90, below the power
    // button's lower edge at 105.
    select.root->transform().localPosition = {0, -60, 0};
    panel->PowerUpSelectPanel = select.root;
    if (select.close) Bind(select.close, *panel, &PowerUpController::HidePowerPanel);
    // Centres four choices: -156, -52, 52 and 156. The factor 1.5 is half of the three steps
    // between them, so it changes with the number of rows.
    float x = -kChoiceStep * 1.5f;
    for (const PowerLook& look : kPowers) {
        Button* choice = PopupParts::IconButton(look.name, select.content(), "button_round_orange", look.icon,
                                                {x, -10}, kChoice);
        PopupParts::Label("Label", select.content(), look.label, {x, -82}, {kChoiceStep, 30}, 20);
        // Captured by value, so the button keeps its own number after the loop ends.
        const int chosen = look.power;
        BindWhileAlive(choice, *panel, [chosen](PowerUpController& p) { p.ChoosePower(chosen); });
        panel->*look.field = choice;
        x += kChoiceStep;
    }
    select.root->SetActive(false);
    return panel;
}
