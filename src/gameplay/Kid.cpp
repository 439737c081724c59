/*
 * Takes a kit from idling in its bubble to resting at the side of the screen. Move switches to the
 * free look, fixes the side and the resting place, and starts tweenTo, which waits, flies the kit
 * and then reports to the game manager. NonActiveObj runs beside the flight and makes the final
 * placement. Other kits read m_released and m_restsRight to find their own slots, so Move sets
 * both before it starts the flight.
 */
#include "gameplay/Kid.h"

#include <algorithm>

#include "gameplay/ArcTween.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/KitRestSlots.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {

const char* const kFlyAnimations[] = {"fly_01", "fly_02", "fly_03", "fly_04", "fly_05"};

void SetActive(GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void Kid::Awake() { babysaved = GameObject::Find("BabySaved"); }

void Kid::Start() { StartRoutine(ActiveNormalState(), "ActiveNormalState"); }

// Measures to the middle of each screen edge and keeps both distances in the fields, so the call
// is not const. Without a camera the edges are taken at -3 and 3.
bool Kid::NearerRight() {
    const Camera* cam = Camera::main();
    const Vector3 left = cam ? cam->ViewportToWorldPoint({0, 0.5f, 1}) : Vector3{-REST_X, 0, 0};
    const Vector3 right = cam ? cam->ViewportToWorldPoint({1, 0.5f, 1}) : Vector3{REST_X, 0, 0};
    const Vector2 p = transform()->position().xy();
    distance1 = Vector2::Distance(p, left.xy());
    distance2 = Vector2::Distance(p, right.xy());
    return distance1 > distance2;
}

float Kid::RestX(bool right) {
    const Camera* cam = Camera::main();
    if (!cam) return right ? REST_X : -REST_X;
    // A kit resting at a fixed x would sit off screen on the tall phones, whose view is narrower.
    const float middle = cam->transform()->position().x;
    // A half width of 2.8 gives a reach of 2.35, one of 4 gives 3; the edge takes over below 3.45.
    const float reach = std::min(REST_X, cam->halfWidth() - REST_MARGIN);
    return right ? middle + reach : middle - reach;
}

bool Kid::FacesRight() const { return transform()->localScale.x > 0; }

void Kid::Turn() { transform()->localScale.x = -transform()->localScale.x; }

void Kid::FaceNearerSide() {
    const bool right = NearerRight();
    if (right != FacesRight()) Turn();
}

void Kid::PlayFree(const std::string& name, bool loop) {
    if (SkeletonAnimation* free = Children[1].get()) free->SetAnimation(name, loop);
}

Routine Kid::ActiveNormalState() {
    co_await Wait(0.05f);
    FaceNearerSide();
    PlayFree("idle", true);
}

void Kid::ShowFreeLook() {
    SkeletonAnimation* trapped = Children[0].get();
    SkeletonAnimation* free = Children[1].get();
    // With one rig for both looks only its parts change. Going on would switch the shared object
    // off and on again and leave the parts as they were.
    if (trapped && trapped == free) {
        SetActive(free->FindPart(TRAPPED_PART), false);
        SetActive(free->FindPart(FREE_PART), true);
        return;
    }
    if (trapped) SetActive(trapped->gameObject(), false);
    if (free) SetActive(free->gameObject(), true);
}

int Kid::RestingOnSide(bool right) const {
    const GameplayController* c = GameplayController::Instance;
    if (!c) return 0;
    int index = 0;
    // Move has already marked this kit as released, so it must leave itself out. Two others on the
    // right give index 2, the third slot.
    for (const Ref<Kid>& other : c->KitList)
        if (other && other.get() != this && other->m_released && other->m_restsRight == right) ++index;
    return index;
}

void Kid::Move() {
    ShowFreeLook();
    const bool right = NearerRight();
    finallyY = Random::Range(-3.38f, 3.24f);
    if (right != FacesRight()) Turn();
    m_released = true;
    m_restsRight = right;
    // The random height still sets how long the flight takes, so a play lasts as many frames
    // whichever slot the kit rests in.
    m_timingTarget = {RestX(right), finallyY, 0};
    destination = KitRestSlots::Configured() ? KitRestSlots::Slot(right, RestingOnSide(right), RestX(right))
                                             : m_timingTarget;
    transform()->Translate({0, -0.3f, 0});
    // A quarter second per world unit, measured after the drop of 0.3: a distance of 4 gives a
    // duration of 1 s.
    const float duration = 0.25f * Vector3::Distance(transform()->position(), m_timingTarget);
    StartRoutine(tweenTo(destination, duration, 0.9f, {}), "tweenTo");
}

Routine Kid::tweenTo(Vector3 target, float duration, float delayTime, Vector3 manipulate) {
    co_await Wait(delayTime);
    FaceNearerSide();
    PlayFree(kFlyAnimations[Random::Range(0, 5)], true);
    // The 2.8 s count from the start of the flight, not from its end.
    StartRoutine(NonActiveObj(2.8f), "NonActiveObj");
    Transform& t = *transform();
    const Vector3 start = t.position();
    // The flight Move starts ends when one to the timing target would; the kit's own path is drawn.
    const Vector3 timing = m_released && target == destination ? m_timingTarget : target;
    // A position that is never drawn: it follows the timing path and decides when the loop ends.
    Vector3 timed = start;
    float elapsed = 0;
    while (ArcTween::Continues(timed, timing, elapsed, duration)) {
        elapsed += Time::deltaTime();
        timed = ArcTween::Evaluate(start, timing, manipulate, elapsed, duration);
        t.SetPosition(ArcTween::Evaluate(start, target, manipulate, elapsed, duration));
        co_await NextFrame();
    }
    StartRoutine(ShowBabySave(), "ShowBabySave");
    GameManager* gm = GameManager::currentInstance;
    // Tested as each flight ends, so this flag waits for a landing: with targetPanda 3, a landing
    // at result 2 leaves it alone and one at 3 sets it.
    if (gm && gm->result == gm->targetPanda) gm->isCompleted = true;
}

Routine Kid::NonActiveObj(float t) {
    co_await Wait(t);
    // The loop in tweenTo does not snap to its target, so this puts the kit exactly on its place.
    transform()->SetPosition(destination);
    PlayFree("idle", true);
}

Routine Kid::ShowBabySave() {
    if (GameObject* saved = babysaved.get())
        if (auto* anim = saved->GetComponent<Animator>()) anim->Play("BabysaveAppear");
    co_await Wait(1.1f);
}
