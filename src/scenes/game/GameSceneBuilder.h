#pragma once

class BubblePrefabManager;
class GameplayController;
class SceneManager;
class Transform;
struct GameSceneLayout;

/// The game scene built in code for the current screen: camera and background, the bubble
/// catalogue and the game manager, the board's attach point, the launcher band, the HUD, the
/// screen canvas and the controller object "GameSceneController" carrying the gameplay
/// controller and the scene's menu controller. The level played is GlobalData's current level.
class GameSceneBuilder {
public:
    static constexpr const char* kName = "GameScene";
    static constexpr int kBuildIndex = 3;
    /// World units between freed kits resting side by side, at art scale 1.
    static constexpr float kKitRestStep = 0.74f;

    /// Registers the scene under its name and build index.
    static void Register(SceneManager& scenes);
    /// Creates the scene's objects in the current scene; returns the gameplay controller.
    static GameplayController* Build();

private:
    static Transform& AddCamera();
    static void AddBackground(Transform& camera);
    static void AddFieldEdges(const GameSceneLayout& layout, Transform& camera);
    static void AddKitTemplate(BubblePrefabManager& catalogue);
    static void AddPlayTemplates(const GameSceneLayout& layout, GameplayController& c);
    static void AddComboPopup(const GameSceneLayout& layout, GameplayController& c);
    static void ApplyLimits(const GameSceneLayout& layout);
    static void PlaceKitRests(const GameSceneLayout& layout);
};
