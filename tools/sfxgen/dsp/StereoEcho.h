#pragma once
#include "StereoSignal.h"

namespace sfx {

struct EchoParams {
    double delaySeconds = 0.3;
    double feedback = 0.35;
    double dampHz = 3500.0;  ///< each repeat gets darker, like a real room
};

/// Ping-pong echo that treats its input as one turn of a loop, so the repeats of the last bar
/// land on the first one.
class StereoEcho {
public:
    static StereoSignal WetLoop(const StereoSignal& send, const EchoParams& params);
};

}  // namespace sfx
