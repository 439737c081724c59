#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/IStorePromotion.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "promotion/DataInfo.h"
#include "promotion/HouseAds.h"
#include "promotion/PromotedApps.h"
#include "promotion/RewardInfo.h"

class CartController;
class Picture;
class VideoAdsController;

/// The client of the maker's promotion server, one for the whole run. It posts its requests when
/// it starts and reads the answers into its records as they arrive (a frame never waits on them);
/// until then, and whenever a request fails, the records placed in the scene stand. It is the
/// store's promotion (free-coin offers, rewards, analytics) and the play's ad layer.
class QuorvelLib : public Behaviour<QuorvelLib>, public IStorePromotion {
public:
    static inline QuorvelLib* quorvelLib = nullptr;

    DataInfo dataInfo;
    RewardInfo rewardInfo;
    std::string APPID_ANDROID, APPID_IOS, APPID_WP;
    std::string appId;
    std::string VERSION_CODE = "1", VERSION_NAME = "1.0", UUID = "", MERCHANTID = "1";
    std::string RateURL;
    std::vector<MoreVo> MoreApp;
    std::vector<InstallItem> InstallApp;
    std::vector<std::shared_ptr<const Picture>> IconInstallAppList;
    std::vector<SmartMoreApp> smartMoreApps;
    std::vector<AdShow> lstBanner, lstFullScreen;
    std::shared_ptr<const Picture> FullSceenImage;
    HouseAds ads;
    bool _isInterstitialshow = false;
    int countRequestInterstitial = 0;
    int maxRequestFail = 4;
    int countRequestBanner = 0;
    int indexFullScreen = 0;
    Ref<VideoAdsController> VideoAds;
    /// Requests of the start that have finished (answered or failed), for those who wait on them.
    int requestsFinished = 0;
    /// The requests the start posts: configuration, promoted apps, free coins.
    static constexpr int kRequestCount = 3;

    static constexpr const char* kInstalledPrefix = "installed-";
    static constexpr const char* kTimeReward = "timereward";
    static constexpr int kGameSceneIndex = 3;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool CheckFreeCoinAvailable() override;
    bool checkAllAppInstall() const;
    static bool IsInternetConnection();
    void AddCoin(int coin) override;
    void Rate();
    void SendEvent(const std::string& label, const std::string& category, const std::string& even) override;
    void LogScreen(const std::string& name) override;
    std::string packageName() override { return m_packageName; }
    /// The rating reward while the game is not rated yet; 0 after, so it is never paid twice.
    int RateRewardCoins() override;
    int coinAddVL() override;
    void StartVideo() override;
    void OpenURL(const std::string& url) override;

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    /// The interstitial's close button.
    void CloseInterstitial();
    /// Opens the link of the ad on screen (banner or interstitial).
    void ClickAd(bool interstitial);

    /// True when "installed-" + url is marked in the stored settings.
    static bool IsInstalled(const std::string& installUrl);
    /// Marks the app as gone to install and pays its coins, once per app: the mark is written
    /// to disk before the coins are shown. False when it was already marked.
    bool PayInstall(const InstallItem& item);

    /// The ad layer's routines run on the client (it outlives every scene).
    friend class HouseAdLayer;

    /// Forgets the instance (tests, a new run).
    static void ResetStatics() { quorvelLib = nullptr; }

private:
    std::string m_packageName;
    // Weak: a new scene's store may stand where the old one's memory was.
    Ref<CartController> m_cartSeen;

    Routine RequestFullScreen();
    Routine RequestMoreApp();
    Routine RequestFreeCoin();
    Routine GetRateUrl();
    Routine LoadFullScreenPicture(std::string url);
    Routine LoadSharePicture(std::string url);
    void ApplyFullScreen(const std::string& body);
    /// Logs what was wrong with an answer, if anything.
    static void Report(const char* what, const std::string& body, bool array, const std::string& notes);
    void InstallPlayHooks();
    void ApplyVideoOffers();
};
