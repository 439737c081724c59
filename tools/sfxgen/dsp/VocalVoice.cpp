/*
 * Mixes a sawtooth with a little noise, passes it through two moving resonances and softens the
 * sum before envelope and gain.
 */
#include "VocalVoice.h"

#include <cmath>

#include "BiquadFilter.h"
#include "NoiseSource.h"
#include "OnePoleFilter.h"
#include "Oscillator.h"

namespace sfx {

Signal VocalVoice::Render(const VocalParams& params) {
    Signal out = Signal::OfSeconds(params.seconds);
    Oscillator source(Waveform::Saw);
    // The fixed seed gives every render the same breath noise.
    NoiseSource breath(11);
    BiquadFilter f1(BiquadFilter::Type::BandPass);
    BiquadFilter f2(BiquadFilter::Type::BandPass);
    OnePoleFilter soften(OnePoleFilter::Mode::LowPass, 4000.0);
    const double gate = params.seconds - params.env.Release();
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cents = params.vibratoCents * std::sin(2.0 * kPi * params.vibratoHz * t);
        // Vibrato works in cents, so its depth is the same musical interval at any pitch.
        const double f = params.pitch.At(t) * std::exp2(cents / 1200.0);
        const float x =
            static_cast<float>((1.0 - params.breath) * source.Next(f) + params.breath * breath.Next());
        f1.Set(params.formant1.At(t), 6.0);
        f2.Set(params.formant2.At(t), 8.0);
        // The resonances run side by side and are added; in series, each would remove most of the
        // other's peak.
        const float voiced = soften.Process(f1.Process(x) + 0.6f * f2.Process(x));
        out[i] = static_cast<float>(voiced * params.env.Level(t, gate) * params.gain);
    }
    return out;
}

}  // namespace sfx
