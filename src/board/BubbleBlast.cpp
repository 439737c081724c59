/*
 * Plays the blast of a popped element bubble as a timed sequence of sounds, hidden parts and board
 * effects. Play picks one routine from effectID and awaits it; that routine reads effectID again,
 * so the code has to stay the same between the two. The routines sleep between steps, and their
 * total length is how long an awaiting caller is held. With no current BoardEffects the board
 * effects drop out, while sounds and waits run on unchanged.
 */
#include "board/BubbleBlast.h"

#include "board/BoardEffects.h"
#include "board/BoardGeometry.h"
#include "board/Bubble.h"
#include "board/BubbleGrid.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

using namespace ElementCode;

namespace {
// Looked up at each use instead of being kept, because the routines sleep between steps. Callers
// must test for null.
BoardEffects* Fx() { return BoardEffects::Current(); }

// The three-element blasts sweep a band seven rows high; the dragon's is nine.
constexpr int kWideReach = 3;
constexpr int kDragonReach = 4;
constexpr int kLastColumn = BubbleGrid::kColumns;  // the sweeps run to the column past the board's last

// Compares for equality, so the code with all four bits is not a match; these are the four ways to
// leave one element out.
bool IsThreeElements(int code) {
    return code == (FireBit | WaterBit | VineBit) || code == (FireBit | WaterBit | SunBit) ||
           code == (FireBit | VineBit | SunBit) || code == (WaterBit | VineBit | SunBit);
}
}  // namespace

// Two sweeps start side by side and run outwards: from column 4, one goes from 4 to the right end
// and the other from 3 to 0, so the bubble's own column is swept once.
void BubbleBlast::WaterBothWays(Bubble& b, int fromRow, int toRow, int variant) {
    if (!Fx()) return;
    Fx()->ActiveWaterCombineEffect(b.transform(), b._positionX, kLastColumn, fromRow, toRow, variant);
    Fx()->ActiveWaterCombineEffect(b.transform(), b._positionX - 1, 0, fromRow, toRow, variant);
}

// The order of the columns gives the direction: the callers send fire from 0 to the right and
// water from the right to 0. A bubble in row 10 gets rows 7 to 13; rows are not clipped to the
// board here.
void BubbleBlast::WideBlast(Bubble& b, bool fire, int fromCol, int toCol) {
    SoundCues::Play(fire ? SoundCue::Fire : SoundCue::Water);
    if (!Fx()) return;
    const int fromRow = b._positionY - kWideReach, toRow = b._positionY + kWideReach;
    if (fire)
        Fx()->ActiveFireCombineEffect(b.transform(), fromCol, toCol, fromRow, toRow);
    else
        Fx()->ActiveWaterCombineEffect(b.transform(), fromCol, toCol, fromRow, toRow, 0);
}

void BubbleBlast::LeafBreak(Bubble& b, int variant) {
    SoundCues::Play(SoundCue::Vine);
    if (Fx()) Fx()->BreakLeafBubble(b.transform()->position(), variant);
}

void BubbleBlast::LowVineBreak(Bubble& b) {
    SoundCues::Play(SoundCue::Vine);
    // The tall tree stands three rows under the bubble, at the middle of the field.
    const float below = 3 * (BoardGeometry::BUBBLE_RADIUS - 0.06f);
    // Only the height follows the bubble; x is fixed, whatever column it was in.
    if (Fx()) Fx()->BreakLeafBubble({-0.2f, b.transform()->position().y - below, -3}, 2);
}

void BubbleBlast::HideShowing(Bubble& b) {
    if (b.ShowingPart) b.ShowingPart->SetActive(false);
}

void BubbleBlast::HideVine(Bubble& b) {
    if (b.vinePart) b.vinePart->SetActive(false);
}

void BubbleBlast::Fire(Bubble& b) {
    if (Fx()) Fx()->ActiveFire(b._positionX, b._positionY, b.transform());
}

// The wait is part of the routine, so a caller that awaits it starts its next element 1.8 seconds
// after the earth effect.
Routine BubbleBlast::EarthOpening(Bubble* b) {
    SoundCues::Play(SoundCue::Sun);
    if (Fx()) Fx()->ActiveEarthRun(b->_positionX, b->_positionY, b->transform());
    co_await Wait(1.8f);
}

// Burst plays on the showing part, so the overlay is hidden and that part's renderer switched on
// first.
void BubbleBlast::Rainbow(Bubble& b) {
    if (GameObject* overlay = b.rainbowPart()) overlay->SetActive(false);
    if (b.ShowingPart)
        if (auto* renderer = b.ShowingPart->GetComponent<SpriteRenderer>()) renderer->SetVisible(true);
    if (Animator* a = b.anim()) a->Play("Burst");
}

// The order of the tests matters: the fire test also matches triples and the full set, so those
// must be taken out before it. The last branch gets the pairs without fire; a code that has no
// case there plays nothing.
Routine BubbleBlast::Play(Bubble* b) {
    const int code = b->effectID;
    if (code == AllElements)
        co_await Dragon(b);
    else if (IsThreeElements(code))
        co_await ThreeElements(b);
    else if (code == FireBit || code == WaterBit || code == VineBit || code == SunBit || code == RainbowBooster)
        co_await OneElement(b);
    else if ((code & FireBit) != 0)
        co_await FireAndMore(b);
    else
        co_await WaterOrVineWithSun(b);
}

// Only the sun case waits; the others return at once, so the caller goes on while their effects
// may still be running.
Routine BubbleBlast::OneElement(Bubble* b) {
    const int y = b->_positionY;
    switch (b->effectID) {
    case FireBit: SoundCues::Play(SoundCue::Fire); HideShowing(*b); Fire(*b); break;
    case WaterBit: b->HideAllPart(); SoundCues::Play(SoundCue::Water); WaterBothWays(*b, y, y, 0); break;
    case VineBit: HideVine(*b); LeafBreak(*b, 0); break;
    case SunBit: SoundCues::Play(SoundCue::Sun); b->ActiveSunEffect(); co_await Wait(0.2f); break;
    case RainbowBooster: Rainbow(*b); break;
    default: break;
    }
}

// Fire comes first in all three pairs, and the second element follows 0.6 or 0.7 seconds later.
Routine BubbleBlast::FireAndMore(Bubble* b) {
    const int y = b->_positionY;
    switch (b->effectID) {
    case FireBit | WaterBit:
        HideShowing(*b); SoundCues::Play(SoundCue::Fire); SoundCues::Play(SoundCue::Water); Fire(*b);
        co_await Wait(0.6f);
        WaterBothWays(*b, y - 1, y + 1, 1);
        break;
    case FireBit | VineBit:
        SoundCues::Play(SoundCue::Fire); HideShowing(*b); Fire(*b);
        co_await Wait(0.6f);
        LeafBreak(*b, 3);
        break;
    case FireBit | SunBit:
        SoundCues::Play(SoundCue::Fire); b->HideAllPart(); Fire(*b);
        co_await Wait(0.7f);
        SoundCues::Play(SoundCue::Sun);
        // Must come after HideAllPart above, so that the sun part is active when
        // ActiveSunFireEffect starts.
        if (b->sunPart) b->sunPart->SetActive(true);
        b->ActiveSunFireEffect();
        co_await Wait(0.7f);
        break;
    default: break;
    }
}

Routine BubbleBlast::WaterOrVineWithSun(Bubble* b) {
    const int y = b->_positionY;
    switch (b->effectID) {
    case WaterBit | VineBit:
        HideShowing(*b); SoundCues::Play(SoundCue::Water); WaterBothWays(*b, y - 1, y + 1, 0);
        co_await Wait(1.0f);
        LeafBreak(*b, 1);
        break;
    case WaterBit | SunBit:
        b->HideAllPart(); SoundCues::Play(SoundCue::Sun); b->ActiveSunEffect();
        co_await Wait(1.2f);
        // Rows count upwards, so this sweeps the bubble's own row and the one above it: 10 and 11
        // for row 10.
        SoundCues::Play(SoundCue::Water); WaterBothWays(*b, y, y + 1, 0);
        co_await Wait(1.0f);
        break;
    case VineBit | SunBit:
        HideVine(*b); SoundCues::Play(SoundCue::Sun); b->ActiveSunEffect();
        co_await Wait(0.8f);
        LeafBreak(*b, 0);
        break;
    default: break;
    }
}

// Relies on Play having checked the code: the last branch takes whatever is not one of the first
// two mixes. The mixes last 4.5 seconds, 5.6 seconds, and 5.1 with fire or 4.8 with water in the
// last branch.
Routine BubbleBlast::ThreeElements(Bubble* b) {
    const int code = b->effectID;
    if (code == (FireBit | WaterBit | VineBit)) {
        b->HideAllPart();
        LowVineBreak(*b);
        co_await Wait(1.5f);
        WideBlast(*b, false, kLastColumn, 0);
        co_await Wait(1.5f);
        WideBlast(*b, true, 0, kLastColumn);
        co_await Wait(1.5f);
    } else if (code == (FireBit | WaterBit | SunBit)) {
        b->HideAllPart();
        co_await EarthOpening(b);
        WideBlast(*b, false, kLastColumn, 0);
        co_await Wait(1.5f);
        WideBlast(*b, true, 0, kLastColumn);
        co_await Wait(2.3f);
    } else {
        HideShowing(*b);
        co_await EarthOpening(b);
        LowVineBreak(*b);
        co_await Wait(1.5f);
        const bool withFire = code == (FireBit | VineBit | SunBit);
        if (withFire) WideBlast(*b, true, 0, kLastColumn); else WideBlast(*b, false, kLastColumn - 1, 0);
        co_await Wait(withFire ? 1.8f : 1.5f);
    }
}

// Measured from the start, the crystal comes at 0.3 seconds, the bird shows from 0.5 to 1.1, the
// two sweeps start at 1.1 and the routine ends at 2.1.
Routine BubbleBlast::Dragon(Bubble* b) {
    const int y = b->_positionY;
    HideShowing(*b);
    SoundCues::Play(SoundCue::Dragon1);
    if (Fx()) Fx()->BurstDragon(b->transform()->position());
    co_await Wait(0.3f);
    if (Fx()) Fx()->CreateCrystal();
    co_await Wait(0.2f);
    if (Fx()) Fx()->EnableBird();
    co_await Wait(0.6f);
    if (Fx()) Fx()->DisableBird();
    SoundCues::Play(SoundCue::Dragon2);
    if (Fx()) {
        // Fire runs out to the left from the middle of the field, water to the right.
        Fx()->ActiveFireCombineEffect(b->transform(), 5, 0, y - kDragonReach, y + kDragonReach);
        // Starts at column 6, next to fire's column 5, so the two halves meet without sharing a
        // column. For row 10 both cover rows 6 to 14.
        Fx()->ActiveWaterCombineEffect(b->transform(), 6, kLastColumn, y - kDragonReach, y + kDragonReach, 0);
    }
    co_await Wait(0.5f);
    SoundCues::Play(SoundCue::Dragon2);
    co_await Wait(0.5f);
}
