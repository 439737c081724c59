#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "economy/Configurations.h"
#include "economy/IStorePhaseSink.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class CartController;
class Picture;

/// The home menu's controller: Play (the map, or level 1 for a new player), the endless game,
/// the store and free coins, the settings menu, the rating link, the more-apps entry and the
/// full-screen promotion picture, and the back key that closes what is open or quits. The first
/// home scene of a run loads every level file and the tutorial list. `state` is the one open
/// thing, a Configurations::State phase that the store and the promotion panels write too.
class HomeScene : public Behaviour<HomeScene>, public IStorePhaseSink {
public:
    static constexpr const char* kSceneName = "HomeScene";
    static constexpr int kBuildIndex = 1;
    /// Seconds between a release and what the button does, so the press is heard and seen.
    static constexpr float BUTTON_DELAY = 0.01f;
    /// Steps of the settings menu's closing.
    static constexpr float POPUP_STEP = 0.55f;
    /// The progress key that tells a player who has won level 1.
    static constexpr const char* kSecondLevelKey = "LevelUnlocked-2";
    /// Where ShowRate opens the game's page, followed by the package identifier.
    static inline std::string storePagePrefix = "market://details?id=";

    /// The home controller of the current scene (null outside the home scene).
    static inline HomeScene* home = nullptr;
    /// The full-screen picture is offered once per run.
    static inline bool EnterFirstTime = true;

    Configurations::State state = Configurations::NOTHING;
    int currentLoadPercent = 100;
    bool AllLoadingFinished = false;
    bool LoadDataFinished = false;
    bool fullscreenLoaded = false;
    /// The full-screen picture taken from the promotion texture, null when none.
    std::shared_ptr<const Picture> sprite;

    ObjectRef fullScreen, moreLight, UIs, OptionMenu, ShopBTN, MoreAppBTN, FreeCoinBTN, HomeBGM;
    /// The more-apps list carried by MoreAppBTN, and the home promotion controller's panels:
    /// the promotion layer fills these places; until then they stay empty and switched off.
    ObjectRef moreAppList, quorvelAdsController;
    Ref<CartController> shop;

    /// Asks the promotion layer for a full-screen texture; null when it has none (the default
    /// until a promotion client installs it).
    static inline std::function<std::shared_ptr<const Picture>()> FullScreenTexture;
    /// Asks the promotion layer whether it lists any more-app entry.
    static inline std::function<bool()> HasMoreApps;
    /// Asks the promotion layer for the promoted app's link (`appUrl`).
    static inline std::function<std::string()> PromotedAppUrl;
    /// The home promotion controller's smart more-apps panel.
    static inline std::function<void()> ShowSmartMoreApps;

    void Awake() override;
    void Start() override;
    /// The free-coins button and the more-apps button with its highlight, shown by what the
    /// promotion layer offers now (again once its answers arrive).
    void ShowPromotedButtons();
    /// The back key (Escape on a desktop) goes to BackPress.
    void Update() override;
    void OnDestroy() override;
    void SetStorePhase(Configurations::State phase) override { state = phase; }

    void PlayHome();
    void GotoLevelScene();
    void doGotoLevelScene();
    void StartEndlessMode();
    void ShowOptionMenu();
    void HideOptionMenu();
    void ShowRate();
    /// The store button: the store popup; the free-coins button: the free coins, which close
    /// back to the home.
    void OpenStore();
    void OpenFreeCoins();
    /// Where FreeCoinBTN enters the free coins from (above 2: not from a store popup).
    static constexpr int FREE_COINS_FROM_HOME = 3;
    void SendFeedback() {}
    void ShowFullScreen();
    void LoadFullScreenImage();
    void ClickImageFull();
    void CloseFullScreen();
    void MoreAppShow();
    void MoreAppHide();
    void BackPress();
    void UpdateLoading();
    /// Push notifications: the home takes no action on them.
    void HandleNotification(const std::string& /*message*/,
                            const std::map<std::string, std::string>& /*additionalData*/, bool /*isActive*/) {}

    /// Back to the values of a cold start (a new run, tests).
    static void ResetStatics();

private:
    Routine LoadData();
    Routine RepeatFullScreenLoad();
    static void PlayReleaseSound();
    static void ResetMapState();
    static void StartMenuMusic();
    static void PauseMenuMusic();
    static void Show(const ObjectRef& obj, bool on);
};
