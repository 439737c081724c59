#pragma once

class SceneManager;

/// The splash ("LaunchScene", build index 0) and the transition scene ("TransitionScene")
/// with its loading screen, built in code.
class FlowScenes {
public:
    /// Registers both scenes.
    static void Register(SceneManager& scenes);
    static void BuildLaunch();
    static void BuildTransition();
};
