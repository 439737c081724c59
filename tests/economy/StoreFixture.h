#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/IStorePromotion.h"
#include "economy/StorePhase.h"
#include "gameplay/ProgressStore.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

/// The promotion client as the store sees it, with answers the test sets and a record of
/// what the store asked.
class RecordingPromotion : public IStorePromotion {
public:
    bool freeCoins = false;
    int rateReward = 0, videoReward = 0;
    std::vector<std::tuple<std::string, std::string, std::string>> events;
    std::vector<std::string> screens, links;
    int videos = 0;

    bool CheckFreeCoinAvailable() override { return freeCoins; }
    /// Called as coins are credited, to see what was stored by then.
    std::function<void()> onAddCoin;

    void AddCoin(int coin) override {
        if (onAddCoin) onAddCoin();
        CoinManager::SetBalance(CoinManager::Balance() + coin);
    }
    void SendEvent(const std::string& label, const std::string& category, const std::string& action) override {
        events.emplace_back(label, category, action);
    }
    void LogScreen(const std::string& name) override { screens.push_back(name); }
    std::string packageName() override { return "test.package"; }
    int RateRewardCoins() override { return rateReward; }
    int coinAddVL() override { return videoReward; }
    void StartVideo() override { ++videos; }
    void OpenURL(const std::string& url) override { links.push_back(url); }
};

/// A store object in a scratch data folder, with its seven popups as bare objects that carry
/// the popup animator (switched off, as a scene builds them) and two coin texts. The store
/// has run its set-up and switched itself off when a test begins.
class StoreFixture : public ::testing::Test {
protected:
    /// Frames of one popup step (0.55 s at 60 frames a second).
    static constexpr int kStep = 33;

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Settings::Reset();
        ProgressStore::ResetShared();
        Reachability::SetOverride(true);
        IStorePromotion::Register(&promotion);
        StorePhase::Reset();
        CoinManager::action.gameState = Configurations::NOTHING;
        BuildStore();
    }
    void TearDown() override {
        IStorePromotion::Register(nullptr);
        Reachability::SetOverride(std::nullopt);
        StorePhase::Reset();
        Settings::Reset();
        ProgressStore::ResetShared();
    }

    virtual void BuildStore() {
        GameObject* obj = GameObject::Create("Store");
        cart = obj->AddComponent<CartController>();
        cart->buildIndex = 3;
        for (ObjectRef* popup : Popups()) *popup = Popup(PopupName(popup));
        for (int i = 0; i < 2; ++i)
            cart->coinNumbers.emplace_back(GameObject::Create("coin" + std::to_string(i))->AddComponent<Text>());
        engine.Frame();
    }

    GameObject* Popup(const std::string& name) {
        GameObject* popup = GameObject::Create(name, &cart->gameObject()->transform());
        popup->AddComponent<Animator>("popup");
        popup->SetActive(false);
        return popup;
    }

    std::vector<ObjectRef*> Popups() {
        return {&cart->StorePopup, &cart->NotEnoughPopup, &cart->BuyCoinPopup, &cart->GetFreeCoinPopup,
                &cart->_10ExtraPopup, &cart->ConfirmPopup, &cart->BuyBoosterPopup};
    }
    std::string PopupName(const ObjectRef* popup) {
        static const char* const kNames[] = {"StorePopup",    "NotEnoughPopup", "BuyCoinPopup",   "GetFreeCoinPopup",
                                             "_10ExtraPopup", "ConfirmPopup",   "BuyBoosterPopup"};
        const std::vector<ObjectRef*> all = Popups();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == popup) return kNames[i];
        return "?";
    }

    /// The names of the popups switched on, and "Store" when the store object is.
    std::set<std::string> Shown() {
        std::set<std::string> on;
        if (cart->gameObject()->activeSelf()) on.insert("Store");
        for (ObjectRef* popup : Popups())
            if ((*popup)->activeSelf()) on.insert(PopupName(popup));
        return on;
    }
    /// Switches the store and one popup on, as an earlier sequence would have left them.
    void Showing(ObjectRef& popup) {
        cart->gameObject()->SetActive(true);
        popup->SetActive(true);
    }
    static std::string Playing(const ObjectRef& popup) {
        return popup->GetComponent<Animator>()->currentStateName();
    }
    std::string CoinText(int i = 0) const { return cart->coinNumbers[static_cast<size_t>(i)]->text; }

    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    Engine engine;
    RecordingPromotion promotion;
    CartController* cart = nullptr;
};
