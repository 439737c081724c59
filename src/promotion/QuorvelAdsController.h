#pragma once
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class MoreApp;
class Picture;
class RawImage;

/// The home scene's promotion: the smart more-apps panel on the first visit after level 1 is
/// won, the full-screen promotion picture, the more-apps panel and the exit confirmation. The
/// home scene gives it its `state` through readState and writeState (its back key reads it).
class QuorvelAdsController : public Behaviour<QuorvelAdsController> {
public:
    /// Spent by the first of the first-visit panel and the full-screen picture in a run.
    static inline bool isFirstTime = true;
    int LastState = 0;
    Ref<GameObject> FullScreen;
    Ref<::MoreApp> MoreApp;
    Ref<GameObject> SmartMoreApp;
    std::shared_ptr<const Picture> sprite;
    std::function<int()> readState;
    std::function<void(int)> writeState;

    void Start() override;
    void ShowSmartMoreApps();
    void HideSmartMoreApps();
    void ShowFullScreen();
    void ClickImageFull();
    void CloseFullScreen();
    void MoreAppShow();
    void MoreAppHide();
    void ExitOK();

private:
    int State() const { return readState ? readState() : 0; }
    void SetState(int state) {
        if (writeState) writeState(state);
    }
};
