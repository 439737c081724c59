#include "scenes/game/GameSceneMenus.h"

#include <functional>

#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/audio/SettingsPanel.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/LosePopup.h"
#include "scenes/popups/PausePopup.h"
#include "scenes/popups/SettingsPopup.h"
#include "scenes/popups/WinPopup.h"

namespace {

using Action = void (GameSceneController::*)();

constexpr Color kWinScoreColor{1, 0.6f, 0.12f, 1};

void Bind(Button* button, GameSceneController& scene, Action action) { BindWhileAlive(button, scene, action); }

}  // namespace

void GameSceneMenus::Build(GameplayController& c, GameSceneController& scene) {
    GameObject* root = GameObject::Create("MenuCanvas");
    root->AddComponent<Canvas>()->sortingOrder = kCanvasOrder;
    GameObject* dim = GameObject::Create("PopupBackground", &root->transform());
    RectTransform::Of(dim)->FillParent();
    dim->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);  // and it takes the presses meant for the play
    dim->SetActive(false);
    scene.PopupBackground = dim;
    AddPauseAndSettings(root->transform(), scene);
    AddWinMenu(root->transform(), c, scene);
    AddLoseMenu(root->transform(), c, scene);
}

void GameSceneMenus::AddPauseAndSettings(Transform& canvas, GameSceneController& scene) {
    const PausePopup pause = PausePopup::Build(&canvas);
    scene.PauseMenu = pause.frame.Closed();
    scene.ResumeButton = pause.resume;
    Bind(pause.resume, scene, &GameSceneController::ResumeButtonAction);
    Bind(pause.restart, scene, &GameSceneController::RestartLevel);
    Bind(pause.settings, scene, &GameSceneController::OpenSetting);
    Bind(pause.home, scene, &GameSceneController::GoToHomeScene);

    const SettingsPopup settings = SettingsPanel::Place(&canvas);
    scene.OptionMenu = settings.frame.root;
    Bind(settings.frame.close, scene, &GameSceneController::CloseSetting);
}

void GameSceneMenus::AddWinMenu(Transform& canvas, GameplayController& c, GameSceneController& scene) {
    const WinPopup win = WinPopup::Build(&canvas);
    scene.WinMenu = win.frame.Closed();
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

void GameSceneMenus::AddLoseMenu(Transform& canvas, GameplayController& c, GameSceneController& scene) {
    const LosePopup lose = LosePopup::Build(&canvas);
    scene.LoseMenu = lose.frame.Closed();
    if (lose.coins) c.loseCoinNumber = lose.coins->gameObject();
    Bind(lose.home, scene, &GameSceneController::GoToHomeScene);
    Bind(lose.restart, scene, &GameSceneController::RestartLevel);
    // Inviting friends needs the social service, which this build does not have.
    if (lose.invite) lose.invite->gameObject()->SetActive(false);
}
