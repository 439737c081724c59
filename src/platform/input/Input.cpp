/*
 * Turns queued raw events into a per-frame snapshot of pointer, touches and back key. Inject only
 * appends to the queue; BeginFrame clears the one-frame flags, ages the touches and drains the
 * queue through Apply, which hands finger events to ApplyFinger. The getters read the shared
 * g_input, so their answers change only in BeginFrame or Reset.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>

namespace {
struct State {
    bool held = false;
    bool down = false;
    bool up = false;
    bool back = false;
    Vector2 position;
    std::vector<Touch> touches;
    std::deque<InputEvent> queue;
};
State g_input;
// Kept outside State so that Reset, which replaces g_input whole, leaves the watcher in place.
std::function<void(const InputEvent&)> g_watcher;

bool IsPress(const InputEvent& e) { return e.kind == InputEvent::Kind::PointerDown; }
bool IsRelease(const InputEvent& e) { return e.kind == InputEvent::Kind::PointerUp; }
}  // namespace

bool Input::GetMouseButtonDown(int) { return g_input.down; }
bool Input::GetMouseButton(int) { return g_input.held; }
bool Input::GetMouseButtonUp(int) { return g_input.up; }
Vector2 Input::mousePosition() { return g_input.position; }
int Input::touchCount() { return static_cast<int>(g_input.touches.size()); }
bool Input::GetBackKeyDown() { return g_input.back; }
bool Input::HasPending() { return !g_input.queue.empty(); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return g_input.touches[static_cast<size_t>(index)];
}

void Input::Inject(const InputEvent& event) {
    if (g_watcher) g_watcher(event);
    g_input.queue.push_back(event);
}

void Input::WatchInjected(std::function<void(const InputEvent&)> watcher) { g_watcher = std::move(watcher); }

void Input::Reset() { g_input = State{}; }

void Input::BeginFrame() {
    // These flags last one frame; held is left alone because it lasts from press to release.
    g_input.down = g_input.up = g_input.back = false;
    // Touches that ended last frame go away; the others stand still until they move.
    auto& t = g_input.touches;
    t.erase(std::remove_if(t.begin(), t.end(), [](const Touch& x) {
                return x.phase == TouchPhase::Ended || x.phase == TouchPhase::Canceled;
            }), t.end());
    for (auto& touch : t) touch.phase = TouchPhase::Stationary;
    bool transitioned = false;
    while (!g_input.queue.empty()) {
        const InputEvent& e = g_input.queue.front();
        const bool edge = IsPress(e) || IsRelease(e);
        // With press, move, release queued, the first frame applies the press and the move and
        // stops here; the release stays at the front for the next frame.
        if (edge && transitioned) break;  // the next edge belongs to the next frame
        transitioned = transitioned || edge;
        Apply(e);
        // The event is popped only after Apply, since e refers to the queue's front element.
        g_input.queue.pop_front();
    }
}

void Input::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            g_input.position = e.position;
            // A second press while already held raises no new down; likewise a release without a
            // press raises no up.
            if (!g_input.held) g_input.down = true;
            g_input.held = true;
            break;
        case InputEvent::Kind::PointerMove:
            g_input.position = e.position;
            break;
        case InputEvent::Kind::PointerUp:
            g_input.position = e.position;
            if (g_input.held) g_input.up = true;
            g_input.held = false;
            break;
        case InputEvent::Kind::Back:
            g_input.back = true;
            break;
        default:
            ApplyFinger(e);
            break;
    }
}

void Input::ApplyFinger(const InputEvent& e) {
    auto& t = g_input.touches;
    auto it = std::find_if(t.begin(), t.end(), [&](const Touch& x) { return x.fingerId == e.fingerId; });
    if (e.kind == InputEvent::Kind::FingerDown) {
        // A repeated down for a finger already listed is ignored, so each id appears once.
        if (it == t.end()) t.push_back({e.fingerId, e.position, TouchPhase::Began});
        return;
    }
    // Moves and ups of a finger that is not listed are dropped.
    if (it == t.end()) return;
    it->position = e.position;
    if (e.kind == InputEvent::Kind::FingerUp) it->phase = TouchPhase::Ended;
    else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
}
