#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"

/// One banner per scene object: registered under "<scene>_<object>" for the whole run and reused
/// when that scene is entered again. The banner shows the client's house banner; starting the
/// scene also starts the client's banner and interstitial.
class Ads : public Behaviour<Ads> {
public:
    /// A registered banner: whether it may show when the house banner has loaded.
    struct Banner {
        bool showWhenLoaded = true;
    };
    static inline std::map<std::string, std::shared_ptr<Banner>> _registerdBanners;

    void Start() override;
    void OnDestroy() override;
    void ShowBanner();
    void RequestAds();
    void HideBanner();
    /// This object's key in _registerdBanners.
    std::string Key() const;
};
