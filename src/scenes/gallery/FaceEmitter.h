#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// Sends a squirrel face from the next of its spots every `interval` seconds, the first at once,
/// so the gallery always shows faces on their way and one popping.
class FaceEmitter : public Behaviour<FaceEmitter> {
public:
    std::vector<Vector3> spots;
    float interval = 0.45f;

    void Update() override;

private:
    float m_wait = 0;
    size_t m_next = 0;
};
