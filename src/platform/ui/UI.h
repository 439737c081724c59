#pragma once
#include "platform/core/Vector2.h"

class Canvas;
class PointerHandler;
class UIGraphic;

/// What lies under a screen point on the canvases.
struct UIRaycastHit {
    /// The topmost raycast target under the point, or null.
    UIGraphic* graphic = nullptr;
    /// The blocking canvas that caught the point when no graphic above it did, or null.
    Canvas* blocker = nullptr;

    /// True when the point is taken by the UI (a graphic or a blocking canvas).
    bool overUI() const { return graphic != nullptr || blocker != nullptr; }
};

/// Pointer tests against the canvases, for the event system and for game code that must ignore
/// presses meant for the UI.
class UI {
public:
    /// The topmost raycast target under the screen point, in draw order (canvas order, then the
    /// order inside the canvas); canvases with touches off are skipped, blocking canvases stop
    /// the search below them.
    static UIRaycastHit Raycast(Vector2 screen);
    /// True when the primary pointer is over a raycast target or a blocking canvas now.
    static bool IsPointerOverUI();
    /// True when that screen point is over a raycast target or a blocking canvas.
    static bool IsPointerOverUI(Vector2 screen);
    /// True while the current (or just released) press began over the UI, so gameplay can ignore
    /// a drag that started on a button.
    static bool PressStartedOverUI();
    /// The handler that gets the pointer for a graphic: the nearest enabled PointerHandler on its
    /// object or above it inside its canvas; null when none.
    static PointerHandler* HandlerFor(UIGraphic* graphic);
};
