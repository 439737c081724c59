/*
 * Works out the outgoing angle, with separate formulas for a first hit and a later one.
 */
#include "board/BumperBounce.h"

#include <cmath>

float BumperBounce::NewAngle(bool alongMinus, bool bounced, float a, float vy) {
    if (!bounced) {
        // Only a rising shot turns, by twice its gap to the line: against 120, 90 becomes 150,
        // while 150 would pass 180 and becomes 90.
        const float h = vy <= 0 ? 0 : std::fabs(a - (alongMinus ? 120.0f : 60.0f));
        return a + 2 * h <= 180 ? a + 2 * h : a - 2 * h;
    }
    if (alongMinus) {
        if (vy < 0) return 600 - a;
        const float g = std::fabs(a - 120);
        const float k = 180 - 2 * std::fabs(90 - g);
        if (a <= 30) return a + 360 - k;
        const float out = a + k;
        return out > 180 ? out - 180 : out;
    }
    if (vy < 0) return a + 180 - 2 * std::fabs(a - 150);
    const float g = std::fabs(a - 60);
    const float k = 180 - 2 * std::fabs(90 - g);
    return a < 150 ? a + k : 360 - a + k;
}
