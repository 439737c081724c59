#pragma once
#include "economy/Configurations.h"

class IStorePhaseSink;

/// Where the store records its phase outside the game scene (H). The home controller
/// registers itself as the sink while it lives; without one (the map) the phase is only kept
/// here, so no pointer to a controller of an earlier scene survives.
class StorePhase {
public:
    /// Keeps the phase and hands it to the sink, if any.
    static void Record(Configurations::State state);
    /// The phase last recorded.
    static Configurations::State Last() { return s_last; }
    static void SetSink(IStorePhaseSink* sink) { s_sink = sink; }
    /// Drops the sink if it is still that one (its OnDestroy).
    static void ClearSink(const IStorePhaseSink* sink);
    /// Forgets the phase and the sink (a new scene, tests).
    static void Reset();

private:
    static inline Configurations::State s_last = Configurations::NOTHING;
    static inline IStorePhaseSink* s_sink = nullptr;
};
