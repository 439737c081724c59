#include "scenes/gallery/GalleryScenes.h"

#include "scenes/gallery/PopupGallery.h"
#include "scenes/gallery/ThrowerGallery.h"

void GalleryScenes::Register(SceneManager& scenes) {
    const int next = PopupGallery::Register(scenes, kFirstBuildIndex);
    ThrowerGallery::Register(scenes, next);
}
