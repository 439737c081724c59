#pragma once

class HomeScene;
class SceneManager;
class Transform;

/// The home scene built in code: the title, Play and Endless, the round buttons for the
/// settings, the store, free coins and more apps, the rating button, the settings menu, the
/// full-screen promotion panel, the empty places of the promotion panels, and the store with the
/// home's popup steps.
class HomeSceneBuilder {
public:
    /// Registers "HomeScene" at build index 1.
    static void Register(SceneManager& scenes);
    /// Creates the scene's objects in the current scene; returns the home controller.
    static HomeScene* Build();

private:
    static void AddButtons(Transform& canvas, HomeScene& home);
    static void AddOptionMenu(Transform& canvas, HomeScene& home);
    static void AddFullScreen(Transform& canvas, HomeScene& home);
    static void AddPromotionPlaces(Transform& canvas, HomeScene& home);
};
