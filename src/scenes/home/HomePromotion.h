#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class HomeScene;
class QuorvelAdsController;

/// Puts the promotion panels in the home's empty places and keeps the home in step with the
/// promotion client: the promoted buttons once the client's answers are in, and the full-screen
/// picture once it has come, unless the first-visit panel already spent the run's offer.
class HomePromotion : public Behaviour<HomePromotion> {
public:
    Ref<HomeScene> home;
    Ref<QuorvelAdsController> controller;
    ObjectRef smartPanel;

    /// Builds the home promotion controller with its panels; call before the home switches on.
    static HomePromotion* Place(HomeScene& home);
    /// The home's smart more-apps panel, opened by the more-apps button.
    static void ShowSmartMoreApps();

    void Start() override;

private:
    Routine FollowClient();
    Routine OfferFullScreen();
};
