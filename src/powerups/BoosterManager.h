#pragma once
#include <string>
#include <vector>

#include "gameplay/IBoosterManager.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Animator;
class Bubble;
class CartController;
class GameObject;
class GameplayController;
class MovingQueue;
class SpriteRenderer;

/// The booster bar of a puzzle level: the seven buttons with their owned counts, the use of
/// each booster on the loaded bubble, the queue or the board, and the super aim's tint of the
/// board. Counts live in the stored settings; the store (`shop`) sells more.
class BoosterManager : public Behaviour<BoosterManager, IBoosterManager> {
public:
    /// The button objects' names, which select the booster a tap uses.
    static constexpr const char* RAINBOW_BUTTON = "RainbowBubble";
    static constexpr const char* SUPERAIM_BUTTON = "SuperAim";
    static constexpr const char* SUPERSWAP_BUTTON = "SuperSwap";
    static constexpr const char* DRAGONEGG_BUTTON = "DragonEgg";
    static constexpr const char* ANTI_BADBOON_BUTTON = "AntiBadboon";
    static constexpr const char* ANTI_DEATH_BUTTON = "AntiDeath";
    static constexpr const char* ANTI_LATERNDRAIN_BUTTON = "AntiLanternDrain";
    /// A button's children by index.
    static constexpr int SECOND_BUTTON_CHILD = 0, BADGE_CHILD = 1, BUY_MARKER_CHILD = 2, COUNT_TEXT_CHILD = 3;

    Ref<GameplayController> gamePlayController;
    Ref<CartController> shop;
    Ref<MovingQueue> movingQueue;
    Ref<Animator> anim;
    ObjectRef rainBow, superAim, superSwap, dragonBubble, antiBadboon, antiDeath, antiLaternDrain;
    /// The launcher's sprite, and its pictures: entry 0 has room for three bubbles.
    Ref<SpriteRenderer> barrel;
    std::vector<std::string> sprites;

    /// The counts in play, read from the stored settings at set-up and on each use.
    int rainBowCount = 0, superAimCount = 0, superSwapCount = 0, dragonEggCount = 0, antiBadboonCount = 0,
        antiDeathCount = 0, antiLaternDrainCount = 0;

    // IBoosterManager
    void ShowBooster() override;
    void SetInteractable(bool enable) override;
    void UpdateColor(int id, const std::string& name, int effectId) override;
    void ShowAddExtraBubblePopup() override;
    bool IsCoinStoreActive() const override;
    bool IsCoinStoreActiveAndEnabled() const override;
    void SetActiveAntiBooster(int type) override;
    void UpdateStoreCount(int item, int count) override;

    /// Reads the seven counts from the stored settings.
    void LoadBooster2();
    /// Shows a count on a button: the badge and the number when some are owned, else the buy marker.
    static void UpdateBoosterItem(GameObject* obj, int itemNumber);
    /// Spends one booster of the count read: stores the rest and shows it on the button.
    void SetBoosterItemCount(int itemCount, const std::string& keyItem, GameObject* boosterItem);
    /// The tap on a booster button (the button object is passed; its name selects the booster).
    void UseBooster(GameObject* booster);
    static void SetInteractableButton(GameObject* button, bool status);
    /// Opens the store.
    void ShowStorePopup();
    bool isActiveShop() const { return IsCoinStoreActive(); }
    /// Stops the bar's routines and moves it with its mover; nothing calls it.
    void moveTo(Vector3 destination, float duration, Vector3 manipulate);
    Routine tweenTo(Vector3 destination, float duration, Vector3 manipulate);

    /// The count in play and the button of a booster item (0 to 6); null for other items.
    int* CountOf(int item);
    GameObject* ButtonOf(int item) const;

    /// One booster of the bar (its item, button name and fields).
    struct Kind;

private:
    static const Kind* KindByName(const std::string& name);
    bool Refuses() const;
    /// Rainbow and dragon egg: the template's overlay on the loaded bubble, which then carries
    /// `effectId`. False when the bubble takes none (a lantern or the other overlay is on it).
    bool PutOverlay(int templateId, int effectId);
    void UseSuperAim();
    bool UseSuperSwap();
    void UseProtection(const Kind& kind);
    void Spend(const Kind& kind);
};
