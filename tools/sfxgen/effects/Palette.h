#pragma once
#include <cstdint>
#include <vector>

#include "../dsp/Oscillator.h"
#include "../dsp/Signal.h"

namespace sfx {

/// The recurring timbres of the game's effects, so each effect recipe reads as a short score.
class Palette {
public:
    static double Hz(int midi);
    /// FM bell; `ratio` 3.5 is a glockenspiel, 1.41 or 2.76 a metal clink, 2 glass.
    static Signal Bell(double hz, double seconds, double ratio = 3.5, double index = 2.0);
    /// Short wooden knock (ratio-4 FM, quickly mellowing).
    static Signal Mallet(double hz, double seconds);
    /// A tone gliding from `fromHz` to `toHz` over `glideSeconds`, with a percussive fall.
    static Signal Chirp(double fromHz, double toHz, double glideSeconds, double seconds,
                        Waveform wave = Waveform::Sine);
    /// Band-passed noise swept between two centres, swelling then fading.
    static Signal Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, double q = 0.9);
    /// A falling sine, the body of hits, landings and booms.
    static Signal Thump(double fromHz, double toHz, double seconds);
    /// Low-passed noise burst with a falling cut-off: rumble and blast.
    static Signal Rumble(double fromHz, double toHz, double seconds, std::uint32_t seed);
    /// Bright noise tick for the front of clicks, kept below the fizzy top octave.
    static Signal Tick(double seconds, std::uint32_t seed);
    /// Bells struck one after the other, `step` seconds apart.
    static Signal Arpeggio(const std::vector<int>& midiNotes, double step, double ring, double ratio = 3.5);
};

}  // namespace sfx
