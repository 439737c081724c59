#pragma once
#include "Instrument.h"

namespace sfx {

/// A light FM glockenspiel for sparkles over the melody.
class BellInstrument : public Instrument {
public:
    explicit BellInstrument(double decaySeconds) : m_decay(decaySeconds) {}
    Signal Play(const NoteEvent& note, double secondsPerBeat) const override;

private:
    double m_decay;
};

}  // namespace sfx
