/*
 * Builds a tone sample by sample: the swept pitch is bent by vibrato, drives one or two
 * oscillators, and the result is optionally low-passed, then shaped by envelope and gain.
 */
#include "ToneVoice.h"

#include <cmath>

#include "OnePoleFilter.h"

namespace sfx {

Signal ToneVoice::Render(const ToneParams& params) {
    Signal out = Signal::OfSeconds(params.seconds);
    Oscillator main(params.wave);
    // The offset start phase keeps the pair from beginning in step.
    Oscillator twin(params.wave, 0.37);
    const bool lowpass = params.lowpassHz > 0.0;
    OnePoleFilter lp1(OnePoleFilter::Mode::LowPass, lowpass ? params.lowpassHz : 20000.0);
    OnePoleFilter lp2(OnePoleFilter::Mode::LowPass, lowpass ? params.lowpassHz : 20000.0);
    const double gate = params.seconds - params.env.Release();
    // 1200 cents make an octave, so 12 cents give a ratio of about 1.007.
    const double detune = std::pow(2.0, params.detuneCents / 1200.0);
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double f = params.pitch.At(t);
        if (params.vibratoCents != 0.0)
            f *= std::exp2(params.vibratoCents * std::sin(2.0 * kPi * params.vibratoHz * t) / 1200.0);
        double x = main.Next(f);
        // Halving the sum keeps the pair at a single oscillator's level.
        if (params.detuneCents != 0.0) x = 0.5 * (x + twin.Next(f * detune));
        if (lowpass) x = lp2.Process(lp1.Process(static_cast<float>(x)));
        out[i] = static_cast<float>(x * params.env.Level(t, gate) * params.gain);
    }
    return out;
}

}  // namespace sfx
