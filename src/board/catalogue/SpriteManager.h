#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

/// Loose pictures that other parts swap in without creating objects: the colour sprites of
/// identifiers 0 to 4, the see-through bubble, and the booster icons and texts.
class SpriteManager : public Behaviour<SpriteManager> {
public:
    static inline SpriteManager* _instance = nullptr;

    /// Sprite names of the colours 0 to 4.
    std::vector<std::string> BubbleSprites;
    std::string TransparentBubble;
    /// Booster icon sprite names and texts by booster item number.
    std::vector<std::string> helps;
    std::vector<std::string> descs;

    SpriteManager() = default;
    SpriteManager(const SpriteManager& other) = default;

    /// Registers itself and fills the pictures the game ships when none were set.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// BubbleSprites[id] of the live catalogue for id 0 to 4; "" otherwise. arg is not used.
    static std::string GetSprite(int id, int arg);
};
