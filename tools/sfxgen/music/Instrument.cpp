/*
 * Twelve semitones double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
 */
#include "Instrument.h"

#include <cmath>

namespace sfx {

double Instrument::Hz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

}  // namespace sfx
