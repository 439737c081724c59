#include "PluckInstrument.h"

#include <algorithm>

#include "../dsp/PluckString.h"

namespace sfx {

Signal PluckInstrument::Play(const NoteEvent& note, double secondsPerBeat) const {
    PluckParams params;
    params.freqHz = Hz(note.midi);
    // Let the string ring a little past its written length, but not forever.
    params.seconds = std::min(note.beats * secondsPerBeat + 0.5 * m_decay, 1.5 * m_decay);
    params.decaySeconds = m_decay;
    params.brightness = m_brightness;
    params.gain = note.velocity;
    params.seed = static_cast<std::uint32_t>(note.beat * 977.0) + static_cast<std::uint32_t>(note.midi);
    return PluckString::Render(params);
}

}  // namespace sfx
