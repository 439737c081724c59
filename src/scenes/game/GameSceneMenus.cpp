/*
 * Builds the game scene's menu canvas and wires it up. Build creates the root object and the dim,
 * then runs four Add steps that put their popups under that same canvas. A step builds a popup,
 * stores its frame in the scene controller and binds its buttons; the win and lose steps also hand
 * stars and labels to the GameplayController. No state is kept here: later presses go from the
 * button to a GameSceneController method, or to a PlayServices call for the two social buttons.
 */
#include "scenes/game/GameSceneMenus.h"

#include <functional>

#include "board/SoundCues.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlayServices.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/audio/SettingsPanel.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/game/PanelPause.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/InvitePopup.h"
#include "scenes/popups/LosePopup.h"
#include "scenes/popups/PausePopup.h"
#include "scenes/popups/RatePopup.h"
#include "scenes/popups/SettingsPopup.h"
#include "scenes/popups/WinPopup.h"

namespace {

using Action = void (GameSceneController::*)();

constexpr Color kWinScoreColor{1, 0.6f, 0.12f, 1};

// Takes only scene methods without arguments, as Action spells out. HideRateMenu needs a bool, so
// its two buttons call BindWhileAlive directly with a lambda.
void Bind(Button* button, GameSceneController& scene, Action action) { BindWhileAlive(button, scene, action); }

/// A button of the social service: shown only when the service installed its call.
void BindService(Button* button, const std::function<void()>& service) {
    // A popup may lack the button, in which case there is nothing to bind or hide.
    if (!button) return;
    if (!service) {
        button->gameObject()->SetActive(false);
        return;
    }
    // The lambda holds its own copy of the service, so the press doesn't depend on the
    // PlayServices member still holding that call. Which service is used, and whether the button
    // shows, is settled when the menus are built, so services have to be installed before Build.
    button->onClick.AddListener([service] {
        SoundCues::Play(SoundCue::ReleaseButton);
        service();
    });
}

}  // namespace

void GameSceneMenus::Build(GameplayController& c, GameSceneController& scene) {
    GameObject* root = GameObject::Create("MenuCanvas");
    root->AddComponent<Canvas>()->sortingOrder = kCanvasOrder;
    // Created before the popups, so it is the canvas's first child and they follow it as later
    // siblings. It starts switched off and the scene controller gets it as PopupBackground.
    GameObject* dim = GameObject::Create("PopupBackground", &root->transform());
    RectTransform::Of(dim)->FillParent();
    dim->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);  // and it takes the presses meant for the play
    dim->SetActive(false);
    scene.PopupBackground = dim;
    AddPauseAndSettings(root->transform(), scene);
    AddWinMenu(root->transform(), c, scene);
    AddLoseMenu(root->transform(), c, scene);
    AddRateAndInvite(root->transform(), scene);
}

void GameSceneMenus::AddPauseAndSettings(Transform& canvas, GameSceneController& scene) {
    const PausePopup pause = PausePopup::Build(&canvas);
    scene.PauseMenu = pause.frame.Closed();
    // PanelPause sits on the canvas object, which stays on when the pause menu is built closed,
    // and reaches the panel through its reference.
    canvas.gameObject()->AddComponent<PanelPause>()->panel = pause.frame.panel;
    scene.ResumeButton = pause.resume;
    Bind(pause.resume, scene, &GameSceneController::ResumeButtonAction);
    Bind(pause.restart, scene, &GameSceneController::RestartLevel);
    Bind(pause.settings, scene, &GameSceneController::OpenSetting);
    Bind(pause.home, scene, &GameSceneController::GoToHomeScene);

    // The settings popup comes from SettingsPanel::Place rather than from a Build of its own, and
    // the scene gets the frame's root directly instead of the result of Closed(). Only its close
    // button is bound here.
    const SettingsPopup settings = SettingsPanel::Place(&canvas);
    scene.OptionMenu = settings.frame.root;
    Bind(settings.frame.close, scene, &GameSceneController::CloseSetting);
}

void GameSceneMenus::AddWinMenu(Transform& canvas, GameplayController& c, GameSceneController& scene) {
    const WinPopup win = WinPopup::Build(&canvas);
    scene.WinMenu = win.frame.Closed();
    // Star i of the popup goes to slot i of StarDisplay, so the order of the popup's stars must
    // match the order in which the play uses the slots. A missing star leaves its slot as it was.
    for (int i = 0; i < 3; ++i)
        if (win.stars[i]) c.StarDisplay[i] = win.stars[i]->gameObject();
    if (win.score) {
        // The popup's light label vanishes on the menu's cream panel; the score is its headline.
        win.score->color = kWinScoreColor;
        c.txtWinScore = win.score->gameObject();
    }
    if (win.coins) c.coinNumber = win.coins->gameObject();
    Bind(win.home, scene, &GameSceneController::GoToHomeScene);
    Bind(win.restart, scene, &GameSceneController::RestartLevel);
    Bind(win.next, scene, &GameSceneController::NextLevel);
}

// Fills LoseMenu and the coin label for the lose sequence. The invite button is bound first and
// hidden only when both social calls are missing: with just one installed it still opens the
// invite menu, where BindService hides the button of the other.
void GameSceneMenus::AddLoseMenu(Transform& canvas, GameplayController& c, GameSceneController& scene) {
    const LosePopup lose = LosePopup::Build(&canvas);
    scene.LoseMenu = lose.frame.Closed();
    if (lose.coins) c.loseCoinNumber = lose.coins->gameObject();
    Bind(lose.home, scene, &GameSceneController::GoToHomeScene);
    Bind(lose.restart, scene, &GameSceneController::RestartLevel);
    Bind(lose.invite, scene, &GameSceneController::ShowInviteMenu);
    // Without a social service the invite menu would offer nothing to do.
    if (lose.invite && !PlayServices::InviteFriends && !PlayServices::ShareGame)
        lose.invite->gameObject()->SetActive(false);
}

// Runs last of the four steps. The rate popup has two ways out that differ only in the flag given
// to HideRateMenu: true from "later", false from the close button.
void GameSceneMenus::AddRateAndInvite(Transform& canvas, GameSceneController& scene) {
    const RatePopup rate = RatePopup::Build(&canvas);
    scene.RateMenu = rate.frame.Closed();
    Bind(rate.rate, scene, &GameSceneController::ShowRate);
    // "Later" is the answer of a player who meant to go on: the interstitial waits for them.
    BindWhileAlive(rate.later, scene, [](GameSceneController& s) { s.HideRateMenu(true); });
    BindWhileAlive(rate.frame.close, scene, [](GameSceneController& s) { s.HideRateMenu(false); });

    const InvitePopup invite = InvitePopup::Build(&canvas);
    scene.InviteMenu = invite.frame.Closed();
    Bind(invite.frame.close, scene, &GameSceneController::HideInviteMenu);
    BindService(invite.invite, PlayServices::InviteFriends);
    BindService(invite.share, PlayServices::ShareGame);
}
