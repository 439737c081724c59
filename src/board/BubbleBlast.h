#pragma once
#include "platform/core/Routine.h"

class Bubble;

/// The elemental blast a popped element bubble plays for its element code: sounds, hidden
/// parts and the effects of the code, in their timing. The waits keep the bubble on screen
/// until its effects have played out.
class BubbleBlast {
public:
    static Routine Play(Bubble* b);

private:
    static Routine OneElement(Bubble* b);
    static Routine FireAndMore(Bubble* b);
    static Routine WaterOrVineWithSun(Bubble* b);
    static Routine ThreeElements(Bubble* b);
    static Routine Dragon(Bubble* b);
    static void Rainbow(Bubble& b);
    static void WaterBothWays(Bubble& b, int fromRow, int toRow, int variant);
    static void LowVineBreak(Bubble& b);
    static void LeafBreak(Bubble& b, int variant);
    static void HideShowing(Bubble& b);
    static void HideVine(Bubble& b);
    static void Fire(Bubble& b);
    static Routine EarthOpening(Bubble* b);
    static void WideBlast(Bubble& b, bool fire, int fromCol, int toCol);
};
