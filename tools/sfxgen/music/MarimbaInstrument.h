#pragma once
#include "Instrument.h"

namespace sfx {

/// Wooden bar struck with a soft mallet: a sine body, the bar's tuned fourth partial that dies
/// quickly, and a short knock. Low notes ring longer, as on a real marimba.
class MarimbaInstrument : public Instrument {
public:
    Signal Play(const NoteEvent& note, double secondsPerBeat) const override;
};

}  // namespace sfx
