#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class RawImage;

/// A slot of the smart more-apps panel: a big promotion image and its download button.
class SmartMoreAppItem : public Behaviour<SmartMoreAppItem> {
public:
    std::string appUrl, imageUrl;
    Ref<RawImage> icon;
    Ref<RawImage> imageAds;
    Ref<GameObject> downloadBtn, loading;

    /// Fills the slot, shows it and starts its picture.
    void Fill(const std::string& url, const std::string& image);
    void OnClickItem();

private:
    Routine LoadPicture();
};
