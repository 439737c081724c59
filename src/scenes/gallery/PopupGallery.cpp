/*
 * Registers a grid of all popup samples and one scene for each kind, and builds them on demand.
 * Both builders make a stage, cut out a 480 x 800 screen rectangle and let FillScreen put the
 * background, the dimming and the popup into it. The kinds come from PopupSamples, so the grid
 * grows with that list.
 */
#include "scenes/gallery/PopupGallery.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/gallery/GalleryStage.h"
#include "scenes/gallery/PopupSamples.h"
#include "scenes/popups/PopupParts.h"

namespace {

constexpr Vector2 kScreen{480, 800};
constexpr int kGridColumns = 4;

}  // namespace

int PopupGallery::Register(SceneManager& scenes, int firstIndex) {
    int index = firstIndex;
    scenes.Register(kGridScene, index++, [] { BuildGrid(); });
    int count = 0;
    const PopupSamples::Kind* kinds = PopupSamples::Kinds(count);
    for (int i = 0; i < count; ++i) {
        // The lambda runs when the scene is built, long after this loop, so it captures its own
        // copy of the name.
        const std::string kind = kinds[i].name;
        scenes.Register(kScenePrefix + kind, index++, [kind] { BuildSingle(kind); });
    }
    return index;
}

void PopupGallery::BuildGrid() {
    int count = 0;
    const PopupSamples::Kind* kinds = PopupSamples::Kinds(count);
    // Rounds up so that a partly filled row still counts: 13 kinds give (13 + 3) / 4 = 4 rows, as
    // do 16.
    const int rows = (count + kGridColumns - 1) / kGridColumns;
    Canvas* canvas = GalleryStage::Build({kScreen.x * kGridColumns, kScreen.y * static_cast<float>(rows)});
    for (int i = 0; i < count; ++i) {
        const int column = i % kGridColumns, row = i / kGridColumns;
        // Centres are measured from the middle of the canvas with y upwards. With four rows, the
        // first screen is centred at (-720, 1200) and the last at (720, -1200).
        const Vector2 centre{kScreen.x * (static_cast<float>(column) + 0.5f - kGridColumns / 2.0f),
                             kScreen.y * (static_cast<float>(rows) / 2 - static_cast<float>(row) - 0.5f)};
        RectTransform* screen = PopupParts::Rect(kinds[i].name, canvas->transform(), centre, kScreen);
        FillScreen(screen->transform(), kinds[i].name);
        // The kind's name in the corner, so a picture of the grid says what each screen is.
        Text* caption = PopupParts::BoldLabel("Caption", screen->transform(), kinds[i].name, {0, -22}, {440, 36}, 26);
        // The anchor moves to the top centre of the screen, and the position is set again
        // afterwards because it counts from the anchor: 22 px below the top edge.
        caption->rectTransform()->anchorMin = caption->rectTransform()->anchorMax = {0.5f, 1};
        caption->rectTransform()->SetAnchoredPosition({0, -22});
    }
}

void PopupGallery::BuildSingle(const std::string& kind) {
    Canvas* canvas = GalleryStage::Build(kScreen);
    RectTransform* screen = PopupParts::Rect(kind, canvas->transform(), {0, 0}, kScreen);
    screen->FillParent();
    FillScreen(screen->transform(), kind);
}

// Creation order is drawing order among siblings, so the background comes first, the dimming over
// it and the popup last.
void PopupGallery::FillScreen(Transform* screen, const std::string& kind) {
    Image* background = PopupParts::Picture("Background", screen, "bg_game_1", {0, 0}, kScreen);
    background->rectTransform()->FillParent();
    Image* dim = PopupParts::Picture("PopupBackground", screen, "", {0, 0}, kScreen);
    dim->rectTransform()->FillParent();
    dim->color = {0, 0, 0, 0.55f};
    const PopupSamples::Builder build = PopupSamples::Find(kind);
    // An unknown kind is logged and leaves a dimmed screen without a popup, so the rest of a grid
    // is still built.
    if (!build) {
        Log::Error("popup gallery: no popup kind '" + kind + "'");
        return;
    }
    build(screen);
}
