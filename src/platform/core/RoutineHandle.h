#pragma once
#include <cstdint>

/// A weak reference to a started routine: it can be stopped or awaited, and reads as finished
/// once the routine has ended for any reason.
struct RoutineHandle {
    uint64_t id = 0;

    /// True while the routine has not ended.
    bool running() const;
    explicit operator bool() const { return running(); }
};
