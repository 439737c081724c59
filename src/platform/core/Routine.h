#pragma once
#include <coroutine>
#include <functional>
#include <utility>

#include "platform/core/RoutineHandle.h"

class Component;
struct RoutineState;

/// A cooperative routine: a C++20 coroutine that a component starts with StartRoutine.
/// Parameters are taken by value; a capturing lambda is never a coroutine.
///   Routine Blink(Ref<SpriteRenderer> s) { while (true) { co_await Wait(0.5f); ... } }
/// Awaiting a Routine directly runs it as a child of the awaiting routine (same owner);
/// awaiting a RoutineHandle waits for a routine started elsewhere.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(m_handle, {}); }
    bool valid() const { return static_cast<bool>(m_handle); }

    struct ChildAwaiter {
        Handle child;
        uint64_t childId = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle m_handle;
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
};

/// Suspends for the given seconds of scaled time (never less than one frame; a time scale of 0
/// holds it). Wait(0.5f) started in frame N resumes in frame N + 30.
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Suspends until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Suspends until the condition holds, checked once per frame; no wait when it already holds.
/// The condition is a named std::function: `std::function<bool()> done = [..] {..};
/// co_await WaitUntil(done);`.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(const std::function<bool()>& c) : condition(c) {}
    // Refused: g++ 12 destroys a temporary made inside a co_await expression twice (a lambda or
    // the std::function made from it), which frees what the lambda captured while it is in use.
    WaitUntil(std::function<bool()>&&) = delete;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Suspends until a routine started elsewhere has ended (at once when it already has).
struct WaitFor {
    RoutineHandle target;
    explicit WaitFor(RoutineHandle t) : target(t) {}
    bool await_ready() const { return !target.running(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
