#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "promotion/IVideoProvider.h"

class Text;
class CartController;

/// The rewarded-video controller: the coins per watched video, paid when a provider reports a
/// video watched to the end. Without a provider it offers nothing.
class VideoAdsController : public Behaviour<VideoAdsController> {
public:
    int coinAddVL = 0;
    std::vector<Ref<Text>> CoinText;
    Ref<CartController> shop;
    std::string androidAppID, iosAppID;

    /// The provider of this build (none unless set).
    static void SetProvider(std::shared_ptr<IVideoProvider> provider);
    static IVideoProvider& Provider();
    /// coinAddVL while a provider can play, else 0 (the store then hides its video button).
    int OfferedCoins() const;

    /// Asks the provider for a video; adFinished follows a video watched to the end.
    void StartVideo();
    void InitVideoAds() {}
    void adStarted() {}
    void videoViewed(double, double) {}
    void onCachedAdAvailable() {}
    /// Pays for a watched video and shows the stored balance in the store.
    void adFinished();
    /// Stores the balance at once, shows the old one, then counts it up.
    void AddCoin(int coin);
    void MinusCoin(int coin);

private:
    int m_pendingVideos = 0;  // a provider reporting twice for one video is paid once
};
