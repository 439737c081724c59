#pragma once

/// The direction a shot leaves a turned bumper with (the -60° kinds 29, 33, 42 and the +60°
/// kinds 30, 34, 43). Angles in degrees counter-clockwise from +x, the incoming one in 0..360.
struct BumperBounce {
    /// alongMinus: the bumper lies along -60°; bounced: the shot was turned before; vy: the
    /// vertical part of its velocity.
    static float NewAngle(bool alongMinus, bool bounced, float angle, float vy);
};
