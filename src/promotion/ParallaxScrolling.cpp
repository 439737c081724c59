#include "promotion/ParallaxScrolling.h"

#include "platform/ui/RectTransform.h"

Vector2 ParallaxScrolling::Step(Vector2 at) const {
    Vector2 p = at + Velocity / 60.0f;
    if (VerticalParallax) {
        if (p.x < VerticalLimit.x) p.x = VerticalLimit.y;  // out at one end, in at the other
        else if (p.x > VerticalLimit.y) p.x = VerticalLimit.x;
        p.y = at.y;
        return p;
    }
    // This mode holds y at the limit it passed and takes the y before the step as x then.
    if (p.y < HorizontalLimit.x || p.y > HorizontalLimit.y) {
        p.y = p.y < HorizontalLimit.x ? HorizontalLimit.x : HorizontalLimit.y;
        p.x = at.y;
    }
    return p;
}

void ParallaxScrolling::Update() {
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    if (rect) rect->SetAnchoredPosition(Step(rect->anchoredPosition()));
}
