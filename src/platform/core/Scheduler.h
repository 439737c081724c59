#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

/// The bookkeeping of one running routine.
struct RoutineState {
    enum class WaitKind { Ready, Seconds, Frame, Until, Routine };
    uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    const char* name = "routine";
    WaitKind wait = WaitKind::Ready;
    double resumeTime = 0;
    long long resumeFrame = 0;
    std::function<bool()> until;
    uint64_t awaited = 0;        // routine this one waits for
    uint64_t parent = 0;         // routine this one ends with: the one awaiting it, or the one it was started bound to
    std::vector<uint64_t> waiters;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

/// Runs every routine: one pass per frame in start order, after the components' Update.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();

    /// Registers the routine and runs its first step before returning.
    RoutineHandle Start(Component* owner, Routine routine, const char* name);
    /// Start bound to the running routine (if any): it ends with it, destroyed and never resumed.
    RoutineHandle StartBound(Component* owner, Routine routine, const char* name);
    /// Registers and runs the first step of a routine that a parent awaits; returns its id,
    /// or 0 when it ended at once.
    uint64_t StartChild(RoutineState& parent, Routine::Handle child);
    /// Resumes every routine whose wait is over.
    void Tick();
    /// Ends the routine (destructors of its locals run); safe from inside itself.
    void Stop(uint64_t id);
    void StopAllOf(const Component* owner);
    void StopNamed(const Component* owner, const char* name);
    bool IsRunning(uint64_t id) const;
    bool HasNamed(const Component* owner, const char* name) const;
    size_t runningCount() const { return m_byId.size(); }
    /// Ends every routine.
    void Clear();

    RoutineState* Find(uint64_t id) const;

private:
    std::vector<std::unique_ptr<RoutineState>> m_order;
    std::unordered_map<uint64_t, RoutineState*> m_byId;
    std::vector<uint64_t> m_readyNow;
    uint64_t m_nextId = 1;
    Scheduler* m_previous = nullptr;
    RoutineState* m_current = nullptr;  // the routine whose step is on the stack, if any

    RoutineState& Register(Component* owner, Routine::Handle h, const char* name);
    RoutineHandle Launch(Component* owner, Routine routine, const char* name, uint64_t parent);
    void Resume(RoutineState& s);
    void Finish(RoutineState& s);
    bool Due(const RoutineState& s) const;
    void DrainReady();
    void Compact();
};
