/*
 * Runs the timed exit of a bubble as routines that award its points, play its effect and, for a
 * kill or a drop, switch its object off at the end. Kill picks one of three endings: a forced pop,
 * a plain pop, or an element blast. Drop and ShootUp both hand the bubble to physics through
 * Launch and stop it again by making the body kinematic. Points are awarded before the bubble
 * moves, because their display reads its current position.
 */
#include "board/BubbleRemoval.h"

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleBlast.h"
#include "board/SoundCues.h"
#include "board/BurstTint.h"
#include "board/PointsDisplay.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "level/GlobalData.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
void SetChildrenActive(GameObject* part, bool active) {
    if (!part) return;
    for (GameObject* child : part->transform().children()) child->SetActive(active);
}

void ShowOwnSprite(GameObject* part) {
    if (!part) return;
    if (auto* renderer = part->GetComponent<SpriteRenderer>()) renderer->SetVisible(true);
}

// The cloud is the first child of the showing part; the result is null when there is no part or it
// has no child.
GameObject* SmokeCloud(Bubble* b) {
    GameObject* part = b->ShowingPart.get();
    Transform* first = part ? part->transform().GetChild(0) : nullptr;
    return first ? first->gameObject() : nullptr;
}

void PlayState(Bubble* b, const char* state) {
    if (Animator* a = b->anim()) {
        a->SetEnabled(true);
        a->Play(state);
    }
}
}  // namespace

Routine BubbleRemoval::Finish(Bubble* b) {
    co_await Wait(1.1f);
    b->gameObject()->SetActive(false);
}

// A missing or already hidden cloud ends the routine at once, so Kill goes on without the 0.9 s
// delay.
Routine BubbleRemoval::FadeSmoke(Bubble* b) {
    GameObject* cloud = SmokeCloud(b);
    if (!cloud || !cloud->activeSelf()) co_return;
    if (auto* a = cloud->GetComponent<Animator>()) a->Play("smoke_bubble_fade_out");
    co_await Wait(0.9f);
    // Looked up again rather than reusing the pointer from before the wait, since the showing part
    // may have changed meanwhile.
    if (GameObject* still = SmokeCloud(b)) still->SetActive(false);
}

// Skips the subtype and identifier effects of PlainPop. The children are hidden and the part's own
// sprite is shown, so that the break plays on the body alone.
void BubbleRemoval::ForcedPop(Bubble* b) {
    SetChildrenActive(b->ShowingPart.get(), false);
    ShowOwnSprite(b->ShowingPart.get());
    SoundCues::Play(SoundCue::Pop);
    PlayState(b, "Break");
}

// Handles the subtype first, then the identifier, and only then bursts, so the waits add up: a Kit
// that is also a Cloud bursts after 0.6 + 0.5 s. The position is copied at the start, so the
// host's triggers don't depend on later movement.
Routine BubbleRemoval::PlainPop(Bubble* b) {
    BoardHost* host = b->gameplayController();
    const Vector3 at = b->transform()->position();
    switch (b->subID) {
    case BubbleSubtype::Badboon:
        if (b->AccessoryPart) b->AccessoryPart->SetActive(false);
        if (host) host->StartReduceShootTrigger(at);
        co_await Wait(0.2f);
        break;
    case BubbleSubtype::Plus:
        if (b->AccessoryPart) b->AccessoryPart->SetActive(false);
        if (host) host->StartAddShootTrigger(at);
        co_await Wait(0.2f);
        break;
    case BubbleSubtype::Kit:
        b->StartRoutine(b->CreateKid(0.01f), "CreateKid");
        co_await Wait(0.6f);
        break;
    case BubbleSubtype::LanternFill:
        if (b->AccessoryPart) b->AccessoryPart->SetActive(false);
        if (host) host->PopLanternFill(b->ID, at);
        break;
    default: break;
    }
    if (b->ID == BubbleId::Cloud) {
        if (auto* renderer = b->ShowingPart ? b->ShowingPart->GetComponent<SpriteRenderer>() : nullptr)
            renderer->SetVisible(false);
        if (Transform* burst = b->ShowingPart ? b->ShowingPart->transform().GetChild(0) : nullptr)
            burst->gameObject()->SetActive(true);
        co_await Wait(0.5f);
    } else if (b->ID == BubbleId::LanternDrain && host) {
        host->DrainLanterns();
    }
    if (b->dataValue == BubbleId::Morph || b->IsCannon()) SetChildrenActive(b->ShowingPart.get(), false);
    SoundCues::Play(SoundCue::Pop);
    // Tinting comes after the waits, so it uses the identifier the bubble holds when it bursts.
    BurstTint::Apply(*b);
    PlayState(b, "Burst");
}

// Without a host nothing is given and no points are shown.
void BubbleRemoval::Award(Bubble* b, int points) {
    BoardHost* host = b->gameplayController();
    if (!host) return;
    host->GiveBubblePoint(points);
    PointsDisplay::Report(b->transform()->position(), points);
}

// The marks are set before the first wait, so other code already sees the bubble as leaving while
// it waits its turn. The delay spreads a group out: a dieDelayCount of 4 starts 0.2 s after a
// count of 0.
Routine BubbleRemoval::Kill(Bubble* b, Vector3 lowestPosition, int killLength) {
    b->markedToKill = true;
    b->isMoving = false;
    co_await Wait(static_cast<float>(b->dieDelayCount) * 0.05f);
    BoardHost* host = b->gameplayController();
    Award(b, b->CalculatePoint(lowestPosition, false, killLength));
    if (b->IsNormalID() && b->ShowingPart)
        if (auto* renderer = b->ShowingPart->GetComponent<SpriteRenderer>()) b->SetOrigSprite(renderer->spriteName());
    // While the rescued kits differ from the target, a Death bubble activates instead of popping.
    // It returns before Finish, so this routine doesn't switch the object off, though the points
    // have already been given.
    if (b->ID == BubbleId::Death && host && host->TargetKits() != host->RescuedKits()) {
        SoundCues::Play(SoundCue::DeathActive);
        b->StartRoutine(b->ActiveDeath(), "ActiveDeath");
        co_return;
    }
    if (b->IsSmoke()) co_await FadeSmoke(b);
    if (b->IsLock()) {
        b->UnLock();
        // Started as a separate routine, so the children unlock alongside the pop and don't hold
        // it up.
        b->StartRoutine(b->UnLockChildren(), "UnLockChildren");
    }
    // A forced kill takes precedence over an element effect, so BubbleBlast is not played for it.
    if (b->isForceKill) {
        ForcedPop(b);
    } else if (b->effectID <= ElementCode::None) {
        co_await PlainPop(b);
    } else {
        co_await BubbleBlast::Play(b);
    }
    co_await Finish(b);
}

// Only the first matching case applies. A bumper loses its colliders here, so it can't hit
// anything with them while it falls.
void BubbleRemoval::PrepareDrop(Bubble* b) {
    if (b->subID == BubbleSubtype::Kit) {
        b->StartRoutine(b->CreateKid(0), "CreateKid");
    } else if (b->IsABounce() && b->ShowingPart) {
        for (auto* c : {static_cast<Component*>(b->ShowingPart->GetComponent<CircleCollider2D>()),
                        static_cast<Component*>(b->ShowingPart->GetComponent<BoxCollider2D>())})
            if (c) c->SetEnabled(false);
    } else if (b->IsSmoke()) {
        if (GameObject* cloud = SmokeCloud(b)) cloud->SetActive(false);
    }
}

void BubbleRemoval::Launch(Bubble* b, float angularDrag, float forceX, float forceY) {
    // Leaving the parent keeps the world position, so the bubble flies from where it hung and no
    // longer follows the board.
    b->transform()->SetParent(nullptr, true);
    Rigidbody2D* body = b->rigid();
    if (!body) {
        body = b->gameObject()->AddComponent<Rigidbody2D>();
        // The drag is set only on a body created here; an existing one keeps its own.
        body->SetAngularDrag(angularDrag);
    }
    body->SetEnabled(true);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->AddForce({forceX, forceY});
}

void BubbleRemoval::PlayBreakAfterFall(Bubble* b) {
    if (Rigidbody2D* body = b->rigid()) body->SetBodyType(RigidbodyType2D::Kinematic);
    if (b->AccessoryPart) b->AccessoryPart->SetActive(false);
    SoundCue sound = SoundCue::Pop;
    if (b->ID == BubbleId::Metal) sound = SoundCue::MetaPop;
    else if (b->IsABounce()) sound = SoundCue::BounceHit;
    else if (b->ID == BubbleId::Spike) sound = SoundCue::SpikePop;
    SoundCues::Play(sound);
    if ((b->IsABounce() || b->IsCannon()) && b->ShowingPart) {
        std::vector<SpriteRenderer*> sprites;
        // The search starts at the children, so the showing part's own sprite stays visible for
        // the break.
        for (GameObject* child : b->ShowingPart->transform().children())
            child->GetComponentsInChildren(sprites, true);
        for (SpriteRenderer* s : sprites) s->SetVisible(false);
    }
    Animator* player = b->anim();
    // The codes are compared whole, not as bits: sun is 8 and vine is 4, so a combined 12 matches
    // neither and gives no part.
    GameObject* elementPart = b->effectID == ElementCode::SunBit    ? b->sunPart.get()
                              : b->effectID == ElementCode::VineBit ? b->vinePart.get()
                                                                    : nullptr;
    // A bubble without its own animator borrows the one on the first child of its sun or vine
    // part; if there is none either, no break is played.
    if (!player && elementPart) {
        if (auto* mesh = elementPart->GetComponent<SpriteRenderer>()) mesh->SetVisible(false);
        if (Transform* first = elementPart->transform().GetChild(0)) player = first->gameObject()->GetComponent<Animator>();
    }
    if (player) player->Play("Break");
}

// Takes 1.9 s in all: 0.8 s of falling, then 0.3 + 0.8 s for the break before the object is
// switched off.
Routine BubbleRemoval::Drop(Bubble* b, Vector3 lowestPosition, int dropLength) {
    b->markedToKill = true;
    b->isMoving = false;
    PrepareDrop(b);
    Award(b, b->CalculatePoint(lowestPosition, true, dropLength));
    Launch(b, 0.12f, Random::Range(-60.0f, 60.0f), Random::Range(60.0f, 70.0f));
    co_await Wait(0.8f);
    PlayBreakAfterFall(b);
    co_await Wait(0.3f);
    co_await Wait(0.8f);
    b->gameObject()->SetActive(false);
}

// Uses the points handed in instead of calculating them, and ends after 1.8 s without switching
// the object off.
Routine BubbleRemoval::ShootUp(Bubble* b, int point) {
    SoundCues::Play(SoundCue::Shoot);
    b->isMoving = true;
    Award(b, point);
    if (GlobalData::gameMode == GlobalData::GameMode::PUZZLE_MODE)
        Launch(b, 0.15f, Random::Range(-20.0f, 150.0f), Random::Range(250.0f, 350.0f));
    else
        Launch(b, 0.15f, Random::Range(-100.0f, 150.0f), Random::Range(300.0f, 530.0f));
    co_await Wait(1.0f);
    if (Rigidbody2D* body = b->rigid()) body->SetBodyType(RigidbodyType2D::Kinematic);
    SoundCues::Play(SoundCue::Burst);
    PlayState(b, "Break");
    co_await Wait(0.2f);
    co_await Wait(0.6f);
}
