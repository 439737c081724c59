#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Picture;
class RawImage;

/// The map's level advertisement: a button that opens a panel with the configured picture and
/// a download button leading to the advertised app.
class LevelAdsController : public Behaviour<LevelAdsController> {
public:
    static inline bool isPopupLevelAds = false;
    Ref<GameObject> levelAdsBtn, levelAds;
    Ref<RawImage> imageAds;
    std::shared_ptr<const Picture> icon;
    Ref<GameObject> loading, downloadBtn;

    void Start() override;
    /// A panel gone with its map is closed: the next map's back key must not look for it.
    void OnDestroy() override { isPopupLevelAds = false; }
    void PopupLevelAds();
    void CloseLevelAds();
    void HandleDownloadBtn();

private:
    Routine LoadPicture();
    void ShowPicture();
};
