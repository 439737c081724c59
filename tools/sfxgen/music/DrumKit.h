#pragma once
#include "Instrument.h"

namespace sfx {

/// Light percussion; the note number picks the drum, as on a General MIDI kit.
class DrumKit : public Instrument {
public:
    static constexpr int kKick = 36;
    static constexpr int kRim = 37;
    static constexpr int kClap = 39;
    static constexpr int kHat = 42;
    static constexpr int kOpenHat = 46;
    static constexpr int kShaker = 70;

    Signal Play(const NoteEvent& note, double secondsPerBeat) const override;

private:
    static Signal Kick();
    static Signal Clap(unsigned seed);
    static Signal Hat(double decay, unsigned seed);
    static Signal Shaker(unsigned seed);
    static Signal Rim();
};

}  // namespace sfx
