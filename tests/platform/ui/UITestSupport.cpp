/*
 * Gives UI tests an engine and a screen of a chosen size, builds canvases and rects on it, turns
 * local points into screen points and plays taps by injecting input and running frames.
 */
#include "UITestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace uitest {

UIFixture::UIFixture(int width, int height) : m_oldWidth(Screen::width()), m_oldHeight(Screen::height()) {
    Log::SetEcho(false);
    Log::Clear();
    Screen::SetSize(width, height);
}

UIFixture::~UIFixture() { Screen::SetSize(m_oldWidth, m_oldHeight); }

void UIFixture::TearDown() { engine.world().Clear(); }

Canvas* UIFixture::MakeCanvas(const char* name, int sortingOrder) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->Refresh();
    return canvas;
}

RectTransform* UIFixture::MakeRect(const char* name, Transform* parent, Vector2 position, Vector2 size, Vector2 anchor) {
    auto* rt = RectTransform::Of(GameObject::Create(name, parent));
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

Vector2 UIFixture::ScreenOf(RectTransform* rect, Vector2 local) {
    // Anchors are applied up the parents before the transform is read, so the point takes in sizes
    // and positions set since the last frame.
    RectTransform::BeginLayoutPass();
    rect->ApplyAnchorsUp();
    return rect->transform()->TransformPoint(Vector3(local)).xy();
}

void UIFixture::Tap(Vector2 down, Vector2 up) {
    Input::InjectPress(down);
    engine.Frame();
    // A tap at one point takes two frames; a different release point adds a frame for the move
    // between them.
    if (!(down == up)) {
        Input::InjectMove(up);
        engine.Frame();
    }
    Input::InjectRelease(up);
    engine.Frame();
}

}  // namespace uitest
