/*
 * Saves global state in the constructor and writes it back in the destructor, so a whole
 * prediction must run within one object's lifetime, and nested scopes must end in reverse order.
 */
#include "bot/PredictionScope.h"

#include "board/BoardHost.h"
#include "board/BubbleBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "platform/audio/Audio.h"

PredictionScope::PredictionScope(BoardHost& host, BubblePrefabManager* catalogue)
    : m_host(BoardHost::Current()), m_catalogue(BubblePrefabManager::_instance),
      m_needUpdateMoving(BubbleBoard::needUpdateMoving), m_dropDelay(BoardHost::DROP_DELAY_TIME),
      m_random(Random::SaveState()), m_muted(Audio::effectsMuted()) {
    BoardHost::SetCurrent(&host);
    if (catalogue) BubblePrefabManager::_instance = catalogue;
    Audio::SetEffectsMuted(true);
}

PredictionScope::~PredictionScope() {
    Random::RestoreState(m_random);
    Audio::SetEffectsMuted(m_muted);
    BoardHost::SetCurrent(m_host);
    BubblePrefabManager::_instance = m_catalogue;
    // The constructor only saves this and the drop delay, without overriding them; board code run
    // in between may.
    BubbleBoard::needUpdateMoving = m_needUpdateMoving;
    BoardHost::DROP_DELAY_TIME = m_dropDelay;
}
