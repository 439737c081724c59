#pragma once
#include "Instrument.h"

namespace sfx {

/// A nylon-ish plucked string for arpeggios and counter-melodies.
class PluckInstrument : public Instrument {
public:
    PluckInstrument(double brightness, double decaySeconds)
        : m_brightness(brightness), m_decay(decaySeconds) {}
    Signal Play(const NoteEvent& note, double secondsPerBeat) const override;

private:
    double m_brightness;
    double m_decay;
};

}  // namespace sfx
