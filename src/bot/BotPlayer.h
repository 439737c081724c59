#pragma once
#include <cstdint>
#include <memory>

#include "bot/BoosterHand.h"
#include "bot/BotSettings.h"
#include "bot/LanternTapper.h"
#include "bot/ShotPlanner.h"
#include "bot/TutorialHand.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Bubble;
class GameplayController;

/// A player made of code: watches the play as a player sees it (the board, the loaded and the
/// waiting bubble, the kits still to free, the full lanterns), waits for the loaded bubble and
/// the shot delay, plans each shot and plays it through injected touches: taps on the lanterns
/// it charges the shot with, on the boosters it uses (when let) or in the swap area, then a
/// press in the aiming area, a drag and a release.
class BotPlayer : public Behaviour<BotPlayer> {
public:
    Ref<GameplayController> controller;
    BotSettings settings;
    uint64_t seed = 1;

    /// Throws the play took.
    int shotsFired = 0;
    /// Throws that took another cell than the one foreseen for their exact aim.
    int mispredictions = 0;
    /// Lanterns whose elements the bot loaded into its shots.
    int lanternUses = 0;
    /// Boosters it used (only when `settings.useBoosters`).
    int boosterUses = 0;

    void Update() override;

    /// The world point on the aim line at that angle where a release throws (inside the aiming
    /// area, as far from the launcher as the area allows); false when no point of the line is.
    bool AimPoint(float angle, Vector3& point) const;
    /// The nearest and the farthest point of the aim line inside the aiming area.
    bool AimSpan(float angle, Vector3& nearest, Vector3& farthest) const;

private:
    enum class Phase { WATCH, LANTERNS, BOOSTER, SWAP_RELEASE, SWAP_WAIT, AIM_DRAG, AIM_RELEASE, THROWN };
    Phase m_phase = Phase::WATCH;
    std::shared_ptr<ShotPlanner> m_planner;
    ShotPlanner::Choice m_choice;
    Vector3 m_aim;
    int m_waited = 0;
    int m_ready = 0;       // frames the bot has looked at a ready launcher
    int m_sweep = 0;       // frames of the aim sweep done
    int m_held = 0;        // frames the final aim has been held
    int m_lost = 0;  // throws in a row that the play never took
    int m_failedCharges = 0;  // lantern taps in a row that never charged the bubble
    int m_swapsLeft = 0;      // taps on the swap area still to make before the aim
    LanternTapper m_tapper;
    BoosterHand m_boosters;
    TutorialHand m_tutorial;
    bool m_aimAfterBooster = false;  // the booster changed the shot planned: throw it next
    Ref<Bubble> m_thrown;
    ShotOutcome m_foreseen;
    // What the aim range was measured for: the aiming area and where it and the launcher stood.
    struct AimRangeKey {
        const void* area = nullptr;
        float slotX = 0, slotY = 0, areaX = 0, areaY = 0;
        bool operator==(const AimRangeKey&) const = default;
    };
    AimRangeKey m_rangeKey;
    bool m_rangeKnown = false;
    float m_rangeLo = 90, m_rangeHi = 90;

    GameplayController* Play() const;
    bool ReadyToShoot() const;
    ShotPlanner::Request Observe();
    int ReadyLanterns() const;
    void Charge();
    /// Taps a booster before the plan (false when none is due) or the plan's own.
    bool UseStandingBooster();
    bool UseChosenBooster();
    void SpendBooster();
    bool Probe(float angle, Vector3& nearest, Vector3& farthest, bool farthestOnly) const;
    void AimRange(float& lo, float& hi);
    void MeasureAimRange(float& lo, float& hi) const;
    void Decide();
    void PressSwap();
    void StartAim();
    /// One frame of dragging the aim towards the chosen angle; true once it is there.
    bool Drag();
    void Step();
    void Release();
    void CheckLanding();
};
