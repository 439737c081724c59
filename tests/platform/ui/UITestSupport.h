#pragma once
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

/// An engine and a screen of the given size (restored afterwards), with helpers that build
/// canvases and rectangles in reference pixels.
class UIFixture : public ::testing::Test {
protected:
    explicit UIFixture(int width = 480, int height = 800);
    ~UIFixture() override;
    void TearDown() override;

    /// An overlay canvas at the root.
    Canvas* MakeCanvas(const char* name, int sortingOrder = 0);
    /// A child rect centred on its anchors, at an anchored position, of a size.
    RectTransform* MakeRect(const char* name, Transform* parent, Vector2 position, Vector2 size,
                            Vector2 anchor = {0.5f, 0.5f});
    /// The screen point where a rect's local point lands.
    static Vector2 ScreenOf(RectTransform* rect, Vector2 local = {});
    /// Presses and releases the pointer at the screen points, a frame for each.
    void Tap(Vector2 down, Vector2 up);
    void Tap(Vector2 at) { Tap(at, at); }

    Engine engine;

private:
    int m_oldWidth, m_oldHeight;
};

}  // namespace uitest
