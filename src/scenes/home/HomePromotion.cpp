#include "scenes/home/HomePromotion.h"

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "promotion/MoreApp.h"
#include "promotion/QuorvelAdsController.h"
#include "promotion/QuorvelLib.h"
#include "promotion/SmartMoreAppsController.h"
#include "scenes/home/HomeScene.h"
#include "scenes/promo/MoreAppPanel.h"
#include "scenes/promo/SmartMoreAppsPanel.h"

HomePromotion* HomePromotion::Place(HomeScene& home) {
    GameObject* place = home.quorvelAdsController.get();
    GameObject* list = home.moreAppList.get();
    if (!place || !list) return nullptr;
    auto* ads = place->AddComponent<QuorvelAdsController>();
    HomeScene* at = &home;
    ads->readState = [at] { return static_cast<int>(at->state); };
    ads->writeState = [at](int state) { at->state = static_cast<Configurations::State>(state); };
    // The smart panel stands switched on inside the more-apps list of MoreAppBTN, and the list
    // is what opens and closes: the home's back key hides the list, and the panel with it. The
    // panel's first switching-on inside it still waits for the list's first opening.
    GameObject* smart = SmartMoreAppsPanel::Build(&list->transform())->gameObject();
    smart->SetActive(true);
    ads->SmartMoreApp = list;
    ads->MoreApp = MoreAppPanel::Build(&place->transform());
    // Its own close button hands the back key its earlier state again.
    if (Transform* close = smart->transform().Find("Close"))
        if (auto* button = close->gameObject()->GetComponent<Button>())
            button->onClick.AddListener([ref = Ref<QuorvelAdsController>(ads)] {
                if (QuorvelAdsController* c = ref.get()) c->HideSmartMoreApps();
            });
    // The controller's place holds only switched-off panels: standing on, it starts.
    place->SetActive(true);
    auto* self = place->AddComponent<HomePromotion>();
    self->home = at;
    self->controller = ads;
    self->smartPanel = smart;
    return self;
}

void HomePromotion::ShowSmartMoreApps() {
    HomeScene* home = HomeScene::home;
    GameObject* place = home ? home->quorvelAdsController.get() : nullptr;
    HomePromotion* self = place ? place->GetComponent<HomePromotion>() : nullptr;
    if (!self) return;
    // Its own close button switched the panel off; the list is what the controller shows.
    if (GameObject* panel = self->smartPanel.get()) panel->SetActive(true);
    if (QuorvelAdsController* ads = self->controller.get()) ads->ShowSmartMoreApps();
}

void HomePromotion::Start() {
    StartRoutine(FollowClient(), "FollowClient");
    StartRoutine(OfferFullScreen(), "OfferFullScreen");
}

Routine HomePromotion::FollowClient() {
    const std::function<bool()> answered = [] {
        const QuorvelLib* lib = QuorvelLib::quorvelLib;
        return lib && lib->requestsFinished >= QuorvelLib::kRequestCount;
    };
    co_await WaitUntil(answered);
    if (HomeScene* scene = home.get()) scene->ShowPromotedButtons();
}

Routine HomePromotion::OfferFullScreen() {
    const std::function<bool()> fetched = [] {
        const QuorvelLib* lib = QuorvelLib::quorvelLib;
        return lib && lib->FullSceenImage;
    };
    co_await WaitUntil(fetched);
    HomeScene* scene = home.get();
    if (!scene || !QuorvelAdsController::isFirstTime || scene->state != Configurations::NOTHING) co_return;
    QuorvelAdsController::isFirstTime = false;
    scene->ShowFullScreen();
}
