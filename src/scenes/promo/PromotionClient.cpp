#include "scenes/promo/PromotionClient.h"

#include "platform/core/GameObject.h"
#include "promotion/QuorvelLib.h"
#include "promotion/VideoAdsController.h"

QuorvelLib* PromotionClient::Ensure() {
    if (QuorvelLib::quorvelLib) return QuorvelLib::quorvelLib;
    GameObject* obj = GameObject::Create("QuorvelLib");
    VideoAdsController* video = obj->AddComponent<VideoAdsController>();
    video->coinAddVL = kVideoCoins;
    QuorvelLib* client = obj->AddComponent<QuorvelLib>();
    client->APPID_ANDROID = "kitrescue-android";
    client->APPID_IOS = "kitrescue-ios";
    client->APPID_WP = "kitrescue-wp";
    client->VideoAds = video;
    return client;
}
