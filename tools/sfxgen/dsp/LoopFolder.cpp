/*
 * Wraps everything past the loop point back onto the start by index modulo, then cuts the buffer
 * to one loop.
 */
#include "LoopFolder.h"

#include <cmath>

namespace sfx {

void LoopFolder::Fold(Signal& signal, std::size_t loopFrames) {
    if (loopFrames == 0) return;
    // With loopFrames 4, sample 9 is added to sample 1.
    for (std::size_t i = loopFrames; i < signal.Size(); ++i) signal[i % loopFrames] += signal[i];
    signal.Resize(loopFrames);
}

void LoopFolder::Fold(StereoSignal& signal, std::size_t loopFrames) {
    Fold(signal.left, loopFrames);
    Fold(signal.right, loopFrames);
}

float LoopFolder::SeamJump(const Signal& signal) {
    if (signal.Size() < 2) return 0.0f;
    return std::fabs(signal[signal.Size() - 1] - signal[0]);
}

}  // namespace sfx
