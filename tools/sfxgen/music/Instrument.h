#pragma once
#include "../dsp/Signal.h"
#include "NoteEvent.h"

namespace sfx {

/// Something that can play a note; music parts and jingles share these.
class Instrument {
public:
    virtual ~Instrument() = default;
    /// Renders one note from its onset, tail included; `secondsPerBeat` turns beats into time.
    virtual Signal Play(const NoteEvent& note, double secondsPerBeat) const = 0;
    /// Equal temperament, A4 (69) at 440 Hz.
    static double Hz(int midi);
};

}  // namespace sfx
