/*
 * Sends the input twice round two cross-fed delay lines and returns just the echoes of the second
 * turn, without the dry sound.
 */
#include "StereoEcho.h"

#include <vector>

#include "OnePoleFilter.h"

namespace sfx {

StereoSignal StereoEcho::WetLoop(const StereoSignal& send, const EchoParams& params) {
    const std::size_t n = send.Size();
    StereoSignal wet(n);
    const std::size_t delay = Signal::FramesOf(params.delaySeconds);
    // A zero delay would divide by zero in k % delay.
    if (n == 0 || delay == 0) return wet;
    std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
    OnePoleFilter dampL(OnePoleFilter::Mode::LowPass, params.dampHz);
    OnePoleFilter dampR(OnePoleFilter::Mode::LowPass, params.dampHz);
    // The first turn only fills the lines; by the second the echo is in its steady state.
    for (std::size_t k = 0; k < 2 * n; ++k) {
        const std::size_t i = k % n;
        const std::size_t slot = k % delay;
        const float outL = lineL[slot];
        const float outR = lineR[slot];
        const auto fb = static_cast<float>(params.feedback);
        // Each line takes the opposite side, so a left hit sounds right first, then left. Both
        // slots must be read before either is overwritten.
        lineL[slot] = dampL.Process(send.right[i] + fb * outR);
        lineR[slot] = dampR.Process(send.left[i] + fb * outL);
        if (k >= n) {
            wet.left[i] = outL;
            wet.right[i] = outR;
        }
    }
    return wet;
}

}  // namespace sfx
