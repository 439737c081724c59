#pragma once
#include "platform/core/Random.h"

class BoardHost;
class BubblePrefabManager;

/// While a shot is predicted the board's code runs aside from the play: its calls go to a
/// recording host, it builds from the drawing-free catalogue, its pops are not heard, and the
/// shared state it touches (the random sequence, the board's flags) is put back at the end, so
/// the play goes on as if nothing had been predicted.
class PredictionScope {
public:
    /// catalogue may be null (the live one is used then).
    PredictionScope(BoardHost& host, BubblePrefabManager* catalogue);
    ~PredictionScope();
    PredictionScope(const PredictionScope&) = delete;
    PredictionScope& operator=(const PredictionScope&) = delete;

private:
    BoardHost* m_host;
    BubblePrefabManager* m_catalogue;
    bool m_needUpdateMoving;
    float m_dropDelay;
    Random::State m_random;
    bool m_muted;
};
