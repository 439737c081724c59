/*
 * Creates the ads object, the house ad view on a canvas of order 90, above the menus' 20 and the
 * store's 25, and one object carrying both share components.
 */
#include "scenes/game/GameScenePromotion.h"

#include "platform/core/GameObject.h"
#include "promotion/Ads.h"
#include "promotion/NewShare.h"
#include "promotion/ShareScreenshot.h"
#include "scenes/flow/ScreenStage.h"
#include "scenes/promo/HouseAdView.h"

void GameScenePromotion::Build() {
    GameObject::Create(kAdsObject)->AddComponent<Ads>();
    HouseAdView::Build(ScreenStage::AddCanvas("AdCanvas", kAdOrder));
    GameObject* share = GameObject::Create(kShareObject);
    share->AddComponent<ShareScreenshot>();
    share->AddComponent<NewShare>();
}
