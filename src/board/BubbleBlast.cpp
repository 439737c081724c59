#include "board/BubbleBlast.h"

#include "board/BoardEffects.h"
#include "board/BoardGeometry.h"
#include "board/Bubble.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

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
    if (code == 15)
        co_await Dragon(b);
    else if (code == 7 || code == 11 || code == 13 || code == 14)
        co_await ThreeElements(b);
    else if (code == 1 || code == 2 || code == 4 || code == 8 || code == 16)
        co_await OneElement(b);
    else
        co_await TwoElements(b);
}

Routine BubbleBlast::OneElement(Bubble* b) {
    const int y = b->_positionY;
    switch (b->effectID) {
    case 1: Audio::PlayOneShot("effect_fire"); HideShowing(*b); Fire(*b); break;
    case 2: b->HideAllPart(); Audio::PlayOneShot("effect_water"); WaterBothWays(*b, y, y, 0); break;
    case 4: if (b->vinePart) b->vinePart->SetActive(false); LeafBreak(*b, 0); break;
    case 8: Audio::PlayOneShot("effect_sun"); b->ActiveSunEffect(); co_await Wait(0.2f); break;
    case 16:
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
    case 3:
        HideShowing(*b); Audio::PlayOneShot("effect_fire"); Audio::PlayOneShot("effect_water"); Fire(*b);
        co_await Wait(0.6f);
        WaterBothWays(*b, y - 1, y + 1, 1);
        break;
    case 5:
        Audio::PlayOneShot("effect_fire"); HideShowing(*b); Fire(*b);
        co_await Wait(0.6f);
        LeafBreak(*b, 3);
        break;
    case 6:
        HideShowing(*b); Audio::PlayOneShot("effect_water"); WaterBothWays(*b, y - 1, y + 1, 0);
        co_await Wait(1.0f);
        LeafBreak(*b, 1);
        break;
    case 9:
        Audio::PlayOneShot("effect_fire"); b->HideAllPart(); Fire(*b);
        co_await Wait(0.7f);
        Audio::PlayOneShot("effect_sun");
        if (b->sunPart) b->sunPart->SetActive(true);
        b->ActiveSunFireEffect();
        co_await Wait(0.7f);
        break;
    case 10:
        b->HideAllPart(); Audio::PlayOneShot("effect_sun"); b->ActiveSunEffect();
        co_await Wait(1.2f);
        Audio::PlayOneShot("effect_water"); WaterBothWays(*b, y, y + 1, 0);
        co_await Wait(1.0f);
        break;
    case 12:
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
    if (code == 7) {
        b->HideAllPart();
        LowVineBreak(*b);
        co_await Wait(1.5f);
        WideBlast(*b, false, 12, 0, 3);
        co_await Wait(1.5f);
        WideBlast(*b, true, 0, 12, 3);
        co_await Wait(1.5f);
    } else if (code == 11) {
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
        if (code == 13) WideBlast(*b, true, 0, 12, 3); else WideBlast(*b, false, 11, 0, 3);
        co_await Wait(code == 13 ? 1.8f : 1.5f);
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
