/*
 * Places and turns the arrows of one tutorial step. Create takes each arrow's tip from the booster
 * position, the anchors or the list, works back to the centre and sets position and rotation. The
 * scene's own arrow serves the first entry and is the model for the copies.
 */
#include "tutorial/TutorialArrows.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tutorial/ITutorialAnchors.h"

float TutorialArrows::RotationOf(Direction direction) {
    switch (direction) {
        case Direction::up: return 0;
        case Direction::down: return 180;
        case Direction::left: return 90;
        case Direction::right: return 270;
    }
    return -1;
}

// The centre lies behind the tip, against the pointing direction. At scale 2 the reach is 0.8, so
// a down arrow with its tip at y 3 is centred at y 3.8.
Vector3 TutorialArrows::CentreFor(Vector3 tip, Direction direction, float scale) {
    const float reach = kTipReach * scale;
    switch (direction) {
        case Direction::up: return {tip.x, tip.y - reach, tip.z};
        case Direction::down: return {tip.x, tip.y + reach, tip.z};
        case Direction::left: return {tip.x + reach, tip.y, tip.z};
        case Direction::right: return {tip.x - reach, tip.y, tip.z};
    }
    // A value outside the four directions is placed as if it pointed up.
    return {tip.x, tip.y - reach, tip.z};
}

Vector3 TutorialArrows::TipOf(const TutorialArrowItem& arrow, const ITutorialAnchors* anchors) {
    if (anchors)
        if (const std::optional<Vector3> found = anchors->Find(arrow)) return *found;
    return {arrow.xloc, arrow.yloc, 0};
}

void TutorialArrows::Create(const TutorialItem& item, GameObject* arrow, Transform* copiesParent, Vector3& boosterPos,
                            const ITutorialAnchors* anchors) {
    if (!arrow || item.tutorialArrows.empty()) return;
    // Read before the loop, because the first pass moves this same arrow and may give it the
    // booster's z.
    const float scale = arrow->transform().localScale.y;
    const float depth = arrow->transform().localPosition.z;
    for (size_t i = 0; i < item.tutorialArrows.size(); ++i) {
        const TutorialArrowItem& a = item.tutorialArrows[i];
        Vector3 centre;
        if (boosterPos != Vector3{}) {
            centre = {boosterPos.x, boosterPos.y + kBoosterLift, boosterPos.z};
            // Zero means no booster, so the arrows after this one take their own points.
            boosterPos = {};
        } else {
            centre = CentreFor(TipOf(a, anchors), a.direction, scale);
            centre.z = depth;
        }
        GameObject* shown = arrow;
        if (i > 0) {
            shown = GameObject::Instantiate(arrow, copiesParent);
            shown->transform().localScale = arrow->transform().localScale;
        }
        shown->SetActive(true);
        shown->transform().SetPosition(centre);
        shown->transform().localRotation = RotationOf(a.direction);
    }
}
