#pragma once
#include "platform/core/Component.h"

/// Sizes its UI image to cover the parent's rectangle with the sprite's proportions kept,
/// centred, cropping what lies outside: a full-screen picture on any phone without stretching.
/// Follows the screen when it changes.
class CoverImage : public Behaviour<CoverImage> {
public:
    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};
