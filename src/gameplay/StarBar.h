#pragma once
#include "platform/core/Routine.h"

class IPlayControl;
struct GameplaySceneRefs;

/// The star bar of a play: the fill that runs after the score and the three stars it lights on
/// the way. Points feed it; it alone writes its fill, its target and its lit stars.
class StarBar {
public:
    StarBar(IPlayControl& play, const GameplaySceneRefs& scene) : m_play(play), m_scene(scene) {}
    StarBar(const StarBar&) = delete;
    StarBar& operator=(const StarBar&) = delete;

    /// The score went up: moves the bar's target and runs the fill unless it runs already.
    void AddScore(int score, int threeStarScore, bool puzzleMode);
    /// Fills the bar step by step up to its target, lighting each star the score reached.
    Routine StarBarProcess();
    Routine ShowStarBar(int starInd);

    /// The fill the bar runs toward (`scale`).
    const float& Target() const { return m_target; }
    /// The fill shown (`starBarFill`).
    const float& Fill() const { return m_fill; }
    /// The stars lit so far (`starLit`).
    const bool (&Lit() const)[3] { return m_lit; }
    /// True while the fill runs (`isRunningStarBar`).
    const bool& IsRunning() const { return m_running; }

private:
    IPlayControl& m_play;
    const GameplaySceneRefs& m_scene;
    float m_target = 0;
    float m_fill = 0;
    bool m_lit[3] = {false, false, false};
    bool m_running = false;
};
