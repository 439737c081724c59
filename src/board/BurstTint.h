#pragma once
#include "platform/core/Color.h"

class Bubble;

/// The colour of a popping bubble's burst (its ring, flash and bits): a light shade of the
/// bubble's own colour, so a pop reads as that bubble breaking; white for bubbles without one.
class BurstTint {
public:
    /// The burst colour for a bubble identifier.
    static Color For(int id);
    /// Tints the burst parts of the bubble's showing part for its current identifier (a morph
    /// or a random bubble pops in the colour it has at the end).
    static void Apply(const Bubble& b);
};
