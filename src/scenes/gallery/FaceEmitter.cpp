/*
 * Counts a wait down and, when it runs out, launches a face and steps round the spots.
 */
#include "scenes/gallery/FaceEmitter.h"

#include "platform/core/Time.h"
#include "powerups/SquirrelCounterController.h"

void FaceEmitter::Update() {
    m_wait -= Time::deltaTime();
    if (m_wait > 0 || spots.empty()) return;
    m_wait = interval;
    SquirrelCounterController::CreateSquirrelFace(spots[m_next]);
    // The modulo is never by zero, as an empty list has already returned.
    m_next = (m_next + 1) % spots.size();
}
