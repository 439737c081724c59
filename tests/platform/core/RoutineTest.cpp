/*
 * Checks the coroutine scheduler: when a routine's steps run, how waits turn into frames, and what
 * ends a routine early. The coroutines record their progress through raw pointers to locals of the
 * test, so those locals must outlive the routines that write to them. A Guard inside a coroutine
 * reports when its locals are destroyed, which tells a routine that was really torn down from one
 * that merely stopped being resumed. Waits count scaled time at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace {

// The number of entries in frames tells how far a routine got: for MarkAfter, one means started
// and two means its wait ran out.
struct Probe {
    std::vector<long long> frames;
    bool destroyed = false;
};

// Lives as a local in a coroutine, so its destructor runs both when the routine returns and when
// it is destroyed while suspended.
struct Guard {
    Probe* probe;
    ~Guard() { probe->destroyed = true; }
};

class Host : public Behaviour<Host> {};

// Made before the first mark, the guard is in place by the time a caller can see that the routine
// has started.
Routine MarkAfter(Probe* p, float seconds) {
    Guard guard{p};
    p->frames.push_back(Time::frameCount());
    co_await Wait(seconds);
    p->frames.push_back(Time::frameCount());
}

Routine Instant() { co_return; }

// Each await finishes without waiting for a frame, so the whole loop runs within one resumption.
// With a large n this shows whether nested resumes pile up on the stack.
Routine ManyInstantAwaits(int* count, int n) {
    for (int i = 0; i < n; ++i) {
        co_await Instant();
        ++*count;
    }
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame();
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent after child");
}

// Reads the flag through a pointer, so a change made by the test between frames is seen at the
// next check.
Routine UntilFlag(const bool* flag, Probe* p) {
    const std::function<bool()> raised = [flag] { return *flag; };
    co_await WaitUntil(raised);
    p->frames.push_back(Time::frameCount());
}

// Starts a bound and an unbound routine on another component, then waits for a long time.
Routine StartsHelpers(Host* other, Probe* bound, Probe* unbound, RoutineHandle* boundHandle) {
    *boundHandle = other->StartBoundRoutine(MarkAfter(bound, 1.0f), "bound");
    other->StartRoutine(MarkAfter(unbound, 1.0f), "unbound");
    // Far longer than the helpers' one second and than the frames the test steps, so this routine
    // cannot end by returning and the test alone decides when it stops.
    co_await Wait(10.0f);
}

// Returns after one frame, while the helper it started still has most of its 60 frames to wait.
Routine EndsAfterStartingBound(Host* other, Probe* bound) {
    other->StartBoundRoutine(MarkAfter(bound, 1.0f), "bound");
    co_await NextFrame();
}

Routine ManyInstantBoundStarts(Host* other, int* count, int n) {
    for (int i = 0; i < n; ++i) {
        other->StartBoundRoutine(Instant());
        ++*count;
    }
    // Keeps this routine alive after the loop, so the test can count it as the one still running.
    co_await NextFrame();
}

class RoutineTest : public ::testing::Test {
protected:
    // The engine is a fixture member and so exists before this runs, which creating the host
    // object relies on.
    void SetUp() override {
        Log::SetEcho(false);
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Engine engine;
    Host* host = nullptr;
};

// The first step runs inside StartRoutine, at frame 3. Half a second is 0.5 * 60 = 30 frames, so
// the second mark falls on frame 33: 29 more frames are not enough and the thirtieth is.
TEST_F(RoutineTest, FirstStepRunsAtOnceAndHalfSecondIsThirtyFrames) {
    Probe p;
    engine.RunFrames(3);
    host->StartRoutine(MarkAfter(&p, 0.5f), "mark");
    ASSERT_EQ(p.frames.size(), 1u);
    EXPECT_EQ(p.frames[0], 3);
    engine.RunFrames(29);
    EXPECT_EQ(p.frames.size(), 1u);
    engine.Frame();
    ASSERT_EQ(p.frames.size(), 2u);
    EXPECT_EQ(p.frames[1], 33);
    EXPECT_TRUE(p.destroyed);
}

/// The ways a routine's object can end it: deactivated, destroyed, or its routines stopped.
struct OwnerEnd {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*end)(GameObject*);
};
const OwnerEnd kOwnerEnds[] = {
    {"deactivate", [](GameObject* o) { o->SetActive(false); }},
    {"destroy", [](GameObject* o) { GameObject::Destroy(o); }},
    {"stop all", [](GameObject* o) { o->GetComponent<Host>()->StopAllRoutines(); }},
};

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
    for (const OwnerEnd& c : kOwnerEnds) {
        SCOPED_TRACE(c.what);
        GameObject* obj = GameObject::Create("owner");
        ObjectRef alive = obj;
        Host* h = obj->AddComponent<Host>();
        Probe p;
        RoutineHandle handle = h->StartRoutine(MarkAfter(&p, 1.0f));
        EXPECT_TRUE(handle.running());
        engine.RunFrames(10);
        c.end(obj);
        // Destroy acts at the end of a frame, so this step lets that case catch up with the other
        // two before the checks.
        engine.Frame();
        EXPECT_TRUE(p.destroyed);
        EXPECT_FALSE(handle.running());
        // Already empty in the destroy case. In the other two the object still exists and is
        // removed here.
        if (alive) GameObject::Destroy(alive.get());
        // The routine was 11 frames into its 60-frame wait, so 80 more would have resumed it had
        // it still been scheduled.
        engine.RunFrames(80);
        EXPECT_EQ(p.frames.size(), 1u) << "never resumed";
    }
}

// The starting routine sits on its own object while both helpers run on the fixture's host, which
// stays alive. What ends the bound helper is therefore the end of its starter, not of its owner.
TEST_F(RoutineTest, BoundRoutinesEndWithTheRoutineThatStartedThem) {
    for (const OwnerEnd& c : kOwnerEnds) {
        SCOPED_TRACE(c.what);
        GameObject* obj = GameObject::Create("parent owner");
        ObjectRef alive = obj;
        Host* parentHost = obj->AddComponent<Host>();
        Probe bound, unbound;
        RoutineHandle boundHandle;
        RoutineHandle parent = parentHost->StartRoutine(StartsHelpers(host, &bound, &unbound, &boundHandle));
        ASSERT_TRUE(boundHandle.running());
        engine.RunFrames(10);
        c.end(obj);
        engine.Frame();
        EXPECT_FALSE(parent.running());
        EXPECT_TRUE(bound.destroyed) << "its destructors ran with the parent's end";
        EXPECT_FALSE(boundHandle.running());
        EXPECT_FALSE(unbound.destroyed) << "an unbound routine of the same owner goes on";
        // Also lets the unbound helper finish, since 10 + 1 + 80 frames exceed its 60. It must,
        // because it writes to a probe that goes out of scope with this pass of the loop.
        engine.RunFrames(80);
        EXPECT_EQ(bound.frames.size(), 1u) << "never resumed";
        EXPECT_EQ(unbound.frames.size(), 2u);
        if (alive) GameObject::Destroy(alive.get());
        // Carries out the pending destruction, so the next case starts without this one's object.
        engine.Frame();
    }
}

TEST_F(RoutineTest, BoundRoutineEndsWhenItsParentReturns) {
    Probe bound;
    host->StartRoutine(EndsAfterStartingBound(host, &bound));
    engine.Frame();
    EXPECT_TRUE(bound.destroyed);
    engine.RunFrames(80);
    EXPECT_EQ(bound.frames.size(), 1u);
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

// With no routine running there is nothing to bind to, so the start lasts its full 30 frames and
// reaches its second mark.
TEST_F(RoutineTest, BoundStartOutsideARoutineIsAPlainStart) {
    Probe p;
    RoutineHandle handle = host->StartBoundRoutine(MarkAfter(&p, 0.5f));
    engine.RunFrames(40);
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(p.frames.size(), 2u);
}

TEST_F(RoutineTest, AMillionInstantBoundStartsDoNotGrowTheStack) {
    int count = 0;
    host->StartRoutine(ManyInstantBoundStarts(host, &count, 1000000));
    EXPECT_EQ(count, 1000000);
    // The one left is the starting routine itself, waiting for the next frame; the million helpers
    // have been released.
    EXPECT_EQ(engine.scheduler().runningCount(), 1u);
}

TEST_F(RoutineTest, AMillionInstantAwaitsDoNotGrowTheStack) {
    int count = 0;
    host->StartRoutine(ManyInstantAwaits(&count, 1000000));
    EXPECT_EQ(count, 1000000);
    // The awaiting routine had nothing left to wait for, so it too was over when StartRoutine
    // returned.
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

// The parent goes on in the same frame in which its child ends, with no extra frame between them.
TEST_F(RoutineTest, ParentResumesInTheFrameItsChildEnds) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

// The flag is raised after frame 5 and noticed in frame 6. In the second half a time scale of 0
// freezes a wait: 100 frames add nothing to it, and once the scale is 1 again the full 0.1 * 60 =
// 6 frames are still needed.
TEST_F(RoutineTest, WaitUntilAndTimeScale) {
    bool flag = false;
    Probe p;
    host->StartRoutine(UntilFlag(&flag, &p));
    engine.RunFrames(5);
    flag = true;
    engine.Frame();
    ASSERT_EQ(p.frames.size(), 1u);
    EXPECT_EQ(p.frames[0], 6);

    Probe paused;
    Time::SetTimeScale(0);
    host->StartRoutine(MarkAfter(&paused, 0.1f));
    engine.RunFrames(100);
    EXPECT_EQ(paused.frames.size(), 1u);
    Time::SetTimeScale(1);
    engine.RunFrames(6);
    EXPECT_EQ(paused.frames.size(), 2u);
}

// 0.3 seconds is 18 frames. Calls are cancelled by name: had "Other" run as well, the total would
// be 11 and not 1.
TEST_F(RoutineTest, InvokeAndCancelInvoke) {
    int calls = 0;
    host->Invoke([&calls] { ++calls; }, 0.3f, "Tap");
    host->Invoke([&calls] { calls += 10; }, 0.3f, "Other");
    EXPECT_TRUE(host->IsInvoking("Tap"));
    host->CancelInvoke("Other");
    engine.RunFrames(18);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("Tap"));
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextSuspension) {
    Probe p;
    // A static function takes what it needs as parameters, which the coroutine keeps for itself; a
    // capturing lambda would have to outlive the routine.
    struct Self {
        static Routine Run(Host* h, Probe* probe) {
            Guard g{probe};
            h->StopAllRoutines();
            probe->frames.push_back(1);  // still runs: the routine is on the stack
            co_await NextFrame();
            probe->frames.push_back(2);
        }
    };
    host->StartRoutine(Self::Run(host, &p));
    // Checked before a frame has run: the routine was torn down when it reached its first
    // co_await, still inside StartRoutine.
    EXPECT_TRUE(p.destroyed);
    engine.RunFrames(3);
    EXPECT_EQ(p.frames, (std::vector<long long>{1}));
}

}  // namespace

namespace {

// Both the parameter and the lambda's capture share ownership of the value. The test passes 7, so
// the condition stays false and the routine remains suspended.
Routine HoldUntilNever(std::shared_ptr<int> held) {
    const std::function<bool()> never = [held] { return *held < 0; };
    co_await WaitUntil(never);
}

// A routine waiting on a condition that holds a shared value, ended by its object's
// destruction, lets go of each copy it made once: the value outside is left whole. (A
// condition made inside the co_await expression was destroyed twice by g++ 12, so WaitUntil
// takes only a named one; a lambda written in place no longer compiles.)
TEST_F(RoutineTest, ARoutineEndedWithItsObjectReleasesWhatItsConditionHolds) {
    auto value = std::make_shared<int>(7);
    GameObject* obj = GameObject::Create("Holder");
    obj->AddComponent<Host>()->StartRoutine(HoldUntilNever(value), "HoldUntilNever");
    engine.RunFrames(2);
    EXPECT_GT(value.use_count(), 1);
    GameObject::Destroy(obj);
    engine.RunFrames(2);
    // One owner is left, the test's own pointer. A higher count would mean a copy that leaked, a
    // lower one a copy released twice.
    EXPECT_EQ(value.use_count(), 1);
    EXPECT_EQ(*value, 7);
}

}  // namespace
