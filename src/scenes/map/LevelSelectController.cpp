/*
 * Runs the map scene from the moment it loads until a level or the home scene is started. Start
 * scales the canvas, lets the loader find the buttons, places squirrel and camera, and asks for
 * the first lay-out; this order matters, because each step reads positions or bounds that the one
 * before has set. From then on Update is the hub: it waits for FinishedSetup, then serves requests
 * left in static flags, clearing each as it takes it. Longer actions are routines, and
 * FinishedMoveSquirrelIcon and NeedUpdateTouchInput hold back the dialog or the scrolling while
 * they run.
 */
#include "scenes/map/LevelSelectController.h"

#include <algorithm>
#include <functional>

#include "board/SoundCues.h"
#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/IStorePromotion.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/MovingQueue.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotion/LevelAdsController.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/map/BranchPairSetup.h"
#include "scenes/map/MapGeometry.h"
#include "scenes/map/MapScenes.h"

namespace {
constexpr float kButtonDelay = 0.3f;
constexpr float kFadeOutWait = 0.2f;
constexpr float kFadeInTime = 0.667f;
constexpr float kWalkTime = 1;
// Slightly longer than kWalkTime, so the camera is still following when the squirrel arrives.
constexpr float kWalkWait = 1.1f;
constexpr Vector3 kShineOffset{0, 0.015f, 0};
constexpr int kFreeCoinsAtStart = 3, kFreeCoinsForDialog = 4;

// The object is activated before its animator is asked to play, so a hidden popup or fade can be
// passed in directly.
void Play(const ObjectRef& obj, const char* state) {
    GameObject* o = obj.get();
    if (!o) return;
    o->SetActive(true);
    if (auto* animator = o->GetComponent<Animator>()) animator->Play(state);
}
}  // namespace

// Only records the request, so it can be called before the map scene exists; Update opens the
// dialog later. A level of 305 is queued as 300, and the stars are read for that capped level.
void LevelSelectController::ShowPlayDialog(int level) {
    SoundCues::Play(SoundCue::PopupApprear);
    needShowPlayDialog = true;
    QueuedLevel = std::min(level, MAX_LEVEL);
    QueuedStar = ProgressStore::Shared().GetInt(LevelProgress::StarKey(QueuedLevel), 0);
}

void LevelSelectController::AddStar(int s) {
    StarCounter += s;
    needUpdateStarCounterDisplay = true;
}

void LevelSelectController::CountLevelStars(int level, int stars) {
    // The first count wins: a level counted with 2 stars and passed again with 3 adds nothing
    // until ForgetCountedStars has run. The range check also keeps the index inside the bitset,
    // which has places 0 to 300.
    if (level < 1 || level > MAX_LEVEL || countedLevels[level]) return;
    countedLevels[level] = true;
    AddStar(stars);
}

// Marks and total have to be cleared together. Clearing the total alone would leave counted levels
// out of it, and clearing the marks alone would add their stars twice.
void LevelSelectController::ForgetCountedStars() {
    countedLevels.reset();
    StarCounter = 0;
}

void LevelSelectController::ResetStatics() {
    FinishedSetup = false;
    ForgetCountedStars();
    needUpdateStarCounterDisplay = false;
    QueuedLevel = QueuedStar = 0;
    needShowPlayDialog = false;
    NewUnlockedLevel = -1;
    needUpdateMoveSquirrelIcon = false;
    newButtonID = -1;
    newButtonPos = LastButtonPos = LastVisitLoc = {};
    LastVisit = -1;
    HighestButton = nullptr;
    CurrentID = -1;
    needPlayFadeIn = false;
    Count = 0;
    AutoShowFreeCoinDone = false;
    NeedUpdateTouchInput = true;
}

void LevelSelectController::InstallPlayServices() {
    // The hook just stores the unlock; the next Start sees NewUnlockedLevel differ from -1 and
    // runs SquirrelWalk.
    PlayServices::SetNewUnlockedLevel = [](int level, bool moveSquirrelIcon) {
        NewUnlockedLevel = level;
        needUpdateMoveSquirrelIcon = moveSquirrelIcon;
    };
}

void LevelSelectController::Awake() {
    instance = this;
    IMapStoreHost::Register(this);
}

void LevelSelectController::OnDestroy() {
    // The check keeps a newer map's registration when its Awake ran before this object was
    // destroyed.
    if (instance == this) instance = nullptr;
    IMapStoreHost::Unregister(this);
}

void LevelSelectController::Start() {
    if (AudioClipManager* audio = AudioClipManager::GetInstance()) audio->PlayMenuMusic();
    if (Button* free = btFreeCoin.get()) free->SetInteractable(IStorePromotion::Current().CheckFreeCoinAvailable());
    // Has to come before SetLastPos, which stores world positions that depend on the canvas scale,
    // and before PlaceCamera, which clamps to the bounds set here.
    FitToScreen();
    BranchPairSetup* loader = mapLoader.get();
    if (loader) loader->SetLastPos();
    needUpdateStarCounterDisplay = true;
    // A fresh unlock takes the other path: SquirrelWalk places the camera and lays out the map
    // itself, and no free-coins popup is opened here.
    if (NewUnlockedLevel != -1) {
        StartRoutine(SquirrelWalk(), "SquirrelWalk");
        return;
    }
    // Without a last visit the highest unlocked level is marked. PlaceCamera on the next line
    // relies on this call having put the squirrel on the button.
    MarkLevel(LastVisit == -1 && loader ? loader->highestLevel : std::max(LastVisit, 1));
    PlaceCamera(SquirrelHeight());
    const int rate = PlayServices::RateConditionValue();
    // With a rate of 5, this holds for a Count of 0, 5 or 10. Setting AutoShowFreeCoinDone keeps
    // the play dialog from making the same offer again before a level is started.
    if ((Count == 0 || Count % rate == 0) && IStorePromotion::Current().CheckFreeCoinAvailable()) {
        if (CartController* cart = shop.get()) {
            AutoShowFreeCoinDone = true;
            cart->ShowFreeCoinPopup(kFreeCoinsAtStart);
        }
    }
    LoadMap(true);
}

void LevelSelectController::FitToScreen() {
    percentScale = MapGeometry::PercentScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    GameObject* canvas = MapCanvas.get();
    if (!canvas) return;
    Vector3& scale = canvas->transform().localScale;
    // The scale is multiplied in place, so a second call on the same canvas would shrink or
    // enlarge it again. The bounds below read scale.x after this change, through the reference.
    scale = {scale.x * percentScale, scale.y * percentScale, scale.z};
    maxCam = drag.maxCam = MapGeometry::MaxCam(percentScale, scale.x);
    minCam = drag.minCam = MapGeometry::MinCam(percentScale, scale.x);
}

void LevelSelectController::MarkLevel(int level) {
    BranchPairSetup* loader = mapLoader.get();
    // Passing true moves the block to the level's height first, so the position read below belongs
    // to this level and not to another one the block has shown. When no button is found, the
    // earlier mark stays as it was.
    SelectLevel* button = loader ? loader->GetButtonObject(level, true) : nullptr;
    if (!button) return;
    // The blocks are reused while the map scrolls: the last marked button may show a locked
    // level by now, whose picture its lay-out has set already.
    SelectLevel* old = m_marked ? m_marked->GetComponent<SelectLevel>() : nullptr;
    if (old && old != button && old->icon && SelectLevel::IsUnlocked(old->ID))
        old->icon->SetSpriteName(loader->CurrentIcon[1]);
    if (button->icon) button->icon->SetSpriteName(loader->CurrentIcon[0]);
    const Vector3 at = button->transform()->position();
    if (GameObject* shine = Shine.get()) {
        shine->SetActive(true);
        shine->transform().SetPosition(at + kShineOffset);
    }
    SetSquirrel(at + ICON_OFFSET);
    m_marked = button->gameObject();
    // LaySegment compares with CurrentID, so the marked picture comes back when the level's block
    // is laid again.
    CurrentID = level;
}

float LevelSelectController::CameraHeight() const {
    const Camera* camera = Camera::main();
    return camera ? camera->transform()->position().y : 0;
}

void LevelSelectController::PlaceCamera(float y) {
    Camera* camera = Camera::main();
    if (!camera) return;
    const float clamped = drag.Clamp(y);
    camera->transform()->localPosition.y = clamped;
    // The drag gets the clamped height as well, so its starting point agrees with where the camera
    // really stands.
    drag.CamStartPosY = clamped;
}

void LevelSelectController::LoadMap(bool needCheckFadein) {
    BranchPairSetup* loader = mapLoader.get();
    GameObject* canvas = MapCanvas.get();
    if (!loader || !canvas) return;
    const float s = canvas->transform().localScale.x;
    loader->_StartSetupMap(MapGeometry::Segment(CameraHeight(), s, percentScale), needCheckFadein);
}

Routine LevelSelectController::SquirrelWalk() {
    // The walk is there to be seen: the map is laid out and faded in around the won level first.
    const bool walk = needUpdateMoveSquirrelIcon;
    needUpdateMoveSquirrelIcon = false;
    // SetLastPos has stored the place of the level below the new one in LastButtonPos, and that of
    // the new level in newButtonPos.
    if (walk) SetSquirrel(LastButtonPos + ICON_OFFSET);
    PlaceCamera(SquirrelHeight());
    LoadMap(true);
    const std::function<bool()> laidOut = [] { return FinishedSetup; };
    co_await WaitUntil(laidOut);
    // FinishedSetup lets Update start the fade-in; the walk waits for as long as that fade lasts,
    // so its first steps are not hidden.
    co_await Wait(kFadeInTime);
    if (walk && SquirrelIcon) {
        // While this is false, Update neither opens a queued dialog nor scrolls by touch, either
        // of which would compete with the walk for the squirrel or the camera.
        FinishedMoveSquirrelIcon = false;
        if (auto* mover = SquirrelIcon->GetComponent<MovingQueue>()) mover->moveTo(newButtonPos + ICON_OFFSET, kWalkTime);
        for (float t = 0; t < kWalkWait; t += Time::deltaTime()) {
            co_await NextFrame();
            PlaceCamera(SquirrelHeight());
        }
        FinishedMoveSquirrelIcon = true;
    }
    PlaceCamera(SquirrelHeight());
    if (FinishedMoveSquirrelIcon) {
        // Clearing the unlock makes the next Start take the ordinary path, with the new level as
        // the last visit.
        NewUnlockedLevel = -1;
        LastVisit = newButtonID;
        MarkLevel(newButtonID);  // the new level is the marked one from now on, as after a visit
    }
    // The camera may have moved up a segment during the walk; this lays the blocks again only if
    // it has left the middle of the window.
    LoadMap(false);
}

void LevelSelectController::SetSquirrel(Vector3 at) {
    if (GameObject* squirrel = SquirrelIcon.get()) squirrel->transform().SetPosition(at);
}

float LevelSelectController::SquirrelHeight() const {
    const GameObject* squirrel = SquirrelIcon.get();
    return squirrel ? squirrel->transform().position().y : CameraHeight();
}

void LevelSelectController::Update() {
    // During a lay-out the back key, the dialog and scrolling all wait, so no drag can shift the
    // segment window while _StartLoad is filling it.
    if (!FinishedSetup) return;
    if (needPlayFadeIn) {
        needPlayFadeIn = false;
        StartRoutine(FadeIn(), "FadeIn");
    }
    if (Input::GetBackKeyDown()) ApplyBackRule();
    if (needUpdateStarCounterDisplay) {
        needUpdateStarCounterDisplay = false;
        // 900 is 300 levels with three stars each.
        if (Text* total = StarCounterDisplay.get()) total->text = std::to_string(StarCounter) + "/900";
    }
    // Opening the dialog clears NeedUpdateTouchInput, so the touch check further down already
    // skips scrolling in the same frame.
    if (needShowPlayDialog && FinishedSetup && FinishedMoveSquirrelIcon) OpenPendingDialog();
    SetRemainCoin();
    // The camera follows the squirrel while it walks.
    if (NeedUpdateTouchInput && !StoreOpen() && FinishedMoveSquirrelIcon) UpdateTouchInput();
}

Routine LevelSelectController::FadeIn() {
    Play(FadeInScene, "FadeIn");
    co_await Wait(kFadeInTime);
    if (Canvas* canvas = gui.get()) canvas->touchEnabled = false;
}

// With a rate of 5, a Count of 5 or 10 is due. Unlike the check in Start, a Count of 0 does not
// qualify, nor does a map where the offer has already been made.
bool LevelSelectController::FreeCoinOfferDue() const {
    const int rate = PlayServices::RateConditionValue();
    return Count >= 1 && Count % rate == 0 && !AutoShowFreeCoinDone &&
           IStorePromotion::Current().CheckFreeCoinAvailable();
}

void LevelSelectController::OpenPendingDialog() {
    needShowPlayDialog = false;
    MarkLevel(QueuedLevel);
    if (Text* title = LevelText.get()) title->text = "Level " + std::to_string(QueuedLevel);
    DrawBoosterOffers();
    SetRemainCoin();
    for (int i = 0; i < 3; ++i)
        if (GameObject* star = HighestStars[i].get()) star->SetActive(i < QueuedStar);
    // The free-coins popup takes the dialog's turn. Title, offers, coins and stars are already
    // filled in by now, so the hidden dialog is ready to be shown afterwards.
    if (FreeCoinOfferDue() && shop) {
        AutoShowFreeCoinDone = true;
        shop->ShowFreeCoinPopup(kFreeCoinsForDialog);
        return;
    }
    if (GameObject* menu = ConfirmPlayMenu.get()) menu->SetActive(true);
    Play(ConfirmPlayPopup, "OpenCoinPopup");
    // PlayGame switches the button off, so each opening has to switch it on again.
    if (Button* play = PlayButton.get()) play->SetInteractable(true);
    NeedUpdateTouchInput = false;
    // Drops a press that is still down, so it cannot go on as a drag once scrolling is allowed
    // again.
    drag.isDown = false;
}

void LevelSelectController::DrawBoosterOffers() {
    // KeepBoosterOffers clears the flag so that a dialog coming back shows the same two boosters;
    // ClosePlayDialog sets it again for a new draw.
    if (!NeedUpdateBoosterItem) return;
    int a = 0, b = 1;
    MapBoosterOffer::Draw(a, b);
    Item1.booster = a;
    Item2.booster = b;
    for (const MapBoosterOffer* offer : {&Item1, &Item2}) {
        // The drawn numbers index helps directly, so they have to stay within its four entries, 0
        // to 3.
        if (Image* icon = offer->icon.get()) icon->SetSpriteName(helps[offer->booster]);
        if (Text* desc = offer->desc.get()) desc->text = descs[offer->booster];
        if (Text* price = offer->price.get()) price->text = std::to_string(CoinManager::PriceOf(offer->booster));
    }
}

void LevelSelectController::SetRemainCoin() {
    const std::string coins = std::to_string(CoinManager::Balance());
    for (const Ref<Text>* text : {&PlayDialogRemailCoinText, &FreeCoinRemainCoinText})
        if (Text* t = text->get(); t && t->text != coins) t->text = coins;
}

bool LevelSelectController::StoreOpen() const {
    const CartController* cart = shop.get();
    return cart && cart->gameObject()->activeSelf();
}

bool LevelSelectController::PlayDialogShown() const { return ConfirmPlayMenu && ConfirmPlayMenu->activeSelf(); }

// Closes one layer for each press, in this order: the level advertising panel, the play dialog,
// the store's popup. Home is loaded only when none of them is open. The last branch can use shop
// without a check, because StoreOpen is false for a null shop.
void LevelSelectController::ApplyBackRule() {
    LevelAdsController* ads = levelAdsController ? levelAdsController->GetComponentInChildren<LevelAdsController>(true) : nullptr;
    if (ads && LevelAdsController::isPopupLevelAds) {
        ads->CloseLevelAds();
    } else if (PlayDialogShown()) {
        ClosePlayDialog();
    } else if (!StoreOpen()) {
        MapScenes::LoadHome();
    } else {
        shop->CloseShownPopup();
    }
}

void LevelSelectController::UpdateTouchInput() {
    Camera* camera = Camera::main();
    if (!camera) return;
    const bool touch = Input::touchCount() > 0;
    const Touch first = Input::GetTouch(0);
    const bool down = touch ? first.phase == TouchPhase::Began : Input::GetMouseButtonDown();
    const bool up = touch ? first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled : Input::GetMouseButtonUp();
    // A finger resting still counts as neither down, up nor held. With drag.isDown set, none of
    // the branches below then runs and the camera stays put.
    const bool held = touch ? first.phase == TouchPhase::Moved : Input::GetMouseButton();
    const float pointerY = touch ? first.position.y : Input::mousePosition().y;
    const float camY = CameraHeight();
    if (down) {
        drag.Press(pointerY, camY);
    } else if (up && drag.isDown) {
        drag.Release(camY);
    } else if (held && drag.isDown && pointerY != drag.MouseLastPosition) {
        camera->transform()->localPosition.y = drag.Move(pointerY, static_cast<float>(Screen::height()));
        // Each drag step asks for a lay-out, but _StartSetupMap returns at once while the camera's
        // segment is well inside the window.
        LoadMap(false);
    } else if (!drag.isDown) {
        // With no press in progress the camera runs on with what is left of the drag's speed.
        camera->transform()->localPosition.y = drag.Coast(camY);
    }
}

void LevelSelectController::PlayGame() {
    NeedUpdateTouchInput = false;
    SoundCues::Play(SoundCue::ReleaseButton);
    // Switched off before the delay in PlayRoutine, so a second tap cannot start the level twice.
    if (Button* play = PlayButton.get()) play->SetInteractable(false);
    StartRoutine(PlayRoutine(), "PlayGame");
}

Routine LevelSelectController::PlayRoutine() {
    co_await Wait(kButtonDelay);
    if (!MapScenes::LevelPlayable(QueuedLevel)) {
        // The map numbers more levels than have been made: the dialog stays for another choice.
        if (Button* play = PlayButton.get()) play->SetInteractable(true);
        co_return;
    }
    Play(FadeInScene, "FadeOut");
    co_await Wait(kFadeOutWait);
    // Allows the free-coins offer again on the next visit to the map.
    AutoShowFreeCoinDone = false;
    MapScenes::StartLevel(QueuedLevel);
}

void LevelSelectController::ClosePlayDialog() {
    SoundCues::Play(SoundCue::ReleaseButton);
    NeedUpdateBoosterItem = true;
    Play(ConfirmPlayPopup, "HideCoinPopup");
    StartRoutine(CloseDialogRoutine(), "ClosePlayDialog");
}

Routine LevelSelectController::CloseDialogRoutine() {
    // The menu stays active during the delay, since hiding it at once would cut off the closing
    // animation. Scrolling is allowed last, after drag.Stop has cleared the old movement.
    co_await Wait(CoinManager::POPUP_DELAY_TIME);
    drag.Stop();
    if (GameObject* menu = ConfirmPlayMenu.get()) menu->SetActive(false);
    NeedUpdateTouchInput = true;
}

void LevelSelectController::BuyOffer(const MapBoosterOffer& offer) {
    // The offer's number is cast straight to the enum, so the order of helps and descs has to
    // match that of BoosterItem.
    if (CartController* cart = shop.get()) cart->BuyBooster(static_cast<Configurations::BoosterItem>(offer.booster));
    SetRemainCoin();
}

void LevelSelectController::Item1_ShowBuyBoosterPopup() { BuyOffer(Item1); }

void LevelSelectController::Item2_ShowBuyBoosterPopup() { BuyOffer(Item2); }

void LevelSelectController::OpenFreeCoinsFromDialog() {
    CartController* cart = shop.get();
    // Checked before the menu is hidden, so without a store the dialog stays open instead of
    // giving way to nothing.
    if (!cart) return;
    SoundCues::Play(SoundCue::ReleaseButton);
    if (GameObject* menu = ConfirmPlayMenu.get()) menu->SetActive(false);
    cart->ShowFreeCoinPopup(kFreeCoinsForDialog);
}

void LevelSelectController::BackToHomeScene() {
    SoundCues::Play(SoundCue::ReleaseButton);
    if (Button* back = BackButton.get()) Play(back->gameObject(), "ButtonEffect100");
    // The delay leaves the button's effect time to be seen before the scene changes.
    Invoke([] { BackToHome(); }, kButtonDelay, "BackToHome");
}

void LevelSelectController::BackToHome() {
    SoundCues::Play(SoundCue::ReleaseButton);
    MapScenes::LoadHome();
}
