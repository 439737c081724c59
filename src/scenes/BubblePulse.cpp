/*
 * Runs one endless routine: wait for the period, move to the next spot, then play a squash of
 * kPulseFrames frames. The wait is in seconds but the pulse in frames, so a slower frame rate
 * makes the pulse last longer.
 */
#include "scenes/BubblePulse.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace {
constexpr int kPulseFrames = 18;
constexpr float kPulseAmount = 0.22f;
}  // namespace

void BubblePulse::Start() { StartRoutine(HopAndPulse(), "BubblePulse.HopAndPulse"); }

Routine BubblePulse::HopAndPulse() {
    size_t next = 0;
    while (true) {
        co_await Wait(period);
        if (!spots.empty()) {
            transform()->localPosition = spots[next];
            // Four spots give 0, 1, 2, 3, then 0 again. The index is kept across waits, so the
            // list must not shrink while the routine runs.
            next = (next + 1) % spots.size();
        }
        for (int frame = 1; frame <= kPulseFrames; ++frame) {
            const float t = static_cast<float>(frame) / kPulseFrames;
            // Half a sine wave: it peaks at 0.22 on frame 9 and is back near 0 on frame 18.
            const float wave = std::sin(t * Mathf::PI) * kPulseAmount;
            // At the peak the object is 1.22 wide and 0.868 high.
            transform()->localScale = {1 + wave, 1 - wave * 0.6f, 1};
            co_await NextFrame();
        }
        // The last sine value is only nearly zero, so the exact scale is put back before the next
        // wait.
        transform()->localScale = {1, 1, 1};
    }
}
