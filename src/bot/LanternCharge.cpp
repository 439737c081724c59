#include "bot/LanternCharge.h"

#include "gameplay/IBottle.h"

namespace {
// A lantern counts as full from this fill on (the lanterns' own rule).
constexpr float kFull = 0.999f;
}  // namespace

int LanternCharge::Count(int bits) {
    int n = 0;
    for (int type = 1; type <= kTypes; ++type) n += (bits & Bit(type)) != 0;
    return n;
}

int LanternCharge::Ready(IBottle& bottles) {
    int ready = 0;
    for (int type = 1; type <= kTypes; ++type)
        if (bottles.IsInPlay(type) && bottles.Fill(type) >= kFull && bottles.CheckValid(type)) ready |= Bit(type);
    return ready;
}

std::vector<int> LanternCharge::Charges(int ready, bool combine) {
    std::vector<int> charges;
    if (combine) {
        // Every non-empty subset of the ready bits, smallest codes first.
        for (int bits = 1; bits <= ready; ++bits)
            if ((bits & ready) == bits) charges.push_back(bits);
        return charges;
    }
    for (int type = 1; type <= kTypes; ++type)
        if (ready & Bit(type)) charges.push_back(Bit(type));
    return charges;
}
