#include "board/BubbleBlast.h"

#include "board/BoardEffects.h"
#include "board/BoardGeometry.h"
#include "board/Bubble.h"
#include "level/BubbleIds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

using namespace ElementCode;

namespace {
BoardEffects* Fx() { return BoardEffects::Current(); }
}  // namespace

void BubbleBlast::WaterBothWays(Bubble& b, int fromRow, int toRow, int variant) {
    if (!Fx()) return;
    Fx()->RowBlast(b, false, b._positionX, 12, fromRow, toRow, variant);
    Fx()->RowBlast(b, false, b._positionX - 1, 0, fromRow, toRow, variant);
}

void BubbleBlast::WideBlast(Bubble& b, bool fire, int fromCol, int toCol, int reach) {
    Audio::PlayOneShot(fire ? "effect_fire" : "effect_water");
    if (Fx()) Fx()->RowBlast(b, fire, fromCol, toCol, b._positionY - reach, b._positionY + reach, 0);
}

void BubbleBlast::LeafBreak(Bubble& b, int variant) {
    Audio::PlayOneShot("effect_vine");
    if (Fx()) Fx()->LeafBreak(b.transform()->position(), variant);
}

void BubbleBlast::LowVineBreak(Bubble& b) {
    Audio::PlayOneShot("effect_vine");
    const float below = 3 * (BoardGeometry::BUBBLE_RADIUS - 0.06f);
    if (Fx()) Fx()->LeafBreak({-0.2f, b.transform()->position().y - below, -3}, 2);
}

void BubbleBlast::HideShowing(Bubble& b) {
    if (b.ShowingPart) b.ShowingPart->SetActive(false);
}

void BubbleBlast::Fire(Bubble& b) {
    if (Fx()) Fx()->FireEffectAt(b._positionX, b._positionY);
}

Routine BubbleBlast::EarthOpening(Bubble* b) {
    Audio::PlayOneShot("effect_sun");
    if (Fx()) Fx()->EarthEffectAt(b->_positionX, b->_positionY);
    co_await Wait(1.8f);
}

Routine BubbleBlast::Play(Bubble* b) {
    const int code = b->effectID;
    if (code == AllElements)
        co_await Dragon(b);
    else if (code == (FireBit | WaterBit | VineBit) || code == (FireBit | WaterBit | SunBit) ||
             code == (FireBit | VineBit | SunBit) || code == (WaterBit | VineBit | SunBit))
        co_await ThreeElements(b);
    else if (code == FireBit || code == WaterBit || code == VineBit || code == SunBit || code == RainbowBooster)
        co_await OneElement(b);
    else
        co_await TwoElements(b);
}

Routine BubbleBlast::OneElement(Bubble* b) {
    const int y = b->_positionY;
    switch (b->effectID) {
    case FireBit: Audio::PlayOneShot("effect_fire"); HideShowing(*b); Fire(*b); break;
    case WaterBit: b->HideAllPart(); Audio::PlayOneShot("effect_water"); WaterBothWays(*b, y, y, 0); break;
    case VineBit: if (b->vinePart) b->vinePart->SetActive(false); LeafBreak(*b, 0); break;
    case SunBit: Audio::PlayOneShot("effect_sun"); b->ActiveSunEffect(); co_await Wait(0.2f); break;
    case RainbowBooster:
        if (GameObject* overlay = b->rainbowPart()) overlay->SetActive(false);
        if (b->ShowingPart)
            if (auto* renderer = b->ShowingPart->GetComponent<SpriteRenderer>()) renderer->SetVisible(true);
        if (Animator* a = b->anim()) a->Play("Burst");
        break;
    default: break;
    }
}

Routine BubbleBlast::TwoElements(Bubble* b) {
    const int y = b->_positionY;
    switch (b->effectID) {
    case FireBit | WaterBit:
        HideShowing(*b); Audio::PlayOneShot("effect_fire"); Audio::PlayOneShot("effect_water"); Fire(*b);
        co_await Wait(0.6f);
        WaterBothWays(*b, y - 1, y + 1, 1);
        break;
    case FireBit | VineBit:
        Audio::PlayOneShot("effect_fire"); HideShowing(*b); Fire(*b);
        co_await Wait(0.6f);
        LeafBreak(*b, 3);
        break;
    case WaterBit | VineBit:
        HideShowing(*b); Audio::PlayOneShot("effect_water"); WaterBothWays(*b, y - 1, y + 1, 0);
        co_await Wait(1.0f);
        LeafBreak(*b, 1);
        break;
    case FireBit | SunBit:
        Audio::PlayOneShot("effect_fire"); b->HideAllPart(); Fire(*b);
        co_await Wait(0.7f);
        Audio::PlayOneShot("effect_sun");
        if (b->sunPart) b->sunPart->SetActive(true);
        b->ActiveSunFireEffect();
        co_await Wait(0.7f);
        break;
    case WaterBit | SunBit:
        b->HideAllPart(); Audio::PlayOneShot("effect_sun"); b->ActiveSunEffect();
        co_await Wait(1.2f);
        Audio::PlayOneShot("effect_water"); WaterBothWays(*b, y, y + 1, 0);
        co_await Wait(1.0f);
        break;
    case VineBit | SunBit:
        if (b->vinePart) b->vinePart->SetActive(false);
        Audio::PlayOneShot("effect_sun"); b->ActiveSunEffect();
        co_await Wait(0.8f);
        LeafBreak(*b, 0);
        break;
    default: break;
    }
}

Routine BubbleBlast::ThreeElements(Bubble* b) {
    const int code = b->effectID;
    if (code == (FireBit | WaterBit | VineBit)) {
        b->HideAllPart();
        LowVineBreak(*b);
        co_await Wait(1.5f);
        WideBlast(*b, false, 12, 0, 3);
        co_await Wait(1.5f);
        WideBlast(*b, true, 0, 12, 3);
        co_await Wait(1.5f);
    } else if (code == (FireBit | WaterBit | SunBit)) {
        b->HideAllPart();
        co_await EarthOpening(b);
        WideBlast(*b, false, 12, 0, 3);
        co_await Wait(1.5f);
        WideBlast(*b, true, 0, 12, 3);
        co_await Wait(2.3f);
    } else {
        HideShowing(*b);
        co_await EarthOpening(b);
        LowVineBreak(*b);
        co_await Wait(1.5f);
        const bool withFire = code == (FireBit | VineBit | SunBit);
        if (withFire) WideBlast(*b, true, 0, 12, 3); else WideBlast(*b, false, 11, 0, 3);
        co_await Wait(withFire ? 1.8f : 1.5f);
    }
}

Routine BubbleBlast::Dragon(Bubble* b) {
    const int y = b->_positionY;
    HideShowing(*b);
    Audio::PlayOneShot("effect_dragon1");
    if (Fx()) Fx()->DragonBurst(*b);
    co_await Wait(0.3f);
    if (Fx()) Fx()->DragonCrystal(*b);
    co_await Wait(0.2f);
    if (Fx()) Fx()->ShowBird(*b, true);
    co_await Wait(0.6f);
    if (Fx()) Fx()->ShowBird(*b, false);
    Audio::PlayOneShot("effect_dragon2");
    if (Fx()) {
        Fx()->RowBlast(*b, true, 5, 0, y - 4, y + 4, 0);
        Fx()->RowBlast(*b, false, 6, 12, y - 4, y + 4, 0);
    }
    co_await Wait(0.5f);
    Audio::PlayOneShot("effect_dragon2");
    co_await Wait(0.5f);
}
