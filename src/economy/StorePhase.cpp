/*
 * Keeps the last store phase in static state and passes each new one on to the registered sink.
 */
#include "economy/StorePhase.h"

#include "economy/IStorePhaseSink.h"

void StorePhase::Record(Configurations::State state) {
    s_last = state;
    if (s_sink) s_sink->SetStorePhase(state);
}

void StorePhase::ClearSink(const IStorePhaseSink* sink) {
    // A sink that goes away late must not unregister its successor.
    if (s_sink == sink) s_sink = nullptr;
}

void StorePhase::Reset() {
    s_last = Configurations::NOTHING;
    s_sink = nullptr;
}
