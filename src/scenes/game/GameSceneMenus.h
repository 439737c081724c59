#pragma once

class GameplayController;
class GameSceneController;
class Transform;

/// The menus of the game scene on a canvas of their own above the play: the dimming layer, the
/// pause, settings, win and lose menus, built closed, their buttons bound to the scene
/// controller and their labels and stars handed to the play's end sequences.
class GameSceneMenus {
public:
    static constexpr int kCanvasOrder = 20;

    /// Builds the menus and fills the references of both controllers.
    static void Build(GameplayController& c, GameSceneController& scene);

private:
    static void AddPauseAndSettings(Transform& canvas, GameSceneController& scene);
    static void AddWinMenu(Transform& canvas, GameplayController& c, GameSceneController& scene);
    static void AddLoseMenu(Transform& canvas, GameplayController& c, GameSceneController& scene);
    static void AddRateAndInvite(Transform& canvas, GameSceneController& scene);
};
