#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameplayController;
class TextMesh;

/// The run of consecutive scoring shots, shown beside the score while it lasts: every popped
/// bubble earns more the longer the run (up to the eighth shot), so the player sees what a
/// miss would cost. Hidden below a run of two; it swells when the run grows.
class StreakBadge : public Behaviour<StreakBadge> {
public:
    static constexpr int kShownFrom = 2;
    static constexpr float kSwellTime = 0.25f;

    /// The badge's text for a run, "x3"; empty below kShownFrom.
    static std::string Text(int run);

    Ref<GameplayController> play;
    Ref<TextMesh> count;
    ObjectRef shown;  // switched off while there is no run to show

    void Update() override;

private:
    int m_run = 0;
    float m_swell = 0;
};
