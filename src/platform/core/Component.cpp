/*
 * Lets a component reach its object's transform and name, switches it on and off, and passes its
 * routines to the current Scheduler with itself as owner. Delayed calls are routines too, found
 * again by owner and name.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace {
// Takes fn by value so that the coroutine's frame keeps it alive through the wait.
Routine DelayedCall(std::function<void()> fn, float seconds) {
    co_await Wait(seconds);
    fn();
}
}  // namespace

Transform* Component::transform() const { return &m_gameObject->transform(); }

const std::string& Component::name() const { return m_gameObject->name; }

bool Component::isActiveAndEnabled() const {
    return m_enabled && !m_destroyed && m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // Before Awake, or on an inactive object, just the flag changes and neither hook is called.
    if (!m_awoken || !m_gameObject->activeInHierarchy()) return;
    if (enabled) OnEnable();
    else OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine, const char* debugName) {
    return Scheduler::Current().Start(this, std::move(routine), debugName);
}

RoutineHandle Component::StartBoundRoutine(Routine routine, const char* debugName) {
    return Scheduler::Current().StartBound(this, std::move(routine), debugName);
}

void Component::StopRoutine(RoutineHandle handle) {
    // A handle whose routine has ended, or belongs to another component, is ignored.
    if (RoutineState* s = Scheduler::Current().Find(handle.id); s && s->owner == this)
        Scheduler::Current().Stop(handle.id);
}

void Component::StopAllRoutines() {
    if (routineCount > 0) Scheduler::Current().StopAllOf(this);
}

RoutineHandle Component::Invoke(std::function<void()> fn, float seconds, const char* name) {
    return StartRoutine(DelayedCall(std::move(fn), seconds), name);
}

void Component::CancelInvoke(const char* name) { Scheduler::Current().StopNamed(this, name); }

bool Component::IsInvoking(const char* name) const { return Scheduler::Current().HasNamed(this, name); }
