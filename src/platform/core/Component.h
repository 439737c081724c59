#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/RoutineHandle.h"

class GameObject;
class Transform;
class Routine;

/// The base of every behaviour attached to a scene object. The engine calls, in this order:
/// Awake (first time the object is active), OnEnable, Start (once, before the first Update),
/// Update (each frame while active and enabled), OnDisable, OnDestroy.
class Component {
public:
    Component() = default;
    /// Copies the settings of a component, not its runtime state (used by Instantiate).
    Component(const Component& other) : m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// A deep copy for Instantiate: same settings, fresh runtime state.
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// False when neither Start nor Update does anything: the frame loop never visits it.
    virtual bool TakesFrames() const { return true; }

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& name() const;
    bool enabled() const { return m_enabled; }
    /// Enables or disables Update (and calls OnEnable/OnDisable when the object is active).
    void SetEnabled(bool enabled);
    /// True when the object is active in the hierarchy and this component is enabled.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this component; its first step runs before this call returns.
    /// The routine ends with the object's deactivation or destruction, or StopRoutine.
    RoutineHandle StartRoutine(Routine routine, const char* debugName = "routine");
    /// StartRoutine bound to the running routine: ends with it for any reason (destroyed, never resumed).
    RoutineHandle StartBoundRoutine(Routine routine, const char* debugName = "routine");
    /// Ends one routine of this component (no-op when it already ended).
    void StopRoutine(RoutineHandle handle);
    /// Ends every routine of this component, including delayed calls.
    void StopAllRoutines();
    /// Calls fn after the given seconds of scaled time, as a routine named `name`.
    RoutineHandle Invoke(std::function<void()> fn, float seconds, const char* name = "invoke");
    /// Cancels the pending delayed calls of that name.
    void CancelInvoke(const char* name);
    /// True while a delayed call of that name is pending.
    bool IsInvoking(const char* name) const;

    int routineCount = 0;  // maintained by the scheduler; lets deactivation skip idle components

private:
    friend class GameObject;
    friend class World;
    GameObject* m_gameObject = nullptr;
    int m_index = -1;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_destroyed = false;

public:
    int componentIndex() const { return m_index; }
    bool started() const { return m_started; }
    void MarkStarted() { m_started = true; }
};

/// Gives a component class its Clone; write `class Bubble : public Behaviour<Bubble>`.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    // Most parts of a scene (sprites, colliders, texts) only answer calls; a board holds
    // thousands of them, so the frame loop skips the ones whose Start and Update are the base's.
    bool TakesFrames() const override {
        using Hook = void (Component::*)();
        return !std::is_same_v<decltype(&T::Start), Hook> || !std::is_same_v<decltype(&T::Update), Hook>;
    }
};
