/*
 * Turns a kit's index on one side of the screen into a place on a grid that grows inwards from the
 * edge and then upwards, from one shared Row.
 */
#include "gameplay/KitRestSlots.h"

#include <algorithm>
#include <cmath>

KitRestSlots::Row KitRestSlots::s_row;
bool KitRestSlots::s_configured = false;

void KitRestSlots::Configure(Row row) {
    s_row = row;
    // PerRow divides by the step, so a row without a positive one counts as not configured.
    s_configured = row.step > 0;
}

void KitRestSlots::Reset() {
    s_row = {};
    s_configured = false;
}

// With edgeX 3, middle 0, inner 1 and step 0.5 the span is 2, which gives 1 + 4 = 5 slots. At
// least 1 is returned, as Slot divides by it.
int KitRestSlots::PerRow(float edgeX) {
    const float span = std::abs(edgeX - s_row.middle) - s_row.inner;
    return std::max(1, 1 + static_cast<int>(std::floor(span / s_row.step)));
}

Vector3 KitRestSlots::Slot(bool right, int index, float edgeX) {
    const int perRow = PerRow(edgeX);
    const float inward = right ? -s_row.step : s_row.step;
    const float x = edgeX + inward * static_cast<float>(index % perRow);
    const float y = s_row.y + s_row.step * static_cast<float>(index / perRow);
    return {x, y, 0};
}
