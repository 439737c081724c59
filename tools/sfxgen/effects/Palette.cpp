/*
 * Turns a few musical numbers into full parameter blocks and renders them through the FM, noise or
 * tone voice. Decay and release are shares of the requested length, so a sound keeps its shape
 * when made longer. Noise seeds come from the caller, and nothing is kept between calls.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>

#include "../dsp/FmVoice.h"
#include "../dsp/NoiseVoice.h"
#include "../dsp/ToneVoice.h"

namespace sfx {

double Palette::Hz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

// The strike index stays as given up to 1200 Hz, then shrinks with pitch to a floor of 0.35. With
// the default 2.0, a 2400 Hz bell gets 1.0 and one above about 3430 Hz gets 0.7.
Signal Palette::Bell(double hz, double seconds, double ratio, double index) {
    FmParams params;
    params.pitch = hz;
    params.ratio = ratio;
    // High bells get a gentler strike, or their sidebands turn into a shrill fizz.
    params.index = index * std::clamp(1200.0 / hz, 0.35, 1.0);
    params.indexDecay = seconds * 0.3;
    params.lowpassHz = 9000.0;
    params.env = Adsr::Percussive(0.002, seconds * 0.9, seconds * 0.1);
    params.seconds = seconds;
    return FmVoice::Render(params);
}

Signal Palette::Mallet(double hz, double seconds) {
    FmParams params;
    params.pitch = hz;
    params.ratio = 4.0;
    params.index = 1.2;
    // A fixed time, not a share of the length, so a long mallet has the same brief knock as a
    // short one.
    params.indexDecay = 0.015;
    params.lowpassHz = 9000.0;
    params.env = Adsr::Percussive(0.002, seconds * 0.85, seconds * 0.15);
    params.seconds = seconds;
    return FmVoice::Render(params);
}

Signal Palette::Chirp(double fromHz, double toHz, double glideSeconds, double seconds, Waveform wave) {
    ToneParams params;
    params.wave = wave;
    params.pitch = Sweep(fromHz, toHz, glideSeconds);
    // Sustain is zero, so the tone has died away by the end of the decay.
    params.env = Adsr(0.003, seconds * 0.8, 0.0, seconds * 0.15);
    params.seconds = seconds;
    // A sine has no overtones to tame, so only the other waveforms get the 3500 Hz cut-off.
    params.lowpassHz = wave == Waveform::Sine ? 0.0 : 3500.0;
    return ToneVoice::Render(params);
}

Signal Palette::Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, double q) {
    NoiseParams params;
    params.center = Sweep(fromHz, toHz, seconds);
    params.q = q;
    // The slow attack makes the swell: a 0.3 s whoosh peaks at 0.105 s.
    params.env = Adsr(seconds * 0.35, seconds * 0.5, 0.0, seconds * 0.15);
    params.seconds = seconds;
    params.seed = seed;
    return NoiseVoice::Render(params);
}

Signal Palette::Thump(double fromHz, double toHz, double seconds) {
    ToneParams params;
    // The pitch lands halfway through and the rest rings on the low note.
    params.pitch = Sweep(fromHz, toHz, seconds * 0.5);
    params.env = Adsr::Percussive(0.003, seconds * 0.85, seconds * 0.15);
    params.seconds = seconds;
    return ToneVoice::Render(params);
}

Signal Palette::Rumble(double fromHz, double toHz, double seconds, std::uint32_t seed) {
    NoiseParams params;
    // With this filter type the centre below acts as the cut-off.
    params.filter = BiquadFilter::Type::LowPass;
    params.center = Sweep(fromHz, toHz, seconds * 0.7);
    params.q = 0.7;
    params.env = Adsr::Percussive(0.003, seconds * 0.85, seconds * 0.15);
    params.seconds = seconds;
    params.seed = seed;
    return NoiseVoice::Render(params);
}

Signal Palette::Tick(double seconds, std::uint32_t seed) {
    NoiseParams params;
    params.center = 5000.0;
    params.q = 0.8;
    params.env = Adsr::Percussive(0.002, seconds * 0.7, seconds * 0.3);
    params.seconds = seconds;
    params.seed = seed;
    return NoiseVoice::Render(params);
}

Signal Palette::Arpeggio(const std::vector<int>& midiNotes, double step, double ring, double ratio) {
    Signal out;
    for (std::size_t i = 0; i < midiNotes.size(); ++i) {
        // Bells overlap when the ring is longer than the step, hence the 0.8 gain. Four notes with
        // step 0.06 and ring 0.28 last 0.46 s; an empty list gives an empty signal.
        out.MixIn(Bell(Hz(midiNotes[i]), ring, ratio, 1.6), step * static_cast<double>(i), 0.8f);
    }
    return out;
}

}  // namespace sfx
