/*
 * Renders a sine whose phase is bent by a second sine, then filters and shapes it sample by
 * sample.
 */
#include "FmVoice.h"

#include <cmath>

#include "OnePoleFilter.h"

namespace sfx {

Signal FmVoice::Render(const FmParams& params) {
    Signal out = Signal::OfSeconds(params.seconds);
    double carrier = 0.0;
    double modulator = 0.0;
    // Closes the gate one release before the end, so the level falls to zero as the clip ends:
    // 0.025 s with a 0.006 s release gives 0.019.
    const double gate = params.seconds - params.env.Release();
    const bool filtered = params.lowpassHz > 0.0;
    OnePoleFilter lp1(OnePoleFilter::Mode::LowPass, filtered ? params.lowpassHz : 20000.0);
    OnePoleFilter lp2(OnePoleFilter::Mode::LowPass, filtered ? params.lowpassHz : 20000.0);
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = params.pitch.At(t);
        // The modulation fades from full depth, so the tone starts bright and turns purer;
        // indexDecay must not be zero.
        const double index = params.index * std::exp(-t / params.indexDecay);
        double x = std::sin(2.0 * kPi * carrier + index * std::sin(2.0 * kPi * modulator));
        if (filtered) x = lp2.Process(lp1.Process(static_cast<float>(x)));
        out[i] = static_cast<float>(x * params.env.Level(t, gate) * params.gain);
        // Phases are summed in cycles, so a pitch glide causes no jump; dropping whole cycles
        // below leaves the sine unchanged.
        carrier += f / kSampleRate;
        modulator += params.ratio * f / kSampleRate;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }
    return out;
}

}  // namespace sfx
