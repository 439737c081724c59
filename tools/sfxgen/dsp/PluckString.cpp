/*
 * Feeds a short noise burst into a delay line whose output returns averaged and slightly weakened,
 * so the burst repeats at the pitch and decays. The envelope shapes just the output, not the loop.
 */
#include "PluckString.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Adsr.h"
#include "NoiseSource.h"
#include "OnePoleFilter.h"

namespace sfx {

namespace {

std::vector<double> Excitation(const PluckParams& params, std::size_t length) {
    NoiseSource noise(params.seed);
    const double cutoff = 300.0 + params.brightness * 6000.0;
    OnePoleFilter first(OnePoleFilter::Mode::LowPass, cutoff);
    OnePoleFilter second(OnePoleFilter::Mode::LowPass, cutoff);
    std::vector<double> burst(length);
    for (double& s : burst) s = second.Process(first.Process(noise.Next()));
    return burst;
}

}  // namespace

Signal PluckString::Render(const PluckParams& params) {
    Signal out = Signal::OfSeconds(params.seconds);
    // The two-point average in the loop adds half a sample of delay.
    const double delay = std::max(2.0, kSampleRate / params.freqHz - 0.5);
    // The spare slots keep the oldest sample read, base - 1, from being overwritten. The minimum
    // delay of 2 means base + 1 is already written.
    const std::size_t ring = static_cast<std::size_t>(delay) + 4;
    const std::vector<double> burst = Excitation(params, static_cast<std::size_t>(delay));
    // Loss per trip round the loop: 440 Hz for 0.6 s makes 264 trips, each scaled by about 0.974,
    // which add up to 60 dB.
    const double loss = std::pow(10.0, -3.0 / (params.freqHz * std::max(params.decaySeconds, 0.01)));
    std::vector<double> line(ring, 0.0);
    const Adsr env(0.002, 0.0, 1.0, 0.02);
    const double gate = params.seconds - env.Release();
    for (std::size_t n = 0; n < out.Size(); ++n) {
        const double pos = static_cast<double>(n) - delay;
        double fed = 0.0;
        // Starting at 1 keeps base - 1 from wrapping below zero.
        if (pos >= 1.0) {
            const auto base = static_cast<std::size_t>(pos);
            const double frac = pos - static_cast<double>(base);
            const double a = line[base % ring] * (1.0 - frac) + line[(base + 1) % ring] * frac;
            // The same point one sample earlier; averaging it with a makes high partials die
            // first.
            const double b = line[(base - 1) % ring] * (1.0 - frac) + line[base % ring] * frac;
            fed = loss * 0.5 * (a + b);
        }
        const double y = (n < burst.size() ? burst[n] : 0.0) + fed;
        line[n % ring] = y;
        const double t = static_cast<double>(n) / kSampleRate;
        out[n] = static_cast<float>(y * env.Level(t, gate) * params.gain);
    }
    return out;
}

}  // namespace sfx
