#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Keeps the star bar's three flags drawn at least one flag's width apart: the flags stay where
/// the play puts them (by the score thresholds, which can lie close together), and only their
/// pictures are moved aside, the last one never past the bar's end.
class StarFlagSpacing : public Behaviour<StarFlagSpacing> {
public:
    /// The flags, left to right; each shows its picture through its children.
    std::array<ObjectRef, 3> flags;

    /// The drawn positions for flags at `at` (in order) that must lie `gap` apart, the last one
    /// at most at its own place.
    static std::array<float, 3> Spread(std::array<float, 3> at, float gap);

    void Update() override;
};
