#pragma once
#include <bitset>
#include <string>

#include "economy/IMapStoreHost.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "scenes/map/MapBoosterOffer.h"
#include "scenes/map/MapDrag.h"
#include "scenes/map/SelectLevel.h"

class BranchPairSetup;
class Button;
class Canvas;
class CartController;
class Image;
class Text;

/// The level-select map: the camera drag with inertia, the play dialog, the squirrel marker and
/// the star total. Its statics carry the map's state across scene loads for the whole run (the
/// game scene queues a dialog or reports an unlock here before the map is loaded).
class LevelSelectController : public Behaviour<LevelSelectController, IMapStoreHost> {
public:
    static inline LevelSelectController* instance = nullptr;
    /// The highest level of the map.
    static constexpr int MAX_LEVEL = 300;

    // Kept across scene loads.
    static inline bool FinishedSetup = false;
    static inline int StarCounter = 0;
    static inline bool needUpdateStarCounterDisplay = false;
    static inline int QueuedLevel = 0;
    static inline int QueuedStar = 0;
    static inline bool needShowPlayDialog = false;
    static inline int NewUnlockedLevel = -1;
    static inline bool needUpdateMoveSquirrelIcon = false;
    static inline int newButtonID = -1;
    static inline Vector3 newButtonPos;
    static inline Vector3 LastButtonPos;
    static inline int LastVisit = -1;
    static inline Vector3 LastVisitLoc;
    static inline Ref<SelectLevel> HighestButton;
    static inline int CurrentID = -1;
    static inline bool needPlayFadeIn = false;
    static inline int Count = 0;
    static inline bool AutoShowFreeCoinDone = false;
    static inline bool NeedUpdateTouchInput = true;
    static inline std::bitset<MAX_LEVEL + 1> countedLevels;

    // Scene references.
    Ref<CartController> shop;
    ObjectRef MapCanvas;
    ObjectRef ConfirmPlayMenu, ConfirmPlayPopup;
    Ref<Text> LevelText, PlayDialogRemailCoinText, FreeCoinRemainCoinText, StarCounterDisplay;
    ObjectRef HighestStars[3];
    MapBoosterOffer Item1, Item2;
    std::string helps[4];
    Ref<Button> PlayButton, btFreeCoin, BackButton;
    /// The level advertising panel's place; the promotion client fills it (empty until then).
    ObjectRef levelAdsController;
    ObjectRef FadeInScene;
    Ref<Canvas> gui;
    ObjectRef SquirrelIcon, Shine;
    Ref<BranchPairSetup> mapLoader;

    float maxCam = 140, minCam = 5;
    float percentScale = 1;
    Vector3 ICON_OFFSET{0, 1, 0};
    bool FinishedMoveSquirrelIcon = true;
    bool NeedUpdateBoosterItem = true;
    std::string descs[5] = {"", "Extends your aim, which gives you expert accuracy",
                            "Lets you see an extra bubble in your queue", "", ""};
    /// Drag and inertia state (isDown, isSwiping, velocity, CamStartPosY, MouseStartPosY,
    /// MouseLastPosition) with the camera bounds.
    MapDrag drag;

    /// Queues the play dialog of the level (capped at the last level) with its best stars; it
    /// opens once the map is set up and the squirrel stands still.
    static void ShowPlayDialog(int level);
    /// Adds to the star total and marks its text for refresh.
    static void AddStar(int s);
    /// Adds a level's stars to the total the first time the level is counted since the last
    /// ResetAllValue, so re-laying the blocks while scrolling never counts a level twice.
    static void CountLevelStars(int level, int stars);
    /// Forgets which levels the total has counted (with the total itself).
    static void ForgetCountedStars();
    /// Puts every static back to its value at program start (a new run, a test).
    static void ResetStatics();
    /// Installs the play's hook that reports a new unlock to the map's statics.
    static void InstallPlayServices();

    /// Plays the menu music, fits the map to the screen, finds the marked level, places the
    /// camera, and lays out the map (after the squirrel's walk when a level was just unlocked).
    void Start() override;
    /// Registers itself as the map of the scene (instance, and the store's host).
    void Awake() override;
    /// Fade-in, back key, star total, a pending dialog, coin texts, touch scrolling.
    void Update() override;
    void OnDestroy() override;

    /// The dialog's Play: fades out and starts the queued level through the transition scene.
    /// A level without a level file is logged and the dialog stays.
    void PlayGame();
    /// The dialog's close button; the offers are drawn anew next time.
    void ClosePlayDialog();
    /// The two offers: buy the offered booster, then refresh the coin texts.
    void Item1_ShowBuyBoosterPopup();
    void Item2_ShowBuyBoosterPopup();
    /// The dialog's free-coins button: the dialog gives way to the free-coins popup, which
    /// brings it back with the same offers when it closes.
    void OpenFreeCoinsFromDialog();
    /// The back button: after its effect and 0.3 s, home.
    void BackToHomeScene();
    /// The stored balance in both coin texts.
    void SetRemainCoin();
    /// Lays out the segment window for the camera's height.
    void LoadMap(bool needCheckFadein);
    /// The camera's height (0 without a camera).
    float CameraHeight() const;
    /// True while the play dialog is shown.
    bool PlayDialogShown() const;
    /// True when the map's press in progress (or just released) scrolled it: the level button
    /// under the finger must not take it for a tap.
    static bool PressScrolledMap() { return instance && instance->drag.Dragged(); }

    // IMapStoreHost
    ObjectRef PlayDialogMenu() const override { return ConfirmPlayMenu; }
    ObjectRef PlayDialogPopup() const override { return ConfirmPlayPopup; }
    void KeepBoosterOffers() override { NeedUpdateBoosterItem = false; }
    void ShowLastVisitedDialog() override { ShowPlayDialog(LastVisit); }

private:
    ObjectRef m_marked;  // the button carrying the current-level picture

    void FitToScreen();
    void MarkLevel(int level);
    void PlaceCamera(float y);
    Routine SquirrelWalk();
    void SetSquirrel(Vector3 at);
    float SquirrelHeight() const;
    Routine FadeIn();
    Routine PlayRoutine();
    Routine CloseDialogRoutine();
    void OpenPendingDialog();
    void DrawBoosterOffers();
    void ApplyBackRule();
    void UpdateTouchInput();
    bool StoreOpen() const;
    bool FreeCoinOfferDue() const;
    void BuyOffer(const MapBoosterOffer& offer);
    static void BackToHome();
};
