/*
 * Builds the objects a booster test plays with on top of the play from PlayFixture: a store with
 * closed popups, the booster bar with its buttons, and the launcher sprite. SetUp links them to
 * one another and to the controller c, so a tap sent through Use can reach the bar, the store and
 * the play. Owned counts live in Settings under CoinManager's keys, and Own writes them there
 * without touching what the bar shows.
 */
#pragma once
#include <string>

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "gameplay/PlayFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"

/// A play with the booster bar and the game scene's store: seven buttons (second button,
/// badge, buy marker, count text), the launcher's sprite and a store with bare popups.
class BoosterFixture : public PlayFixture {
protected:
    static constexpr const char* kTwoSlots = "launcher_2slot";
    static constexpr const char* kThreeSlots = "launcher_3slot";

    void SetUp() override {
        PlayFixture::SetUp();
        // The store is built before the bar because the bar takes cart as its shop, and the bar
        // before the buttons because AddButton stores each one in a field of the bar.
        BuildStore();
        bar = GameObject::Create("BoosterBar")->AddComponent<BoosterManager>();
        bar->gamePlayController = c;
        bar->shop = cart;
        cart->booster = bar;
        for (int item = 0; item < CoinManager::kBoosterCount; ++item) AddButton(item);
        bar->barrel = GameObject::Create("Launcher")->AddComponent<SpriteRenderer>();
        bar->barrel->SetSpriteName(kTwoSlots);
        bar->sprites = {kThreeSlots};
        c->booster = bar;
    }

    void BuildStore() {
        cart = GameObject::Create("Store")->AddComponent<CartController>();
        cart->buildIndex = 3;
        for (ObjectRef* popup : {&cart->StorePopup, &cart->NotEnoughPopup, &cart->BuyCoinPopup, &cart->GetFreeCoinPopup,
                                 &cart->_10ExtraPopup, &cart->ConfirmPopup, &cart->BuyBoosterPopup}) {
            // Popups start inactive, so a test that finds one active knows the code it called has
            // opened it. BuyBoosterPopup must be set by this loop before the price, description
            // and icon are parented to it below.
            GameObject* obj = GameObject::Create("popup", &cart->gameObject()->transform());
            obj->AddComponent<Animator>("popup");
            obj->SetActive(false);
            *popup = obj;
        }
        // What the buy popup shows of its item.
        cart->price = GameObject::Create("price", &cart->BuyBoosterPopup->transform())->AddComponent<Text>();
        cart->desc = GameObject::Create("desc", &cart->BuyBoosterPopup->transform())->AddComponent<Text>();
        cart->icon = GameObject::Create("icon", &cart->BuyBoosterPopup->transform())->AddComponent<Image>();
    }

    void AddButton(int item) {
        static const char* const kNames[] = {BoosterManager::RAINBOW_BUTTON,      BoosterManager::SUPERAIM_BUTTON,
                                             BoosterManager::SUPERSWAP_BUTTON,    BoosterManager::DRAGONEGG_BUTTON,
                                             BoosterManager::ANTI_BADBOON_BUTTON, BoosterManager::ANTI_DEATH_BUTTON,
                                             BoosterManager::ANTI_LATERNDRAIN_BUTTON};
        // Both tables are indexed by the booster's item number, so their order must agree: item 0
        // pairs RAINBOW_BUTTON with rainBow, and item 6 pairs the last name with antiLaternDrain.
        ObjectRef* fields[] = {&bar->rainBow,     &bar->superAim,  &bar->superSwap,      &bar->dragonBubble,
                               &bar->antiBadboon, &bar->antiDeath, &bar->antiLaternDrain};
        GameObject* button = GameObject::Create(kNames[item]);
        button->AddComponent<Button>();
        // Creation order fixes the child indexes that Part relies on: SecondButton is 0, Badge 1,
        // BuyMarker 2 and Count 3.
        for (const char* child : {"SecondButton", "Badge", "BuyMarker"}) GameObject::Create(child, &button->transform());
        GameObject::Create("Count", &button->transform())->AddComponent<Text>();
        *fields[item] = button;
    }

    static void Own(int item, int count) { Settings::SetInt(CoinManager::KEYITEM[item], count); }
    static int Owned(int item) { return Settings::GetInt(CoinManager::KEYITEM[item], 0); }
    GameObject* ButtonOf(int item) const { return bar->ButtonOf(item); }
    static GameObject* Part(GameObject* button, int child) { return button->transform().GetChild(child)->gameObject(); }
    static std::string CountText(GameObject* button) {
        return Part(button, BoosterManager::COUNT_TEXT_CHILD)->GetComponent<Text>()->text;
    }
    void Use(int item) { bar->UseBooster(ButtonOf(item)); }

    CartController* cart = nullptr;
    BoosterManager* bar = nullptr;
};
