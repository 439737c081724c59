#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Canvas;
class RawImage;

/// Draws the client's house ads over a scene: the banner along the bottom while it is on
/// screen, the interstitial over everything with its close button. A scene that shows ads calls
/// Build on its top canvas.
class HouseAdView : public Behaviour<HouseAdView> {
public:
    Ref<RawImage> banner;
    Ref<GameObject> interstitial;
    Ref<RawImage> interstitialImage;

    static constexpr float kBannerHeight = 80;
    static HouseAdView* Build(Canvas* canvas);
    void Update() override;
};
