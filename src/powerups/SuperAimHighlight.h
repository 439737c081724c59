#pragma once
#include <string>

#include "board/BubbleList.h"

class Bubble;

/// The super aim's tint of the board around the loaded bubble: the bubbles it can pop stay
/// bright, the rest are dimmed and marked so that the play restores them when it is shot.
class SuperAimHighlight {
public:
    /// Tints the board for a loaded bubble of identifier `id` whose showing part is called
    /// `partName`. An elemental, rainbow or dragon bubble (`effectId` not 0) pops whatever it
    /// meets: then the board is shown bright instead.
    static void Apply(const BubbleList& bubbles, int id, const std::string& partName, int effectId);

private:
    static void Brighten(Bubble& b);
    static void TintAround(Bubble& b, int id, const std::string& partName);
    static void TintOther(Bubble& b, int id, const std::string& partName);
    /// True when one of the bubble's linked neighbours has that identifier.
    static bool HasNeighbour(const Bubble& b, int id);
};
