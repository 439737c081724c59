/*
 * Keeps one client object alive across scenes, posts three requests when it starts and folds each
 * answer into its records as it comes. Awake settles which instance stays, Start sends the
 * requests and hooks the client into the play and the store, and OnDestroy takes the hooks out
 * again. The three routines wait for their call, count it as finished and apply the body only when
 * the response is ok, so a failed request leaves the records untouched. The ad methods at the end
 * hand over to HouseAdLayer.
 */
#include "promotion/QuorvelLib.h"

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/OfflinePromotion.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "platform/app/Links.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebClient.h"
#include "platform/render/Picture.h"
#include "platform/storage/Settings.h"
#include "promotion/CoinCount.h"
#include "promotion/HouseAdLayer.h"
#include "promotion/Parse.h"
#include "promotion/PictureAddress.h"
#include "promotion/PictureFetch.h"
#include "promotion/PromotionEndpoints.h"
#include "promotion/PromotionLimits.h"
#include "promotion/VideoAdsController.h"

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

std::shared_ptr<WebCall> Post(const std::string& url, Form form) {
    WebRequest r = PromotionLimits::Request(WebRequest::Method::Post, url, PromotionLimits::answerBytes);
    r.form = std::move(form);
    return WebClient::Start(std::move(r));
}

// The result has at least one part: "a;b" gives two, "a;" gives "a" and an empty one, and empty
// text gives a single empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1) parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

void QuorvelLib::Awake() {
    if (quorvelLib && quorvelLib != this) {
        // The first instance wins, so a scene that brings its own client does not replace the
        // records already filled.
        GameObject::Destroy(gameObject());
        return;
    }
    quorvelLib = this;
    GameObject::DontDestroyOnLoad(gameObject());
}

void QuorvelLib::Start() {
    // An instance turned away by Awake must not post requests or register, should its Start still
    // run.
    if (quorvelLib != this) return;
    // The engine's logic already runs at 60 frames a second; nothing to set here.
    appId = APPID_ANDROID;
    const std::string server = PromotionEndpoints::Read().urlFreeScreen;
    Log::Info("promotion client: configuration from " + (server.empty() ? std::string("nowhere (no address set)") : server));
    // The appId has to be set before this point, because the form of every request carries it.
    StartRoutine(RequestFullScreen(), "RequestFullScreen");
    StartRoutine(RequestMoreApp(), "RequestMoreApp");
    StartRoutine(RequestFreeCoin(), "RequestFreeCoin");
    m_packageName = Settings::GetString("packageName", OfflinePromotion::kPackageName);
    // No ad SDK to initialise and no targeting hints to give: the house ads know nothing of the player.
    InstallPlayHooks();
    IStorePromotion::Register(this);
}

void QuorvelLib::Update() {
    // Compares the store in place with the one last served, so a new store gets its offers once
    // and not on each frame.
    if (CartController::cartcontroller != m_cartSeen.get()) ApplyVideoOffers();
}

void QuorvelLib::OnDestroy() {
    // A duplicate going away must not remove the hooks that the surviving client installed.
    if (quorvelLib != this) return;
    quorvelLib = nullptr;
    IStorePromotion::Unregister(this);
    PlayServices::RateCondition = nullptr;
    PlayServices::ShowFullScreenAd = nullptr;
    PlayServices::PreloadInterstitial = nullptr;
    PlayServices::ShowInterstitial = nullptr;
}

void QuorvelLib::InstallPlayHooks() {
    // The hooks look up quorvelLib on each call instead of capturing this, so a call without a
    // client gives an empty text or does nothing.
    PlayServices::RateCondition = [] {
        return quorvelLib ? quorvelLib->dataInfo.number_level_passed_to_rate.rate_condition : std::string();
    };
    PlayServices::ShowFullScreenAd = [] { if (quorvelLib) quorvelLib->ShowInterstitial(); };
    PlayServices::PreloadInterstitial = [] { if (quorvelLib) quorvelLib->RequestInterstitial(); };
    PlayServices::ShowInterstitial = [] { if (quorvelLib) quorvelLib->ShowInterstitial(); };
}

void QuorvelLib::ApplyVideoOffers() {
    // Remembered before the null test, so that a missing store is also noted and Update stops
    // calling until one appears.
    m_cartSeen = CartController::cartcontroller;
    CartController* cart = CartController::cartcontroller;
    if (!cart) return;
    // Without a video to play, the store's video offers would pay for nothing watched.
    const bool playable = VideoAdsController::Provider().Available();
    cart->coinVideoVL = playable ? rewardInfo.video_reward.coin : 0;
    cart->coinVideoCB = playable ? rewardInfo.video_reward.coin : 0;
}

Routine QuorvelLib::RequestFullScreen() {
    const PromotionEndpoints urls = PromotionEndpoints::Read();
    auto call = Post(urls.urlFreeScreen, {{"appId", appId}, {"uuid", UUID}, {"merchantId", MERCHANTID},
                                          {"versionCode", VERSION_CODE}, {"versionName", VERSION_NAME},
                                          {"screenWidth", std::to_string(Screen::width())},
                                          {"screenHigh", std::to_string(Screen::height())},
                                          {"time", Settings::GetString(kTimeReward, "")}});
    co_await call->Done();
    // Counted for a failure too; otherwise someone waiting for kRequestCount would wait forever
    // after one failed request.
    ++requestsFinished;
    if (call->response().ok) ApplyFullScreen(call->response().body);
}

void QuorvelLib::ApplyFullScreen(const std::string& body) {
    std::string notes;
    std::optional<FullScreenAnswer> answer = Parse::GetFullScreen(body, notes);
    Report("configuration", body, false, notes);
    if (!answer) return;
    // The whole record is replaced below, so keys missing from the answer take their defaults. The
    // daily reward is carried over by hand because the replacement would wipe it.
    const DailyReward kept = dataInfo.daily_reward;  // not part of the answer
    dataInfo = std::move(answer->dataInfo);
    dataInfo.daily_reward = kept;
    // These are appended to the entries already held, whereas the two network lists below are
    // replaced.
    smartMoreApps.insert(smartMoreApps.end(), answer->smartMoreApps.begin(), answer->smartMoreApps.end());
    lstBanner = std::move(answer->lstBanner);
    lstFullScreen = std::move(answer->lstFullScreen);
    if (!dataInfo.thumbnailUrl.empty()) StartRoutine(LoadFullScreenPicture(dataInfo.thumbnailUrl), "LoadFullScreen");
    if (!dataInfo.twiter_share.picture.empty()) {
        // The value may hold several addresses parted by ";", and one is drawn at random:
        // "a.png;b.png" leaves the choice between index 0 and 1. Split never returns an empty
        // list, so there is something to draw from.
        const std::vector<std::string> parts = Split(dataInfo.twiter_share.picture, ';');
        StartRoutine(LoadSharePicture(parts[static_cast<size_t>(Random::Range(0, static_cast<int>(parts.size())))]), "LoadSharePicture");
    }
    // Relies on the daily reward restored above; without that step the default time would
    // overwrite the stored one, which RequestFullScreen sends along.
    Settings::SetString(kTimeReward, dataInfo.daily_reward.time);
}

// Takes the url by value because the routine goes on after its caller has returned, and dataInfo
// may be replaced in the meantime.
Routine QuorvelLib::LoadFullScreenPicture(std::string url) {
    if (!PictureAddress::HasThreeLetterExtension(url)) co_return;
    auto result = std::make_shared<PictureResult>();
    co_await PictureFetch::Load(url, result);
    // A failed load leaves the earlier picture in place.
    if (result->picture) FullSceenImage = result->picture;
}

Routine QuorvelLib::LoadSharePicture(std::string url) {
    if (!PictureAddress::HasThreeLetterExtension(url)) co_return;
    auto result = std::make_shared<PictureResult>();
    co_await PictureFetch::Load(url, result);
    if (result->picture) dataInfo.twiter_share.twitterImage = result->picture;
}

Routine QuorvelLib::RequestMoreApp() {
    auto call = Post(PromotionEndpoints::Read().urlMoreApp, {{"appId", appId},
                                                             {"screenWidth", std::to_string(Screen::width())},
                                                             {"screenHigh", std::to_string(Screen::height())}});
    co_await call->Done();
    ++requestsFinished;
    if (!call->response().ok) co_return;
    std::string notes;
    MoreApp = Parse::GetMoreApp(call->response().body, notes);
    Report("promoted apps", call->response().body, true, notes);
}

Routine QuorvelLib::RequestFreeCoin() {
    auto call = Post(PromotionEndpoints::Read().urlGetFreeCoin, {{"appId", appId}});
    co_await call->Done();
    ++requestsFinished;
    if (!call->response().ok) co_return;
    std::string debug;
    InstallApp = Parse::GetInstallApp(call->response().body, rewardInfo, debug);
    Report("free coins", call->response().body, false, debug);
    // One empty slot for each item, since the icons are indexed by the item's id; the two lists
    // must change size together.
    IconInstallAppList.assign(InstallApp.size(), nullptr);
    // Called directly because Update reacts only to a change of store and would miss new coins for
    // the one already there.
    ApplyVideoOffers();
}

Routine QuorvelLib::GetRateUrl() {
    auto call = Post(PromotionEndpoints::Read().urlRate, {{"appId", appId}});
    co_await call->Done();
    // This routine leaves requestsFinished alone, as that number covers just the requests posted
    // by Start.
    if (call->response().ok) RateURL = Parse::GetRateUrl(call->response().body);
}

void QuorvelLib::Report(const char* what, const std::string& body, bool array, const std::string& notes) {
    // A wrong outer kind is logged alone; notes on single values are logged only when the body has
    // the expected kind.
    const std::string problem = Parse::Problem(body, array);
    if (!problem.empty()) Log::Warning(std::string("promotion ") + what + " answer: " + problem + "; built-in records kept");
    else if (!notes.empty()) Log::Warning(std::string("promotion ") + what + " answer: " + notes);
}

bool QuorvelLib::IsInternetConnection() { return Reachability::IsReachable(); }

// True means that at least one app which pays coins is not marked as installed yet, not that all
// are. An empty list gives false.
bool QuorvelLib::checkAllAppInstall() const {
    for (const InstallItem& item : InstallApp)
        if (!IsInstalled(item.installUrl) && item.coin > 0) return true;
    return false;
}

bool QuorvelLib::CheckFreeCoinAvailable() {
    if (!IsInternetConnection()) return false;
    const RateReward& rate = rewardInfo.rate_reward;
    // Either source is enough: an unclaimed install, or a rating not yet given that has both a
    // link and coins to pay.
    return checkAllAppInstall() || (!ProgressStore::Shared().GetBool("Rated", false) && !rate.url.empty() && rate.coin > 0);
}

void QuorvelLib::AddCoin(int coin) {
    const int old = CoinManager::Balance();
    // The full sum is stored at once and the count-up routine follows: with 100 held and 20 added,
    // the balance is 120 before the routine starts with 100 and 20.
    CoinManager::SetBalance(old + coin);
    StartRoutine(CoinCount::CountUp(old, coin), "AddCoin");
}

void QuorvelLib::Rate() { Links::Open(CartController::kAppStorePage + m_packageName); }

void QuorvelLib::SendEvent(const std::string& label, const std::string& category, const std::string& even) {
    // The event goes no further than the log.
    Log::Info("analytics event: " + label + " / " + category + " / " + even);
}

void QuorvelLib::LogScreen(const std::string& name) { Log::Info("analytics screen: " + name); }

int QuorvelLib::RateRewardCoins() {
    return ProgressStore::Shared().GetBool("Rated", false) ? 0 : rewardInfo.rate_reward.coin;
}

int QuorvelLib::coinAddVL() {
    VideoAdsController* video = VideoAds.get();
    // With no video controller in the scene, the offer is 0 coins.
    return video ? video->OfferedCoins() : 0;
}

void QuorvelLib::StartVideo() {
    if (VideoAdsController* video = VideoAds.get()) video->StartVideo();
    else Log::Info("video: no video controller");
}

void QuorvelLib::OpenURL(const std::string& url) { Links::Open(url); }

bool QuorvelLib::IsInstalled(const std::string& installUrl) { return Settings::GetInt(kInstalledPrefix + installUrl, 0) != 0; }

bool QuorvelLib::PayInstall(const InstallItem& item) {
    // The mark hangs on the url, not the id, so two items with the same install url pay once
    // between them.
    if (IsInstalled(item.installUrl)) return false;
    // Marked and saved before paying: if the run ends in between, the coins are lost rather than
    // paid a second time.
    Settings::SetInt(kInstalledPrefix + item.installUrl, 1);
    Settings::Save();
    AddCoin(item.coin);
    return true;
}

void QuorvelLib::RequestBanner() { HouseAdLayer::RequestBanner(*this); }
void QuorvelLib::ShowBanner() { HouseAdLayer::ShowBanner(*this); }
void QuorvelLib::HideBanner() { HouseAdLayer::HideBanner(*this); }
void QuorvelLib::RequestInterstitial() { HouseAdLayer::RequestInterstitial(*this); }
void QuorvelLib::ShowInterstitial() { HouseAdLayer::ShowInterstitial(*this); }
void QuorvelLib::CloseInterstitial() { HouseAdLayer::CloseInterstitial(*this); }
// The flag tells the layer which ad was clicked: true for the interstitial, false for the banner.
void QuorvelLib::ClickAd(bool interstitial) { HouseAdLayer::Click(*this, interstitial); }
