#include "board/BurstTint.h"

#include "board/Bubble.h"
#include "level/BubbleIds.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {
struct IdColour {
    int id;
    Color colour;
};
// The bubbles' middle shades, taken halfway to white: the burst art is white and is drawn over
// the bubble's own colour as it fades, so a full shade would read as a darker bubble.
constexpr IdColour kShades[] = {
    {BubbleId::Blue, {0.18f, 0.60f, 0.97f}},   {BubbleId::Red, {0.95f, 0.23f, 0.23f}},
    {BubbleId::Yellow, {1.00f, 0.84f, 0.11f}}, {BubbleId::Green, {0.27f, 0.78f, 0.23f}},
    {BubbleId::Purple, {0.61f, 0.31f, 0.94f}}, {BubbleId::DrawnPurple, {0.61f, 0.31f, 0.94f}},
    {BubbleId::Pink, {1.00f, 0.44f, 0.78f}},
};
constexpr float kTowardWhite = 0.35f;
const char* const kParts[] = {"Pop", "Flash", "Bit1", "Bit2", "Bit3"};
}  // namespace

Color BurstTint::For(int id) {
    for (const IdColour& shade : kShades)
        if (shade.id == id) return Color::Lerp(shade.colour, Color::White(), kTowardWhite);
    return Color::White();
}

void BurstTint::Apply(const Bubble& b) {
    GameObject* body = b.ShowingPart.get();
    if (!body) return;
    const Color tint = For(b.ID);
    for (const char* name : kParts)
        if (Transform* part = body->transform().Find(name))
            if (auto* renderer = part->gameObject()->GetComponent<SpriteRenderer>()) renderer->color = tint;
}
