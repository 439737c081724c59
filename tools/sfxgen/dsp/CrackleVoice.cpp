/*
 * Scatters short FM clicks at random over a clip, stepping through it in milliseconds; the seed
 * feeds the random source.
 */
#include "CrackleVoice.h"

#include "FmVoice.h"
#include "NoiseSource.h"

namespace sfx {

Signal CrackleVoice::Render(const CrackleParams& params) {
    Signal out = Signal::OfSeconds(params.seconds);
    NoiseSource random(params.seed);
    const double step = 0.001;
    // Stops 30 ms early so that the last 25 ms click fits; a clip of 30 ms or less stays silent.
    for (double t = 0.0; t < params.seconds - 0.03; t += step) {
        const double u = t / params.seconds;
        const double rate = params.startRate + (params.endRate - params.startRate) * u;
        // The chance per step is rate * step: 60 crackles per second give 0.06.
        if (random.Uniform() >= rate * step) continue;
        FmParams click;
        click.pitch = params.toneHz + params.spreadHz * random.Next();
        click.ratio = 1.41;
        click.index = 1.0;
        click.lowpassHz = 9000.0;
        click.indexDecay = 0.004;
        click.env = Adsr::Percussive(0.002, 0.012, 0.006);
        click.seconds = 0.025;
        // The second factor falls from 1 towards 0.3, so late crackles are quieter.
        const double level = (0.4 + 0.6 * random.Uniform()) * (1.0 - 0.7 * u);
        out.MixIn(FmVoice::Render(click), t, static_cast<float>(level) * params.gain);
    }
    out.Resize(Signal::FramesOf(params.seconds));
    return out;
}

}  // namespace sfx
