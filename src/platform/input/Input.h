#pragma once
#include <functional>
#include <vector>

#include "platform/core/Vector2.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

/// Raw pointer and key events as the platform (or a test, or the bot) delivers them.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, FingerDown, FingerMove, FingerUp };
    Kind kind;
    Vector2 position;  // screen pixels, origin bottom-left
    int fingerId = 0;
};

/// The state of the primary pointer, the touches and the back key for the current frame.
/// Events queued between frames are applied at the frame's start, at most one press-to-release
/// transition per frame so that a quick tap is still seen as pressed in one frame and released in
/// the next.
class Input {
public:
    /// True in the frame the primary pointer went down.
    static bool GetMouseButtonDown(int button = 0);
    /// True while the primary pointer is held (from its down frame, not in its release frame).
    static bool GetMouseButton(int button = 0);
    /// True in the frame the primary pointer was released.
    static bool GetMouseButtonUp(int button = 0);
    /// Primary pointer position in screen pixels, origin bottom-left.
    static Vector2 mousePosition();
    static int touchCount();
    /// The touch at the index this frame; a default touch when out of range.
    static Touch GetTouch(int index);
    /// True in the frame the back key (Escape on desktop) was pressed.
    static bool GetBackKeyDown();

    /// Queues an event for the next frame (the platform, tests and the bot all come this way).
    static void Inject(const InputEvent& event);
    static void InjectPress(Vector2 screen) { Inject({InputEvent::Kind::PointerDown, screen}); }
    static void InjectMove(Vector2 screen) { Inject({InputEvent::Kind::PointerMove, screen}); }
    static void InjectRelease(Vector2 screen) { Inject({InputEvent::Kind::PointerUp, screen}); }
    static void InjectBack() { Inject({InputEvent::Kind::Back, {}}); }
    /// True while injected events wait to be applied.
    static bool HasPending();
    /// Calls the watcher with every event as it is queued (null stops it); Reset keeps it, so a
    /// recording can span a new engine. A play recorded this way can be injected again later.
    static void WatchInjected(std::function<void(const InputEvent&)> watcher);

    /// Applies queued events for the new frame (called by the engine).
    static void BeginFrame();
    /// Forgets every state and queued event.
    static void Reset();

private:
    static void Apply(const InputEvent& e);
    static void ApplyFinger(const InputEvent& e);
};
