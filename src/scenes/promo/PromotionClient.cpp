/*
 * Creates the one promotion client and connects the scenes to it through static hooks. Ensure does
 * the work once, on the first call that finds no client. The hooks hold no pointer to the client
 * or to scene objects, but look them up when called, so they can stay set while scenes come and
 * go.
 */
#include "scenes/promo/PromotionClient.h"

#include "gameplay/PlayServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "promotion/Ads.h"
#include "promotion/HouseAds.h"
#include "promotion/NewShare.h"
#include "promotion/QuorvelLib.h"
#include "promotion/ShareScreenshot.h"
#include "promotion/VideoAdsController.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/game/GameScenePromotion.h"
#include "scenes/home/HomePromotion.h"
#include "scenes/home/HomeScene.h"

QuorvelLib* PromotionClient::Ensure() {
    // With a client already there, no second object is made and the hooks are not set again, so
    // each scene may call this.
    if (QuorvelLib::quorvelLib) return QuorvelLib::quorvelLib;
    GameObject* obj = GameObject::Create("QuorvelLib");
    // The video controller shares the client's object, so the two live and end together, and the
    // VideoAds pointer below stays good as long as the client.
    VideoAdsController* video = obj->AddComponent<VideoAdsController>();
    video->coinAddVL = kVideoCoins;
    QuorvelLib* client = obj->AddComponent<QuorvelLib>();
    client->APPID_ANDROID = "kitrescue-android";
    client->APPID_IOS = "kitrescue-ios";
    client->APPID_WP = "kitrescue-wp";
    client->VideoAds = video;
    InstallSceneHooks();
    return client;
}

void PromotionClient::InstallSceneHooks() {
    // Each hook reads the client when asked: its answers arrive long after the hooks are set.
    HomeScene::FullScreenTexture = []() -> std::shared_ptr<const Picture> {
        // Without a client each of these hooks gives an empty answer: no picture here, false for
        // more apps and an empty string for the addresses.
        return QuorvelLib::quorvelLib ? QuorvelLib::quorvelLib->FullSceenImage : nullptr;
    };
    HomeScene::HasMoreApps = [] { return QuorvelLib::quorvelLib && !QuorvelLib::quorvelLib->MoreApp.empty(); };
    HomeScene::PromotedAppUrl = [] {
        return QuorvelLib::quorvelLib ? QuorvelLib::quorvelLib->dataInfo.appUrl : std::string();
    };
    HomeScene::ShowSmartMoreApps = &HomePromotion::ShowSmartMoreApps;
    // The music hooks do nothing while there is no audio manager.
    HouseAds::PauseMusic = [] {
        if (AudioClipManager* audio = AudioClipManager::instance) audio->Pause();
    };
    HouseAds::PlayMusic = [] {
        if (AudioClipManager* audio = AudioClipManager::instance) audio->Play();
    };
    PlayServices::RateURL = [] { return QuorvelLib::quorvelLib ? QuorvelLib::quorvelLib->RateURL : std::string(); };
    InstallGameSceneHooks();
}

namespace {
// Finds a component by the name of its object, and gives null when either the object or the
// component is absent. The result is for use at once: a pointer kept in a hook could outlive its
// scene.
template <typename T>
T* InScene(const char* object) {
    GameObject* obj = GameObject::Find(object);
    return obj ? obj->GetComponent<T>() : nullptr;
}
}  // namespace

void PromotionClient::InstallGameSceneHooks() {
    PlayServices::HideBanner = [] {
        if (Ads* ads = InScene<Ads>(GameScenePromotion::kAdsObject)) ads->HideBanner();
    };
    // No social network is attached: the buttons prepare what they would send and log it, which
    // is what a desktop can do with it.
    PlayServices::InviteFriends = [] {
        // ButtonShare has to run before mensaje is read, so that the log shows the text as that
        // call leaves it.
        if (ShareScreenshot* share = InScene<ShareScreenshot>(GameScenePromotion::kShareObject)) {
            share->ButtonShare();
            Log::Info("invite friends: " + share->mensaje);
        }
    };
    PlayServices::ShareGame = [] {
        // The picture's address is added after a space, and only when there is one, so the line
        // has no trailing blank.
        if (NewShare* share = InScene<NewShare>(GameScenePromotion::kShareObject))
            Log::Info("share the game: " + share->mensaje + (share->URLimg.empty() ? "" : " " + share->URLimg));
    };
}
