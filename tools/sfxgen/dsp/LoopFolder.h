#pragma once
#include <cstddef>

#include "Signal.h"
#include "StereoSignal.h"

namespace sfx {

/// Makes a rendered piece loop without a seam: everything that rings past the loop point
/// (note tails, echoes) is added back onto the start, as it would be heard on the next pass.
class LoopFolder {
public:
    static void Fold(Signal& signal, std::size_t loopFrames);
    static void Fold(StereoSignal& signal, std::size_t loopFrames);
    /// Size of the step from the last sample back to the first.
    static float SeamJump(const Signal& signal);
};

}  // namespace sfx
