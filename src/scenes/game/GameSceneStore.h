#pragma once

class BoosterManager;
class CartController;
class GameSceneController;
class Transform;

/// The game scene's coin store on a canvas of its own above the menus: the store object with
/// its dim and its seven popups (store, not enough coins, buy coins, free coins, ten extra
/// bubbles, confirm, buy item), every button bound to the store's operation, and the texts the
/// store writes: balances, prices, counts and the offers. The store is built switched on with
/// its popups off, so its set-up runs once and it then switches itself off.
class GameSceneStore {
public:
    /// Above the menus: the extra-bubbles offer covers the play's end.
    static constexpr int kCanvasOrder = 25;

    /// Builds the store, ties it to the booster bar both ways and to the scene controller.
    static CartController* Build(BoosterManager* bar, GameSceneController& scene);
    /// The same store for the scene of that build index (home 1, level select 2, game 3), with
    /// that scene's popup steps and no booster bar.
    static CartController* BuildForScene(int buildIndex);

private:
    static void AddStore(CartController& cart, Transform& at);
    static void AddWarning(CartController& cart, Transform& at);
    static void AddBuyCoins(CartController& cart, Transform& at);
    static void AddFreeCoins(CartController& cart, Transform& at);
    static void AddExtraBubbles(CartController& cart, Transform& at);
    static void AddConfirm(CartController& cart, Transform& at);
    static void AddBuyItem(CartController& cart, Transform& at);
    /// The sprite catalogue's booster icons and texts, which the lanterns offer their fills with.
    static void AddItemTexts();
};
