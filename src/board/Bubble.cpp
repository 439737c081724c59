/*
 * Gives a board bubble its look, its state changes and its motion. SetBubbleColor builds the
 * visible tree: ShowingPart under the bubble, and AccessoryPart, a carried item or the colour held
 * by a lock, under ShowingPart. Later changes such as Defrost, UnLock and ResetBadBubble swap or
 * strip those parts while the Bubble object and its links stay. The timed changes are routines
 * that look again at their state after a wait, because the bubble may have changed meanwhile.
 * Scoring and removal are passed on to BubblePoints and BubbleRemoval.
 */
#include "board/Bubble.h"

#include "board/BoardEffects.h"
#include "board/BoardHost.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "board/BubblePoints.h"
#include "board/BubbleRemoval.h"
#include "board/FlightStep.h"
#include "board/IBubbleBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/SpriteManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// Links, ChainList, rootDelay and the grid position are not carried over, so a copy has to be
// placed and linked on its own.
Bubble::Bubble(const Bubble& other)
    : Behaviour<Bubble>(other), ID(other.ID), special(other.special), subID(other.subID), dataValue(other.dataValue),
      KillID(other.KillID), effectID(other.effectID), FrostedState(other.FrostedState), Lock(other.Lock) {
    // The parts belong to the copied tree; Ref copies point into the copy.
    ShowingPart = other.ShowingPart;
    AccessoryPart = other.AccessoryPart;
    firePart = other.firePart;
    vinePart = other.vinePart;
    sunPart = other.sunPart;
    waterPart = other.waterPart;
}

BoardHost* Bubble::gameplayController() const { return BoardHost::Current(); }

// Found through the parent object, so a bubble without a parent has no board and callers must test
// for null.
IBubbleBoard* Bubble::board() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<IBubbleBoard>() : nullptr;
}

Animator* Bubble::anim() const { return ShowingPart ? ShowingPart->GetComponent<Animator>() : nullptr; }

Rigidbody2D* Bubble::rigid() const { return gameObject()->GetComponent<Rigidbody2D>(); }

Transform* Bubble::s_transform() const { return ShowingPart ? &ShowingPart->transform() : nullptr; }

// replacedIndex is passed on to the catalogue, which may put a substitute identifier in it;
// callers start it at -1, meaning no substitution. The result is null when there is no template.
GameObject* Bubble::MakePart(int id, int& replacedIndex, Transform* parent, Vector3 localPosition, bool unitScale) {
    GameObject* templ = BubblePrefabManager::GetPrefab(id, replacedIndex);
    if (!templ) {
        Log::Error("Bubble: no template for identifier " + std::to_string(id));
        return nullptr;
    }
    GameObject* part = GameObject::Instantiate(templ, parent);
    part->transform().localPosition = localPosition;
    if (unitScale) part->transform().localScale = {1, 1, 1};
    return part;
}

// Until AttachFire2 adds a separate part, all four element parts point to the showing part itself,
// so hiding one of them hides the whole bubble.
void Bubble::SetShowingPart(GameObject* part) {
    ShowingPart = part;
    firePart = part;
    vinePart = part;
    sunPart = part;
    waterPart = part;
}

void Bubble::SetBubbleColor(int typeId, int special_, bool /*animateTouch*/, int subID_, int value) {
    if (GameObject* old = ShowingPart.get()) {
        old->SetActive(false);
        GameObject::Destroy(old);
    }
    // The accessory was a child of the old showing part and goes with it, so only the reference is
    // cleared here.
    AccessoryPart = nullptr;
    ID = typeId;
    special = special_;
    subID = subID_;
    dataValue = value;
    int replaced = -1;
    // A morph bubble takes a real colour as its ID, so it matches like any other; Morph in
    // dataValue is what still marks it.
    if (typeId == BubbleId::Morph) {
        dataValue = BubbleId::Morph;
        ID = Random::Range(BubbleId::Blue, BubbleId::Green + 1);
        GameObject* part = MakePart(ID, replaced, transform(), {}, true);
        SetShowingPart(part);
        if (part) AccessoryPart = MakePart(BubbleId::Morph, replaced, &part->transform(), {0, 0, -0.2f}, true);
    } else {
        SetShowingPart(MakePart(typeId, replaced, transform(), {}, false));
        BuildAccessory(replaced);
        // A piece that carries a kit, badboon, plus or fill shows that instead of its colour,
        // but still lies along its line and is released with its lock.
        if (!IsLock()) IsChain();
    }
    // For a lock or chain the substitute is stored as the colour it holds, so that the piece keeps
    // its own identifier; for other bubbles it becomes the ID.
    if (replaced != -1) {
        if (BubbleKinds::IsLock(ID) || BubbleKinds::IsChain(ID))
            dataValue = replaced;
        else
            ID = replaced;
    }
    // Comes after the substitution, so it judges the final identifier.
    if (ID == BubbleId::Frozen) FrostedState = 1;
}

// A carried item takes precedence over a held colour, and those cases leave replacedIndex alone.
// Items sit at z -0.2 and the held colour at +0.2, on opposite sides of the showing part.
void Bubble::BuildAccessory(int& replacedIndex) {
    Transform* parent = s_transform();
    if (!parent) return;
    int unused = -1;
    switch (subID) {
    case BubbleSubtype::Kit:
        AccessoryPart = MakePart(BubbleId::KitTemplate, unused, parent, {0, -0.04f, -0.2f}, true);
        ShowTrappedKit(AccessoryPart.get());
        return;
    case BubbleSubtype::Badboon:
        AccessoryPart = MakePart(BubbleId::BadboonTemplate, unused, parent, {0, 0, -0.2f}, true);
        return;
    case BubbleSubtype::Plus:
        AccessoryPart = MakePart(BubbleId::PlusTemplate, unused, parent, {0, 0, -0.2f}, true);
        return;
    case BubbleSubtype::LanternFill: {
        BubblePrefabManager* catalogue = BubblePrefabManager::_instance;
        if (catalogue && catalogue->LanternFill) {
            AccessoryPart = GameObject::Instantiate(catalogue->LanternFill.get(), parent);
            AccessoryPart->transform().localPosition = {0, 0, -0.2f};
            AccessoryPart->transform().localScale = {1, 1, 1};
        }
        return;
    }
    default: break;
    }
    // Whichever test succeeds also records the direction in Lock.
    if (IsLock() || IsChain()) {
        // The colour sits behind the lock or chain piece.
        AccessoryPart = MakePart(dataValue, replacedIndex, parent, {0, 0, 0.2f}, true);
        // Cancels the rotation of the piece: one turned by 60 gets a child at -60, so the colour
        // stays upright.
        if (AccessoryPart) AccessoryPart->transform().localRotation = -parent->localRotation;
    }
}

void Bubble::ShowTrappedKit(GameObject* kit) {
    // Inside its bubble the kit shows the curled-up pose; its release shows the free one.
    auto* rig = kit ? kit->GetComponent<SkeletonAnimation>() : nullptr;
    if (!rig) return;
    if (GameObject* free = rig->FindPart("free")) free->SetActive(false);
}

void Bubble::UpdateEffectID(int id) {
    const bool hadAll = effectID == ElementCode::AllElements;
    // The element's code is added to a running sum, so passing the same element twice would count
    // it twice.
    effectID += BubbleKinds::ElementBit(id);
    // Only the step to all four makes the eagles: made again, the first four would be lost
    // on the screen with nothing left to fly or remove them.
    if (effectID == ElementCode::AllElements && !hadAll)
        if (BoardEffects* effects = BoardEffects::Current()) effects->CreateBird();
}

// Gives an attached element its own part on top of the showing part, replacing the shared
// reference from SetShowingPart. Water gets a higher sorting order and so is drawn over the other
// elements.
void Bubble::AttachFire2(int id) {
    if (!BubbleKinds::IsElement(id) || !ShowingPart) return;
    int unused = -1;
    GameObject* part = MakePart(id, unused, s_transform(), {}, true);
    if (!part) return;
    if (auto* renderer = part->GetComponent<SpriteRenderer>()) renderer->sortingOrder = id == BubbleId::Water ? 1 : 0;
    switch (id) {
    case BubbleId::Fire: firePart = part; break;
    case BubbleId::Water: waterPart = part; break;
    case BubbleId::Vine: vinePart = part; break;
    default: sunPart = part; break;
    }
}

bool Bubble::IsNormalID() const { return BubbleKinds::IsNormal(ID); }
bool Bubble::IsABounce() const { return BubbleKinds::IsBumper(ID); }
bool Bubble::IsSmoke() const { return BubbleKinds::IsSmoke(ID); }
bool Bubble::IsCannon() const { return BubbleKinds::IsCannon(ID); }

// Not a plain query: a match also writes Lock, while a failed test leaves the old value. IsLock
// works the same way.
bool Bubble::IsChain() {
    const int lock = BubbleKinds::ChainLock(ID);
    if (lock != LockValue::None) Lock = lock;
    return lock != LockValue::None;
}

bool Bubble::IsLock() {
    const int lock = BubbleKinds::LockLock(ID);
    if (lock != LockValue::None) Lock = lock;
    return lock != LockValue::None;
}

// Takes this bubble out of its neighbours' link lists but leaves its own list filled. With
// isKilled false, as for falling bubbles, nothing else happens; a pop also thaws and opens what
// lies beside it.
void Bubble::DisconnectBubble(bool isKilled) {
    const BubbleList neighbours = linkedBubbles;
    for (const Ref<Bubble>& ref : neighbours) {
        Bubble* n = ref.get();
        if (!n) continue;
        auto& theirs = n->linkedBubbles;
        for (size_t i = 0; i < theirs.size(); ++i)
            if (theirs[i].get() == this) {
                // Stops at the first match, which expects each link to be stored once.
                theirs.erase(theirs.begin() + static_cast<long>(i));
                break;
            }
        if (!isKilled) continue;
        // Only an ordinary pop thaws ice: no element effect, no KillID and neither bubble in a
        // special list. The ice takes the popped colour, or for a popped lock the colour it held.
        if (!isInSpecialList && effectID == ElementCode::None && KillID == 0 && n->FrostedState == 1 &&
            !n->isInSpecialList)
            n->StartRoutine(n->Defrost(BubbleKinds::IsLock(ID) ? dataValue : ID), "Defrost");
        // The routine runs on the popped bubble, not on the gift, which is handed over as the
        // argument.
        if (BubbleKinds::IsGift(n->ID)) StartRoutine(GetGift(n), "GetGift");
    }
}

Routine Bubble::Defrost(int newID) {
    if (FrostedState != 1) co_return;
    // The identifier changes before the animation, so colour searches see the new colour during
    // the wait.
    ID = newID;
    if (Animator* a = anim()) a->Play("IceBreak");
    co_await Wait(0.25f);
    // Another Defrost may have finished during the wait; the check keeps the part from being
    // swapped a second time.
    if (FrostedState == 1) {
        int unused = -1;
        GameObject* ice = ShowingPart.get();
        if (GameObject* part = MakePart(newID, unused, transform(), {0, 0, -0.1f}, true)) {
            SetShowingPart(part);
            if (ice) GameObject::Destroy(ice);
        }
    }
    // Cleared even if no template was found, in which case the ice part stays visible.
    FrostedState = 0;
}

void Bubble::UnLock() {
    // Makes a second call do nothing, for instance when a piece appears in the chains of two
    // locks.
    if (Lock == LockValue::None) return;
    ID = dataValue;
    Lock = LockValue::None;
    // Kept in a local because SetShowingPart replaces the member before the broken piece is
    // destroyed.
    GameObject* lockPiece = ShowingPart.get();
    if (!lockPiece) return;
    lockPiece->transform().localRotation = 0;
    // Has to come before SetShowingPart, since anim() looks the animator up on the current showing
    // part.
    if (Animator* a = anim()) a->Play("LockBreak");
    GameObject* inner = TakeInnerColour();
    if (!inner) return;
    // The colour must leave the lock piece before that piece is destroyed, or it would go with it.
    // Its offset, rotation and scale belonged to the old parent and are reset.
    inner->transform().SetParent(transform(), false);
    inner->transform().localPosition = {0, 0, 0};
    inner->transform().localRotation = 0;
    inner->transform().localScale = {1, 1, 1};
    SetShowingPart(inner);
    // The broken lock plays its break and then goes.
    GameObject::Destroy(lockPiece, 1.0f);
}

// Returns the part that becomes the new showing part. Without a carried item the accessory is the
// held colour itself and is handed over; with one, the accessory reference stays on the item.
GameObject* Bubble::TakeInnerColour() {
    GameObject* carried = AccessoryPart.get();
    if (!CarriesAccessory()) {
        AccessoryPart = nullptr;
        return carried;
    }
    // What the piece carries stays its accessory; the colour it held is made now, and the
    // carried part moves onto it before the broken piece goes.
    int unused = -1;
    GameObject* inner = MakePart(dataValue, unused, transform(), {}, true);
    if (inner && carried) carried->transform().SetParent(&inner->transform(), false);
    return inner;
}

// These are the subtypes for which BuildAccessory makes an item. A new one has to be added in both
// places, or UnLock would take its item for the held colour.
bool Bubble::CarriesAccessory() const {
    return subID == BubbleSubtype::Kit || subID == BubbleSubtype::Badboon || subID == BubbleSubtype::Plus ||
           subID == BubbleSubtype::LanternFill;
}

// Opens the pieces in list order, 0.1 seconds apart, so the fifth opens after 0.4. The copy keeps
// the loop independent of later changes to ChainList.
Routine Bubble::UnLockChildren() {
    const BubbleList chain = ChainList;
    for (const Ref<Bubble>& piece : chain) {
        if (Bubble* b = piece.get()) b->UnLock();
        co_await Wait(0.1f);
    }
}

// The gift is held by a Ref passed by value, since the caller's pointer is only known to be good
// when the routine starts; it is tested again after the wait.
Routine Bubble::GetGift(Ref<Bubble> b) {
    if (!b || !b->ShowingPart) co_return;
    b->ShowingPart->SetActive(false);
    BubblePrefabManager* catalogue = BubblePrefabManager::_instance;
    if (catalogue && catalogue->giftExplosion) {
        const Vector3 at = b->transform()->position() + Vector3{0, 0, -1};
        GameObject::Destroy(GameObject::Instantiate(catalogue->giftExplosion.get(), at), 1.0f);
    }
    co_await Wait(0.3f);
    if (!b) co_return;
    // Shown again before the reset, because ResetGiftBubble returns without building anything when
    // the gift data is unusable, and the gift would otherwise stay hidden.
    if (b->ShowingPart) b->ShowingPart->SetActive(true);
    if (IBubbleBoard* owner = b->board()) owner->ResetGiftBubble(b.get());
}

// Sends a face towards the collection point and frees the carried kit. The kit goes to the host,
// or without a host is detached where it stands, and the target display is updated last.
Routine Bubble::CreateKid(float delay) {
    co_await Wait(delay);
    SoundCues::Play(SoundCue::UnLockEnd);
    BubblePrefabManager* catalogue = BubblePrefabManager::_instance;
    const Vector3 start = transform()->position();
    ObjectRef faceToken;
    if (catalogue && catalogue->face) faceToken = GameObject::Instantiate(catalogue->face.get(), start);
    co_await Wait(0.5f);
    BoardHost* host = gameplayController();
    const Vector3 target = host ? host->KitCollectionPoint() : start;
    if (faceToken) {
        if (host) host->tweenTo(faceToken.get(), target, 0.6f, {}, 0);
        // Slightly longer than the 0.6 second flight, so the face arrives before it disappears.
        GameObject::Destroy(faceToken.get(), 0.62f);
    }
    if (GameObject* kit = AccessoryPart.get()) {
        // The bubble gives up its reference first, as the kit now outlives it under another owner.
        AccessoryPart = nullptr;
        if (host) {
            host->ReleaseKit(kit, start + Vector3{0, -0.2f, -0.5f});
        } else {
            kit->transform().SetParent(nullptr, true);
        }
    }
    co_await Wait(0.02f);
    if (catalogue && catalogue->Particle)
        GameObject::Destroy(GameObject::Instantiate(catalogue->Particle.get(), target), 0.8f);
    if (host) host->UpdateTarget();
}

Routine Bubble::ActiveDeath() {
    if (Animator* a = anim()) a->Play("DeathExplose");
    SoundCues::Play(SoundCue::DeathHit);
    co_await Wait(0.8f);
    BoardHost* host = gameplayController();
    // The defeat marks the play ended itself; marked here first, it would take the play for
    // ended already and drop the announcement.
    if (host && !host->gameEnded) host->AnnounceDefeated();
}

// Strips the showing part's children, the accessory among them, but keeps the part itself, so
// ShowingPart stays valid with a transparent bubble sprite. The list of children is copied because
// destroying them may change it. Links and grid position are untouched, so the bubble still holds
// its neighbours.
void Bubble::ResetBadBubble() {
    if (GameObject* part = ShowingPart.get()) {
        const std::vector<GameObject*> children = part->transform().children();
        for (GameObject* child : children) GameObject::Destroy(child);
        if (auto* renderer = part->GetComponent<SpriteRenderer>())
            if (SpriteManager::_instance) renderer->SetSpriteName(SpriteManager::_instance->TransparentBubble);
    }
    AccessoryPart = nullptr;
    subID = -1;
    ID = BubbleId::Neutral;
}

void Bubble::ChangeRandomColor() {
    // Starting from the present colour makes the loop run at least once and end only on a
    // different one.
    int colour = ID;
    while (colour == ID) colour = Random::Range(BubbleId::Blue, BubbleId::Green + 1);
    ID = colour;
    if (ShowingPart)
        if (auto* renderer = ShowingPart->GetComponent<SpriteRenderer>())
            renderer->SetSpriteName(SpriteManager::GetSprite(ID, 0));
    if (Animator* a = anim()) a->Play(a->currentStateName().empty() ? "Idle" : a->currentStateName());
}

// An element without a part of its own shares the showing part, so that is hidden as well.
void Bubble::HideAllPart() {
    for (ObjectRef* part : {&vinePart, &firePart, &waterPart, &sunPart})
        if (GameObject* obj = part->get()) obj->SetActive(false);
    if (_rainbowPart) _rainbowPart->SetActive(false);
    if (_dragonPart) _dragonPart->SetActive(false);
}

void Bubble::SetPartVisible() {
    if (ShowingPart) ShowingPart->transform().localScale = {1, 1, 1};
}

void Bubble::ActiveSunEffect() {
    if (sunPart) sunPart->SetActive(false);
    if (BoardEffects* effects = BoardEffects::Current()) effects->ActiveEarth(_positionX, _positionY, transform());
}

void Bubble::ActiveSunFireEffect() {
    if (sunPart) sunPart->SetActive(false);
    if (BoardEffects* effects = BoardEffects::Current()) effects->ActiveEarthFire(_positionX, _positionY, transform());
}

Routine Bubble::Move() {
    // Without a motionDelegate each position counts as free, and only the walls given by
    // BoardGeometry affect the flight.
    const auto wallTest = [this](Vector3 position) {
        return motionDelegate ? motionDelegate(position, this) : static_cast<int>(FlightStep::FREE);
    };
    // isMoving is tested once per frame, so clearing it ends the flight before the next step.
    while (isMoving) {
        if (BoardHost* host = gameplayController()) host->TryDeflect(*this);
        Vector3 position;
        const int wall = FlightStep::Frame(*transform(), velocity, position, BoardGeometry::Walls(), wallTest);
        if (wall == FlightStep::LEFT || wall == FlightStep::RIGHT) {
            SoundCues::Play(SoundCue::Bounce);
            metWall = true;
        }
        co_await NextFrame();
    }
}

// isMoving is true for the length of the tween. Without a host to run it the bubble jumps straight
// to the destination.
Routine Bubble::tweenTo(Vector3 destination, float duration, Vector3 manipulate) {
    isMoving = true;
    if (BoardHost* host = gameplayController())
        co_await host->MoverRoutine(gameObject(), destination, duration, manipulate, false);
    else
        transform()->SetPosition(destination);
    isMoving = false;
}

Routine Bubble::tweenToLocal(Vector3 destination, float duration, Vector3 manipulate) {
    isMoving = true;
    if (BoardHost* host = gameplayController())
        co_await host->MoverRoutine(gameObject(), destination, duration, manipulate, true);
    else
        transform()->localPosition = destination;
    isMoving = false;
}

void Bubble::moveTo(Vector3 destination, float duration, Vector3 manipulate) {
    // Ends the bubble's running routines first. A Move loop among them would otherwise go on
    // stepping the bubble, since the tween sets isMoving too. Pending thaws or gift openings on
    // this bubble stop as well.
    StopAllRoutines();
    StartRoutine(tweenTo(destination, duration, manipulate), "tweenTo");
}

void Bubble::moveToLocal(Vector3 destination, float duration, Vector3 manipulate) {
    StopAllRoutines();
    StartRoutine(tweenToLocal(destination, duration, manipulate), "tweenToLocal");
}

Routine Bubble::Kill(Vector3 lowestPosition, int killLength) { return BubbleRemoval::Kill(this, lowestPosition, killLength); }

Routine Bubble::Drop(Vector3 lowestPostion, int dropLength) { return BubbleRemoval::Drop(this, lowestPostion, dropLength); }

Routine Bubble::ShootUp(int point) { return BubbleRemoval::ShootUp(this, point); }

// Only isUnlink, the kit subtype and the host's two streak counters enter the score; without a
// host both streaks count as 0.
int Bubble::CalculatePoint(Vector3 /*lowestPosition*/, bool isUnlink, int /*count*/) const {
    const BoardHost* host = gameplayController();
    const int scored = host ? host->shootScoredCount : 0;
    const int dropped = host ? host->shootDropedCount : 0;
    return BubblePoints::Points(isUnlink, subID == BubbleSubtype::Kit, scored, dropped);
}
