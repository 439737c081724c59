/*
 * Runs the star bar's fill toward a target that points move, one step per frame, starting stars on
 * the way. AddScore starts the fill routine only when none runs; a running one reads m_target
 * again each frame, so it picks up the new target by itself.
 */
#include "gameplay/StarBar.h"

#include "gameplay/GameManager.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/IPlayControl.h"
#include "gameplay/ScoreRules.h"
#include "platform/core/GameObject.h"

void StarBar::AddScore(int score, int threeStarScore, bool puzzleMode) {
    m_target = ScoreRules::NextStarBarTarget(m_target, score, threeStarScore, puzzleMode);
    if (!m_running) m_play.RunRoutine(StarBarProcess(), "StarBarProcess");
}

Routine StarBar::StarBarProcess() {
    m_running = true;
    while (m_fill < m_target) {
        const GameManager* gm = GameManager::currentInstance;
        const int star = gm ? ScoreRules::StarToLight(gm->CurrentScore, gm->StarTargets, m_lit) : -1;
        if (star >= 0) m_play.RunRoutine(ShowStarBar(star), "ShowStarBar");
        m_fill += ScoreRules::STAR_BAR_STEP;
        HudWidgets::SetFill(m_scene.Starbar.get(), m_fill);
        co_await NextFrame();
    }
    m_running = false;
}

Routine StarBar::ShowStarBar(int starInd) {
    // Marked before the wait, so the fill, which passes m_lit to StarToLight on its later frames,
    // already counts this star.
    m_lit[starInd] = true;
    const ObjectRef star = m_scene.StarDisplayGame[starInd];
    if (star) star->SetActive(true);
    co_await Wait(0.25f);
    if (GameObject* particle = m_scene.Particle.get(); particle && star) {
        GameObject* fx = GameObject::Instantiate(particle, star->transform().position());
        fx->SetActive(true);
        GameObject::Destroy(fx, 0.8f);
    }
}
