/*
 * Gathers the separate galleries under one run of build indices and one list of names. Register
 * passes a running index from gallery to gallery, and Names repeats the same sequence, so a
 * gallery added to one must go at the same place in the other.
 */
#include "scenes/gallery/GalleryScenes.h"

#include "scenes/gallery/BoardGallery.h"
#include "scenes/gallery/EffectsGallery.h"
#include "scenes/gallery/PopupGallery.h"
#include "scenes/gallery/PopupSamples.h"
#include "scenes/gallery/PowerGallery.h"
#include "scenes/gallery/ThrowerGallery.h"
#include "scenes/promo/PromotionGallery.h"

void GalleryScenes::Register(SceneManager& scenes) {
    // A gallery of several scenes returns the next free index, a single scene takes one. With n
    // popup kinds the grid gets 100, the kinds 101 to 100 + n, and the thrower 101 + n.
    int next = PopupGallery::Register(scenes, kFirstBuildIndex);
    ThrowerGallery::Register(scenes, next++);
    BoardGallery::Register(scenes, next++);
    next = EffectsGallery::Register(scenes, next);
    PowerGallery::Register(scenes, next++);
    PromotionGallery::Register(scenes, next);
}

std::vector<std::string> GalleryScenes::Names() {
    std::vector<std::string> names{PopupGallery::kGridScene};
    int count = 0;
    const PopupSamples::Kind* kinds = PopupSamples::Kinds(count);
    for (int i = 0; i < count; ++i) names.push_back(std::string(PopupGallery::kScenePrefix) + kinds[i].name);
    names.push_back(ThrowerGallery::kScene);
    names.push_back(BoardGallery::kScene);
    for (const std::string& name : EffectsGallery::Names()) names.push_back(name);
    names.push_back(PowerGallery::kScene);
    for (const std::string& name : PromotionGallery::Names()) names.push_back(name);
    return names;
}
