/*
 * Builds a gallery scene with two exhibits: the power panel on the stage's canvas, opened with a
 * sample charge, and a counter sprite in the world with a face on it and an emitter given four
 * spots. Register hands Build to the scene manager under the scene's name. The stage has to come
 * first, because the panel is built under its canvas.
 */
#include "scenes/gallery/PowerGallery.h"

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "powerups/PowerUpController.h"
#include "scenes/SquirrelFaceTemplate.h"
#include "scenes/gallery/FaceEmitter.h"
#include "scenes/gallery/GalleryStage.h"
#include "scenes/game/SceneArt.h"
#include "scenes/popups/PowerPanel.h"

namespace {
constexpr Vector3 kCounterAt{1.6f, 3.4f, 0};
constexpr float kFaceScale = 0.4f;
}  // namespace

void PowerGallery::Register(SceneManager& scenes, int buildIndex) { scenes.Register(kScene, buildIndex, Build); }

void PowerGallery::Build() {
    Canvas* canvas = GalleryStage::Build({540, 960});
    GalleryStage::AddWorldBackground("bg_game_2");
    PowerUpController* panel = PowerPanel::Build(&canvas->gameObject()->transform());
    panel->ShowPowerPanel();
    // Without a play the panel would lock every power; shown as a play past one power's cost.
    panel->progress = kShownProgress;
    // The bar is filled by hand to agree with `progress`; kShownProgress is a float, so the
    // division keeps its fraction.
    if (Image* fill = panel->PowerFiller.get()) fill->fillAmount = kShownProgress / PowerUpController::FULL_PROGRESS;
    panel->ActivePowerButton(0);

    GalleryStage::AddWorldLabel("squirrel counter", kCounterAt + Vector3{0, -0.55f, 0}, 0.2f);
    GameObject* counter = SceneArt::Sprite("CounterPlace", "hud_kit_counter", nullptr, kCounterAt, 0.8f, 30);
    SquirrelFaceTemplate::Build(counter, kFaceScale);
    auto* emitter = GameObject::Create("FaceEmitter")->AddComponent<FaceEmitter>();
    emitter->spots = {{-2, -3.5f, 0}, {0, -4, 0}, {2, -3.2f, 0}, {-1.5f, 1, 0}};
}
