/*
 * Shapes seeded noise with two identical filters in series, which steepens the slopes, retuning
 * both to the swept centre at every sample before applying envelope and gain.
 */
#include "NoiseVoice.h"

#include "NoiseSource.h"

namespace sfx {

Signal NoiseVoice::Render(const NoiseParams& params) {
    Signal out = Signal::OfSeconds(params.seconds);
    NoiseSource noise(params.seed);
    BiquadFilter first(params.filter);
    BiquadFilter second(params.filter);
    // The release starts early enough to finish with the clip.
    const double gate = params.seconds - params.env.Release();
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = params.center.At(t);
        first.Set(f, params.q);
        second.Set(f, params.q);
        const float x = second.Process(first.Process(noise.Next()));
        out[i] = static_cast<float>(x * params.env.Level(t, gate) * params.gain);
    }
    return out;
}

}  // namespace sfx
