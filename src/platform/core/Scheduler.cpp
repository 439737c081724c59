/*
 * Runs coroutines cooperatively for components. Starting a routine registers its state and steps
 * it at once to its first suspension; the awaiters then write into that state what it waits for,
 * and Tick resumes the ones that are due, once per pass. A routine that ends or is stopped goes
 * through Finish, which frees the coroutine, stops its children and queues the routines waiting
 * for it. States are found by id, since a pointer to one can dangle after a resume.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {
Scheduler* g_current = nullptr;
// Lets a wait end in the intended frame when rounding leaves the clock just short of the due time.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Schedulers nest: the newest is current and its destructor brings back the previous one, so they
// must be destroyed in reverse order.
Scheduler::Scheduler() : m_previous(g_current) { g_current = this; }

Scheduler::~Scheduler() {
    // Done while this scheduler is still current, because destructors of routine locals may ask
    // whether a handle is running.
    Clear();
    g_current = m_previous;
}

Scheduler& Scheduler::Current() { return *g_current; }

bool RoutineHandle::running() const { return id != 0 && g_current && g_current->IsRunning(id); }

void Routine::promise_type::unhandled_exception() {
    Log::Error(std::string("routine '") + (state ? state->name : "?") + "' threw an exception");
    std::terminate();
}

RoutineState& Scheduler::Register(Component* owner, Routine::Handle h, const char* name) {
    auto state = std::make_unique<RoutineState>();
    state->id = m_nextId++;
    state->handle = h;
    state->owner = owner;
    // Only the pointer is kept, so the name's characters must outlive the routine.
    state->name = name;
    h.promise().state = state.get();
    if (owner) ++owner->routineCount;
    RoutineState& s = *state;
    m_byId[s.id] = &s;
    m_order.push_back(std::move(state));
    return s;
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine, const char* name) {
    return Launch(owner, std::move(routine), name, 0);
}

RoutineHandle Scheduler::StartBound(Component* owner, Routine routine, const char* name) {
    // Ties the new routine to the one being resumed now, whose end then stops it; outside any
    // routine the parent is 0 and it stands alone.
    return Launch(owner, std::move(routine), name, m_current ? m_current->id : 0);
}

RoutineHandle Scheduler::Launch(Component* owner, Routine routine, const char* name, uint64_t parent) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (owner && !owner->gameObject()->activeInHierarchy()) {
        Log::Warning(std::string("routine '") + name + "' not started: " + owner->name() + " is inactive");
        // The coroutine is still at its initial suspension, so none of its body has run.
        h.destroy();
        return {};
    }
    RoutineState& s = Register(owner, h, name);
    s.parent = parent;  // set before the first step, so a parent stopped during it takes this one along
    // Saved first: a routine that ends in its first step may have its state freed before Resume
    // returns.
    const uint64_t id = s.id;
    Resume(s);
    return {id};
}

uint64_t Scheduler::StartChild(RoutineState& parent, Routine::Handle child) {
    // The child takes its parent's owner and name, so StopAllOf and StopNamed find it too.
    RoutineState& s = Register(parent.owner, child, parent.name);
    s.parent = parent.id;
    const uint64_t id = s.id;
    Resume(s);
    return IsRunning(id) ? id : 0;
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parentHandle) {
    RoutineState* parent = parentHandle.promise().state;
    Scheduler& scheduler = Scheduler::Current();
    // The child runs inline until it really suspends; a child that ends at once lets the parent
    // go on without suspending, so long chains of instant awaits never deepen the stack.
    childId = scheduler.StartChild(*parent, child);
    // Suspending hands control back to Resume, which sees the stop flag and finishes the parent.
    if (parent->stopped) return true;
    if (childId == 0) return false;
    RoutineState* c = scheduler.Find(childId);
    c->waiters.push_back(parent->id);
    parent->wait = RoutineState::WaitKind::Routine;
    parent->awaited = childId;
    return true;
}

void WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = h.promise().state;
    // Found for certain: await_ready has just seen the target running.
    RoutineState* t = Scheduler::Current().Find(target.id);
    t->waiters.push_back(s->id);
    s->wait = RoutineState::WaitKind::Routine;
    s->awaited = target.id;
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = h.promise().state;
    s->wait = RoutineState::WaitKind::Seconds;
    s->resumeTime = Time::time() + static_cast<double>(seconds);
    // Even Wait(0) waits for the next frame: started in frame 120, it is due in 121 at the
    // earliest.
    s->resumeFrame = Time::frameCount() + 1;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = h.promise().state;
    s->wait = RoutineState::WaitKind::Frame;
    s->resumeFrame = Time::frameCount() + 1;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = h.promise().state;
    s->wait = RoutineState::WaitKind::Until;
    s->until = condition;
    s->resumeFrame = Time::frameCount() + 1;
}

RoutineState* Scheduler::Find(uint64_t id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

bool Scheduler::IsRunning(uint64_t id) const { return m_byId.count(id) != 0; }

void Scheduler::Resume(RoutineState& s) {
    // Set before resuming, because the awaiter the coroutine reaches next overwrites it with the
    // real wait.
    s.wait = RoutineState::WaitKind::Ready;
    s.running = true;
    // Resumes nest when a routine starts another, so the outer one is put back afterwards for
    // StartBound.
    RoutineState* const outer = std::exchange(m_current, &s);
    s.handle.resume();
    m_current = outer;
    s.running = false;
    if (s.stopped || s.handle.done()) Finish(s);
}

void Scheduler::Finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    // Removed before the coroutine is destroyed, so code run by its locals' destructors sees it as
    // ended and a Stop on it does nothing.
    m_byId.erase(s.id);
    if (s.owner) --s.owner->routineCount;
    // Collected first, since stopping a child changes m_byId during the walk.
    std::vector<uint64_t> children;
    for (auto& [id, other] : m_byId)
        if (other->parent == s.id) children.push_back(id);
    s.handle.destroy();  // locals' destructors run here
    for (uint64_t child : children) Stop(child);
    // Waiters are only queued here; DrainReady resumes them. One that has ended or moved on to
    // another wait is passed over.
    for (uint64_t w : s.waiters) {
        RoutineState* waiter = Find(w);
        if (waiter && waiter->wait == RoutineState::WaitKind::Routine && waiter->awaited == s.id)
            m_readyNow.push_back(w);
    }
    // A routine that ended inside its own start is still the newest entry: drop it at once so
    // that loops of instant awaits use no memory.
    if (!m_order.empty() && m_order.back().get() == &s && !s.running) m_order.pop_back();
}

void Scheduler::Stop(uint64_t id) {
    RoutineState* s = Find(id);
    if (!s) return;
    if (s->running) {
        s->stopped = true;  // it is on the stack; it ends when it next suspends
        return;
    }
    Finish(*s);
}

void Scheduler::StopAllOf(const Component* owner) {
    // Ids are gathered before stopping because Finish can shrink m_order. An id that ended along
    // with its parent is no longer found, and Stop ignores it.
    std::vector<uint64_t> ids;
    for (const auto& s : m_order)
        if (s->owner == owner && !s->finished) ids.push_back(s->id);
    for (uint64_t id : ids) Stop(id);
}

void Scheduler::StopNamed(const Component* owner, const char* name) {
    std::vector<uint64_t> ids;
    for (const auto& s : m_order)
        if (s->owner == owner && !s->finished && std::strcmp(s->name, name) == 0) ids.push_back(s->id);
    for (uint64_t id : ids) Stop(id);
}

bool Scheduler::HasNamed(const Component* owner, const char* name) const {
    return std::any_of(m_order.begin(), m_order.end(), [&](const auto& s) {
        return s->owner == owner && !s->finished && std::strcmp(s->name, name) == 0;
    });
}

bool Scheduler::Due(const RoutineState& s) const {
    switch (s.wait) {
        case RoutineState::WaitKind::Ready: return true;
        case RoutineState::WaitKind::Frame: return Time::frameCount() >= s.resumeFrame;
        case RoutineState::WaitKind::Seconds:
            return Time::frameCount() >= s.resumeFrame && Time::time() + kTimeEpsilon >= s.resumeTime;
        case RoutineState::WaitKind::Until: return Time::frameCount() >= s.resumeFrame && s.until();
        // Never due by polling; Finish wakes it through m_readyNow.
        case RoutineState::WaitKind::Routine: return false;
    }
    return false;
}

void Scheduler::DrainReady() {
    // First in, first out. A resumed waiter that ends queues its own waiters, which this loop
    // reaches too, so a chain of finished awaits unwinds in one frame.
    while (!m_readyNow.empty()) {
        const uint64_t id = m_readyNow.front();
        m_readyNow.erase(m_readyNow.begin());
        if (RoutineState* s = Find(id); s && !s->running) Resume(*s);
    }
}

void Scheduler::Tick() {
    // Taken once, so the pass does not chase routines appended during it; the second bound is
    // needed because Finish can pop entries off the end.
    const size_t count = m_order.size();
    for (size_t i = 0; i < count && i < m_order.size(); ++i) {
        RoutineState& s = *m_order[i];
        if (s.finished || s.running || !Due(s)) continue;
        Resume(s);
        // Waiters go on right after the routine they awaited, before the next one in order.
        DrainReady();
    }
    // Also resumes waiters queued by a Stop between passes when no routine was due.
    DrainReady();
    // Finished entries are swept only after the loop, so its indexes stay valid.
    Compact();
}

void Scheduler::Compact() {
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                                 [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running; }),
                  m_order.end());
}

void Scheduler::Clear() {
    while (!m_byId.empty()) Stop(m_byId.begin()->first);
    m_order.clear();
    // Finishing queued waiters that have ended themselves by now; their ids are dropped.
    m_readyNow.clear();
}
