#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SpriteRenderer;

/// Draws one of the game scene's backgrounds at random each time the scene is created (before its first frame is drawn).
class GameSceneRandomizeControl : public Behaviour<GameSceneRandomizeControl> {
public:
    std::vector<std::string> Bgs;
    Ref<SpriteRenderer> Bg;

    /// Picks a background uniformly from `Bgs` (nothing when the list or the renderer is empty).
    void Start() override;
};
