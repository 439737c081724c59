#pragma once
#include "platform/core/Color.h"

class Bubble;
class SpriteRenderer;

/// The sprites the super aim tints on a board bubble, and its two colours. The highlighting
/// (the booster panel) and the restoring (the play) must reach the same sprites, or a dimmed
/// bubble would stay dimmed after the shot.
struct BubbleTint {
    static constexpr Color kWhite{1, 1, 1, 1};
    static constexpr Color kDim{202 / 255.0f, 205 / 255.0f, 205 / 255.0f, 150 / 255.0f};

    /// The sprite of the bubble's showing part (its colour), or null.
    static SpriteRenderer* ShowingSprite(const Bubble& b);
    /// The sprite of the showing part's last child (the colour behind a lock or chain piece), or null.
    static SpriteRenderer* LastPartSprite(const Bubble& b);
    /// Back to white: the last child of a lock or chain bubble, the showing part of any other;
    /// clears the blur mark.
    static void Restore(Bubble& b);
};
