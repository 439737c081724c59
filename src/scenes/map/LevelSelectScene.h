#pragma once

class LevelSelectController;
class SceneManager;

/// The "LevelSelect" scene built in code: the map camera, the map canvas with its blocks, the
/// play dialog, the store and the controller.
class LevelSelectScene {
public:
    static constexpr const char* kName = "LevelSelect";
    static constexpr int kBuildIndex = 2;

    /// Registers the scene and installs the play's hook into the map's statics.
    static void Register(SceneManager& scenes);
    /// Creates the scene's objects in the current scene.
    static LevelSelectController* Build();
};
