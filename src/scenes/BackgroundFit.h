#pragma once
#include "platform/core/Component.h"

/// Scales its object's sprite so that it covers the main camera's view at any aspect (a tall
/// phone, a wide desktop window), cropping rather than leaving bars; follows window resizes.
class BackgroundFit : public Behaviour<BackgroundFit> {
public:
    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};
