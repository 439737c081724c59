#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

/// The splash's controller: the logo stands for a few seconds, then the home scene loads; its
/// pictures are decoded meanwhile, once the splash is on screen.
class LoadingController : public Behaviour<LoadingController> {
public:
    static constexpr const char* kSceneName = "LaunchScene";
    static constexpr int kBuildIndex = 0;
    /// How long the splash stands, in seconds of scaled time.
    static constexpr float SPLASH_TIME = 4;

    void Start() override;

private:
    Routine LoadLevelByFade();
    Routine PreloadHome();
};
