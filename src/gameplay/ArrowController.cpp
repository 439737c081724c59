/*
 * Draws the aim guide by handing dot positions to an ArrowTrace and applying the visibility it
 * returns. UpdateArrow keeps a fixed order: trace the main line, place the extension from the
 * result, then test and draw the extension's dots. The outcome is copied from the short-lived
 * trace into the public fields, and a turn at a bumper is published through punchPosition and
 * anglee. CreateDots has to run first, since without dots there is nothing to trace.
 */
#include "gameplay/ArrowController.h"

#include "board/Bubble.h"
#include "level/BubbleIds.h"
#include "board/IBubbleBoard.h"
#include "gameplay/AimMath.h"
#include "gameplay/GameplayController.h"
#include "level/GlobalData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

void ArrowController::Awake() {
    if (GameObject* start = startPoint.get()) transform()->SetPosition(start->transform().position());
}

void ArrowController::CreateDots() {
    // Replaces whatever length was set before. With the default limit of 10, level 9 gets 2
    // extension dots and level 10 gets 20; odd ones stay hidden, so 2 dots leave one to see.
    lengthExtend = GlobalData::GetCurrentLevel() < LimitLevel ? 2 : 20;
    GameObject* dot = DotObject.get();
    GameObject* parts = partsContainer.get();
    GameObject* ext = extender.get();
    if (!dot || !parts || !ext) {
        Log::Error("ArrowController: the dot template or a dot container is missing");
        return;
    }
    const auto make = [dot](GameObject* parent, float x) {
        GameObject* obj = GameObject::Instantiate(dot, &parent->transform());
        obj->transform().localPosition = {x, 0, 0};
        return Ref<SpriteRenderer>(obj->GetComponent<SpriteRenderer>());
    };
    // Starting at 2 makes lengthNormal - 2 dots, 28 by default, the first at 0.6 and the rest 0.2
    // apart. Both lists are appended to, so a second call would add a second set.
    for (int i = 2; i < lengthNormal; ++i) ArrowParts.push_back(make(parts, 0.2f * static_cast<float>(i) + 0.2f));
    for (int i = 0; i < lengthExtend; ++i) extenderParts.push_back(make(ext, 0.2f * static_cast<float>(i)));
}

ArrowTrace ArrowController::MakeTrace() const {
    IBubbleBoard* board = GameplayController::Instance ? GameplayController::Instance->board() : nullptr;
    auto hitTest = [board](Vector2 p) {
        ArrowTrace::Hit hit;
        // Without a board the test finds nothing, and only the walls can stop the line.
        Bubble* b = board ? board->MeetAnyBubble(Vector3(p), false, nullptr) : nullptr;
        if (b) hit = {true, b->IsABounce(), b->ID};
        return hit;
    };
    return ArrowTrace(hitTest, GameplayController::Walls());
}

ArrowTrace::CheckPos ArrowController::CheckDirection(Vector3 position, float angle) {
    ArrowTrace trace = MakeTrace();
    // The trace is new on each call, so the state that outlives it is loaded before the test and
    // stored after it. A test that meets nothing leaves that state as it was.
    trace.stopped = stopped, trace.needExtend = needExtend, trace.bounceY = bounceY;
    const ArrowTrace::CheckPos r = trace.CheckDirection(position.xy(), angle);
    stopped = trace.stopped, needExtend = trace.needExtend, bounceY = trace.bounceY;
    return r;
}

std::vector<Vector2> ArrowController::Positions(const std::vector<Ref<SpriteRenderer>>& dots) {
    std::vector<Vector2> out;
    out.reserve(dots.size());
    // A missing dot keeps its place as a zero point, so indexes stay in step with the dot list
    // when Apply uses the result.
    for (const auto& d : dots) out.push_back(d ? d->transform()->position().xy() : Vector2{});
    return out;
}

void ArrowController::Apply(const std::vector<Ref<SpriteRenderer>>& dots, const std::vector<bool>& shown) {
    for (size_t i = 0; i < dots.size() && i < shown.size(); ++i)
        if (SpriteRenderer* s = dots[i].get()) s->SetVisible(shown[i]);
}

void ArrowController::UpdateArrow(bool powerUp) {
    ArrowTrace trace = MakeTrace();
    Apply(ArrowParts, trace.TraceMain(Positions(ArrowParts)));
    stopped = trace.stopped, needExtend = trace.needExtend, bounceY = trace.bounceY;
    GameObject* ext = extender.get();
    if (needExtend == ArrowTrace::NONE || !ext) {
        if (ext) ext->SetActive(false);
        // Cleared so that the next shot does not turn at a point left from an earlier aim.
        punchPosition = {};
        return;
    }
    // Placed before its dots are tested, so they are tested where they are drawn.
    PlaceExtension(trace);
    DrawExtension(trace, powerUp);
    ext->SetActive(true);
    if (needExtend != ArrowTrace::BUMPER) punchPosition = {};
}

void ArrowController::PlaceExtension(const ArrowTrace& trace) {
    Transform& ext = extender->transform();
    const float arrowRotation = transform()->rotation();
    const PlayfieldWalls walls = GameplayController::Walls();
    if (trace.needExtend == ArrowTrace::LEFT_WALL || trace.needExtend == ArrowTrace::RIGHT_WALL) {
        // The extension starts on the wall at the height where the line crossed it, and its
        // direction is mirrored: an arrow at 60 degrees goes on at 120.
        const float x = trace.needExtend == ArrowTrace::LEFT_WALL ? walls.InnerLeft() : walls.InnerRight();
        ext.SetPosition({x, trace.bounceY, ext.position().z});
        ext.SetRotation(ArrowTrace::WallExtensionRotation(arrowRotation));
        return;
    }
    const Vector3 from = GameplayController::Instance ? GameplayController::Instance->LoadedSlotPosition()
                                                      : transform()->position();
    const float theta = AimMath::AngleBetween(from.xy(), trace.lastPoint);
    ext.SetPosition({trace.lastPoint.x, trace.lastPoint.y, ext.position().z});
    // bounceAngle is 90 for the bumpers that CheckDirection singles out and otherwise the 0 that
    // TraceMain passes in, so zero selects the plain negated arrow rotation.
    if (trace.bounceAngle != 0) ext.localRotation = ArrowTrace::BumperExtensionRotation(theta);
    else ext.SetRotation(-arrowRotation);
    punchPosition = Vector3(trace.lastPoint);
    anglee = theta + ext.localRotation;
}

void ArrowController::DrawExtension(const ArrowTrace& trace, bool powerUp) {
    const std::vector<Vector2> at = Positions(extenderParts);
    const std::vector<bool> shown = trace.TraceExtension(at, powerUp);
    Apply(extenderParts, shown);
    if (!shown.empty() && shown[0] && !at.empty()) HideLineDotUnder(at[0]);
}

void ArrowController::HideLineDotUnder(Vector2 first) {
    // The line's shown dots lie two steps apart: its last one closer than that to the
    // extension's first dot at the wall reads as one dot drawn twice. The extension keeps its
    // dot, which marks where the bounce starts.
    const std::vector<Vector2> line = Positions(ArrowParts);
    if (line.size() < 2) return;
    // Only every second dot shows, hence twice the spacing. With dots 0.2 apart the gap is 0.4,
    // and the line's last dot goes when it is closer than 0.3.
    const float gap = 2 * Vector2::Distance(line[0], line[1]);
    // Searches back from the far end and judges just the last visible dot; the return ends the
    // loop whether or not that dot was hidden.
    for (size_t i = line.size(); i-- > 0;) {
        SpriteRenderer* s = ArrowParts[i].get();
        if (!s || !s->visible()) continue;
        if (Vector2::Distance(line[i], first) < gap * 0.75f) s->SetVisible(false);
        return;
    }
}

int ArrowController::DotColorIndex(int id, int effectID) {
    // Purple and Pink are tested first, so an effect does not change their index. Blue to Green
    // keep their identifier only without an effect, and the rest fall to 4.
    if (id == BubbleId::Purple) return 6;
    if (id == BubbleId::Pink) return 5;
    if (id >= BubbleId::Blue && id <= BubbleId::Green && effectID <= ElementCode::None) return id;
    return 4;
}

void ArrowController::UpdateDotColor(int id, int effectID) {
    if (effectID == ElementCode::None && id == currentID) return;
    const int index = DotColorIndex(id, effectID);
    currentID = index;
    if (index >= static_cast<int>(colorPack.size())) return;
    const std::string& sprite = colorPack[static_cast<size_t>(index)];
    for (const auto* list : {&ArrowParts, &extenderParts})
        for (const auto& d : *list)
            if (d) d->SetSpriteName(sprite);
}

void ArrowController::SetHighlightVisible(bool visible) {
    if (GameObject* parts = partsContainer.get()) parts->SetActive(visible);
}

void ArrowController::SetAngle(float angle) { transform()->SetRotation(angle); }
