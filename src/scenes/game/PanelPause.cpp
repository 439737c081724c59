/*
 * While the panel is active and button 0 is down, tests the pointer against the panel each frame
 * and asks GameSceneController to close the pause when it lies outside.
 */
#include "scenes/game/PanelPause.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIGraphic.h"
#include "scenes/game/GameSceneController.h"

void PanelPause::Update() {
    UIGraphic* shown = panel.get();
    if (!shown || !shown->gameObject()->activeInHierarchy() || !Input::GetMouseButton(0)) return;
    if (shown->ContainsScreenPoint(Input::mousePosition())) return;
    if (GameSceneController* scene = GameSceneController::instance) scene->ClosePauseIfClickOutside();
}
