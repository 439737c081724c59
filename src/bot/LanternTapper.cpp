/*
 * Charges the loaded bubble by tapping lanterns with injected touches. Start lists the lanterns,
 * then Step is called repeatedly: it presses or releases one button per call, then waits for the
 * bubble to show the elements. CHARGED and FAILED last until the next Start. The bottles are held
 * by plain pointer and must outlive the taps.
 */
#include "bot/LanternTapper.h"

#include "board/Bubble.h"
#include "bot/LanternCharge.h"
#include "bot/ScreenTap.h"
#include "gameplay/IBottle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace {
// A use sequence takes 0.45 + 1.3 + 1.05 s; one that has not charged the bubble after twice
// that never will (the tap was refused or the bubble went).
constexpr int kChargePatience = 2 * 3 * 60;
}  // namespace

void LanternTapper::Start(IBottle& bottles, int bits) {
    m_bottles = &bottles;
    m_bits = bits;
    m_types.clear();
    // Filled from the highest type down because Tap works from the back: bits 5 give {3, 1}, so
    // lantern 1 is tapped first.
    for (int type = LanternCharge::kTypes; type >= 1; --type)
        if (bits & LanternCharge::Bit(type)) m_types.push_back(type);
    m_pressed = false;
    m_waited = 0;
    m_state = m_types.empty() ? State::FAILED : State::TAPPING;
}

void LanternTapper::Tap() {
    // The release comes one step after its press, at the same point, so two lanterns take four
    // steps.
    if (m_pressed) {
        Input::InjectRelease(m_point);
        m_pressed = false;
        m_types.pop_back();
        if (m_types.empty()) m_state = State::CHARGING;
        return;
    }
    GameObject* button = m_bottles ? m_bottles->Button(m_types.back()) : nullptr;
    if (!button) {
        m_state = State::FAILED;
        return;
    }
    m_point = ScreenTap::Of(*button);
    Input::InjectPress(m_point);
    m_pressed = true;
}

LanternTapper::State LanternTapper::Step(const Bubble* loaded, bool ready) {
    switch (m_state) {
    case State::TAPPING: Tap(); break;
    case State::CHARGING:
        // Every chosen bit must be present: for bits 5 an effect of 1 keeps waiting, while 7
        // passes.
        if (loaded && (loaded->effectID & m_bits) == m_bits && ready) {
            m_uses += LanternCharge::Count(m_bits);
            m_state = State::CHARGED;
        } else if (++m_waited > kChargePatience) {
            Log::Warning("LanternTapper: the lanterns tapped never charged the loaded bubble");
            m_state = State::FAILED;
        }
        break;
    default: break;
    }
    return m_state;
}
