#pragma once
#include "platform/core/Vector3.h"

/// Where freed kits rest when the scene gives them a row of their own: side by side from the
/// screen's edge inwards, a row above once a row is full, so no kit lands on another, on the
/// board or on the thrower. Without a row (a board on its own, the tests of the kit) a kit rests
/// at the edge at its random height.
class KitRestSlots {
public:
    struct Row {
        float y = 0;        // world height of the first row's kits
        float step = 0;     // world distance between neighbours of one row, and between rows
        float inner = 0;    // the smallest |x - middle| a kit may rest at
        float middle = 0;   // the screen's middle
    };

    /// Gives the kits their rows (the game scene, for its screen).
    static void Configure(Row row);
    /// Back to resting at the random height.
    static void Reset();
    static bool Configured() { return s_configured; }

    /// The place of the `index`-th kit (0 first) resting on that side, the first at `edgeX`.
    static Vector3 Slot(bool right, int index, float edgeX);
    /// How many slots one row holds on a side.
    static int PerRow(float edgeX);

private:
    static Row s_row;
    static bool s_configured;
};
