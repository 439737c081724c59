#pragma once
#include "BiquadFilter.h"

namespace sfx {

/// The ear's frequency weighting used by broadcast loudness meters: a high shelf that counts
/// the presence range more and a high-pass that counts deep bass less. Levels measured through
/// it compare a whistle with a thump about as a listener would.
class KWeighting {
public:
    KWeighting();
    float Process(float x);

private:
    BiquadFilter m_shelf;
    BiquadFilter m_highPass;
};

}  // namespace sfx
