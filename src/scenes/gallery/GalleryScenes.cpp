#include "scenes/gallery/GalleryScenes.h"

#include "scenes/gallery/PopupGallery.h"

void GalleryScenes::Register(SceneManager& scenes) { PopupGallery::Register(scenes, kFirstBuildIndex); }
