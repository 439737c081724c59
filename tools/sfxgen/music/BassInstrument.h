#pragma once
#include "Instrument.h"

namespace sfx {

/// A round, soft bass: a sine with a little filtered triangle on top, so the notes still read
/// on small phone speakers that cannot play the fundamental.
class BassInstrument : public Instrument {
public:
    Signal Play(const NoteEvent& note, double secondsPerBeat) const override;
};

}  // namespace sfx
