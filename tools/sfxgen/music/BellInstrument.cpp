/*
 * Sets up one FM voice per note, whose length follows the decay time and not the note's beats.
 */
#include "BellInstrument.h"

#include <algorithm>

#include "../dsp/FmVoice.h"

namespace sfx {

Signal BellInstrument::Play(const NoteEvent& note, double /*secondsPerBeat*/) const {
    FmParams params;
    params.pitch = Hz(note.midi);
    params.ratio = 3.5;
    // Up to 1200 Hz the index stays at 1.3; at 1760 Hz it is about 0.89, and it does not go below
    // 0.455.
    params.index = 1.3 * std::clamp(1200.0 / Instrument::Hz(note.midi), 0.35, 1.0);
    params.lowpassHz = 8000.0;
    params.indexDecay = 0.2;
    params.env = Adsr::Percussive(0.002, m_decay);
    params.seconds = m_decay + 0.03;
    params.gain = note.velocity;
    return FmVoice::Render(params);
}

}  // namespace sfx
