#include "bot/BotPlayer.h"

#include <cmath>

#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "bot/LanternCharge.h"
#include "bot/ScreenTap.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBottle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// The aim line is probed this far out from the launcher, and this finely.
constexpr float kProbeReach = 12;
constexpr float kProbeStep = 0.1f;
// A throw not seen by the play within this many frames was lost; look again.
constexpr int kThrowPatience = 45;
constexpr int kLostThrows = 3;

BubbleBoard* PuzzleBoard(const GameplayController& c) { return dynamic_cast<BubbleBoard*>(c.board()); }
}  // namespace

GameplayController* BotPlayer::Play() const { return controller.get(); }

bool BotPlayer::ReadyToShoot() const {
    const GameplayController* c = Play();
    if (!c || !c->gameStarted || c->gameEnded || c->IsPaused()) return false;
    const BubbleBoard* board = PuzzleBoard(*c);
    const Bubble* loaded = c->supply.Loaded().get();
    return board && loaded && !loaded->isMoving && !c->isShooting && !c->input.Throwing() && !c->supply.Swapping() &&
           c->input.ShootDelay() <= 0 && c->_flyingBubbles.empty() && !const_cast<BubbleBoard*>(board)->IsMoving() &&
           c->touchableArea && c->touchableArea->enabled();
}

bool BotPlayer::AimPoint(float angle, Vector3& point) const {
    Vector3 unused;
    return Probe(angle, unused, point, true);
}

bool BotPlayer::AimSpan(float angle, Vector3& nearest, Vector3& farthest) const {
    return Probe(angle, nearest, farthest, false);
}

bool BotPlayer::Probe(float angle, Vector3& nearest, Vector3& farthest, bool farthestOnly) const {
    const GameplayController* c = Play();
    if (!c || !c->touchableArea) return false;
    const Vector3 from = c->LoadedSlotPosition();
    const float rad = angle * Mathf::Deg2Rad;
    bool found = false;
    const Collider2D* area = c->touchableArea.get();
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().SyncTransforms();
    for (float d = kProbeReach; d > kProbeStep; d -= kProbeStep) {
        const Vector3 p{from.x + d * std::cos(rad), from.y + d * std::sin(rad), from.z};
        // The area's own shape first (cheap); the scene query then makes sure nothing covers
        // the point, so a press there really reaches the aiming area.
        if (!area->OverlapPoint(p.xy()) || Physics2D::OverlapPoint(p.xy()) != area) continue;
        if (!found) farthest = p;
        nearest = p;
        found = true;
        if (farthestOnly) break;
    }
    return found;
}

void BotPlayer::AimRange(float& lo, float& hi) {
    // Each probe is a physics query, and the range only moves with the launcher or the aiming
    // area: measured again only when one of them moved.
    const GameplayController& c = *Play();
    const Vector3 slot = c.LoadedSlotPosition();
    const Vector3 area = c.touchableArea ? c.touchableArea->transform()->position() : Vector3();
    const AimRangeKey key{c.touchableArea.get(), slot.x, slot.y, area.x, area.y};
    if (!m_rangeKnown || !(key == m_rangeKey)) {
        m_rangeKey = key;
        m_rangeKnown = true;
        MeasureAimRange(m_rangeLo, m_rangeHi);
    }
    lo = m_rangeLo;
    hi = m_rangeHi;
}

void BotPlayer::MeasureAimRange(float& lo, float& hi) const {
    lo = 90;
    hi = 90;
    Vector3 unused;
    for (float a = 90; a > 0 && AimPoint(a, unused); a -= 0.5f) lo = a;
    for (float a = 90; a < 180 && AimPoint(a, unused); a += 0.5f) hi = a;
}

ShotPlanner::Request BotPlayer::Observe() {
    const GameplayController& c = *Play();
    ShotPlanner::Request r;
    r.board = BoardSnapshot::Capture(*PuzzleBoard(c));
    const Bubble* loaded = c.supply.Loaded().get();
    r.loadedId = loaded->ID;
    r.loadedEffect = loaded->effectID;
    if (const Bubble* waiting = c.supply.Waiting().get()) {
        r.waitingId = waiting->ID;
        r.waitingEffect = waiting->effectID;
    }
    r.from = loaded->transform()->position();
    r.speedDiv = c._FlyingSpeedDiv;
    r.kitsLeft = c.TargetKits() - c.RescuedKits();
    r.lanterns = ReadyLanterns();
    AimRange(r.minAngle, r.maxAngle);
    if (settings.useBoosters) m_boosters.Offer(c, settings, r);
    return r;
}

int BotPlayer::ReadyLanterns() const {
    IBottle* bottles = Play()->bottles.get();
    // Lanterns whose taps keep failing are left alone, or the bot would try them forever.
    if (!bottles || m_failedCharges >= kLostThrows) return 0;
    // Only a lantern the bot's finger can reach is one it may plan with.
    int ready = LanternCharge::Ready(*bottles);
    for (int type = 1; type <= LanternCharge::kTypes; ++type)
        if (!bottles->Button(type)) ready &= ~LanternCharge::Bit(type);
    return ready;
}

void BotPlayer::Charge() {
    const int before = m_tapper.uses();
    switch (m_tapper.Step(Play()->supply.Loaded().get(), ReadyToShoot())) {
    case LanternTapper::State::CHARGED:
        lanternUses += m_tapper.uses() - before;
        m_failedCharges = 0;
        StartAim();
        break;
    case LanternTapper::State::FAILED:
        ++m_failedCharges;
        m_phase = Phase::WATCH;
        break;
    default: break;
    }
}

bool BotPlayer::UseStandingBooster() {
    if (!settings.useBoosters || !m_boosters.StartStanding(*Play(), BoardSnapshot::Capture(*PuzzleBoard(*Play()))))
        return false;
    m_aimAfterBooster = false;
    m_phase = Phase::BOOSTER;
    return true;
}

bool BotPlayer::UseChosenBooster() {
    if (!m_boosters.StartChosen(*Play(), m_choice)) return false;
    // A super swap opens the third bubble: the shot is planned again with it.
    m_aimAfterBooster = !m_choice.superSwap;
    m_phase = Phase::BOOSTER;
    return true;
}

void BotPlayer::SpendBooster() {
    switch (m_boosters.Step(ReadyToShoot())) {
    case BoosterHand::State::DONE:
        boosterUses = m_boosters.uses();
        if (m_aimAfterBooster) StartAim();
        else m_phase = Phase::WATCH;
        break;
    case BoosterHand::State::FAILED: m_phase = Phase::WATCH; break;
    default: break;
    }
}

void BotPlayer::Decide() {
    GameplayController* c = Play();
    if (!m_planner) {
        BubbleBoard* board = PuzzleBoard(*c);
        m_planner = std::make_shared<ShotPlanner>(board->BubblePrefab.get(), settings, seed);
    }
    if (UseStandingBooster()) return;
    const ShotPlanner::Request request = Observe();
    if (request.maxAngle <= request.minAngle) return;
    m_choice = m_planner->Plan(request);
    if (!m_choice.valid) return;
    if (m_lost >= kLostThrows) {
        // The same plan keeps failing to throw: a straight shot up always leaves the launcher.
        m_choice.swaps = 0;
        m_choice.lanterns = 0;
        m_choice.booster = ElementCode::None;
        m_choice.superSwap = false;
        m_choice.angle = 90;
    }
    if ((m_choice.superSwap || m_choice.booster != ElementCode::None) && UseChosenBooster()) return;
    if (m_choice.superSwap) return;  // its button is out of reach now: look again next frame
    if (m_choice.lanterns != 0 && c->bottles) {
        // The lanterns charge the loaded bubble, which is then thrown as planned.
        m_tapper.Start(*c->bottles, m_choice.lanterns);
        m_phase = Phase::LANTERNS;
        return;
    }
    if (m_choice.swaps > 0 && c->swapBubbleArea) {
        m_swapsLeft = m_choice.swaps;
        PressSwap();
        return;
    }
    StartAim();
}

void BotPlayer::PressSwap() {
    const Vector3 tap = Play()->swapBubbleArea->transform()->position();
    Input::InjectPress(ScreenTap::Of(tap));
    m_aim = tap;
    m_phase = Phase::SWAP_RELEASE;
}

void BotPlayer::StartAim() {
    // Press where the line enters the aiming area, then drag out to the release point as a
    // finger would.
    Vector3 press;
    if (!AimSpan(m_choice.angle, press, m_aim)) {
        m_phase = Phase::WATCH;
        return;
    }
    // A paced finger starts straight up and sweeps over to the chosen angle.
    Vector3 start;
    if (settings.aimFrames > 0 && AimPoint(90, start)) press = start;
    m_sweep = 0;
    m_held = 0;
    Input::InjectPress(ScreenTap::Of(press));
    m_phase = Phase::AIM_DRAG;
}

bool BotPlayer::Drag() {
    if (++m_sweep < settings.aimFrames) {
        const float t = static_cast<float>(m_sweep) / static_cast<float>(settings.aimFrames);
        const float eased = t * t * (3 - 2 * t);
        Vector3 p;
        if (AimPoint(90 + (m_choice.angle - 90) * eased, p)) {
            Input::InjectMove(ScreenTap::Of(p));
            return false;
        }
    }
    Input::InjectMove(ScreenTap::Of(m_aim));
    return true;
}

void BotPlayer::Step() {
    const GameplayController* c = Play();
    switch (m_phase) {
    case Phase::WATCH: break;
    case Phase::LANTERNS: Charge(); break;
    case Phase::BOOSTER: SpendBooster(); break;
    case Phase::SWAP_RELEASE:
        Input::InjectRelease(ScreenTap::Of(m_aim));
        m_phase = Phase::SWAP_WAIT;
        m_waited = 0;
        break;
    case Phase::SWAP_WAIT:
        // With super swap the three bubbles rotate: the third comes in with a second swap.
        if (++m_waited > 2 && ReadyToShoot()) {
            if (--m_swapsLeft > 0 && Play()->swapBubbleArea) PressSwap();
            else StartAim();
        }
        break;
    case Phase::AIM_DRAG:
        if (Drag()) m_phase = Phase::AIM_RELEASE;
        break;
    case Phase::AIM_RELEASE:
        if (m_held++ >= settings.holdFrames) Release();
        break;
    case Phase::THROWN:
        if (c->input.Throwing() || c->isShooting) {
            ++shotsFired;
            m_lost = 0;
            m_phase = Phase::WATCH;
        } else if (++m_waited > kThrowPatience) {
            ++m_lost;
            m_phase = Phase::WATCH;
        }
        break;
    }
}

void BotPlayer::Release() {
    GameplayController* c = Play();
    Input::InjectRelease(ScreenTap::Of(m_aim));
    m_phase = Phase::THROWN;
    m_waited = 0;
    m_thrown = c->supply.Loaded();
    const ShotPlanner::Request request = Observe();
    const Vector3 slot = c->LoadedSlotPosition();
    const float angle = std::atan2(m_aim.y - slot.y, m_aim.x - slot.x) * Mathf::Rad2Deg;
    m_foreseen = m_planner->Predict(request, request.loadedId, request.loadedEffect, angle);
}

void BotPlayer::CheckLanding() {
    const Bubble* shot = m_thrown.get();
    if (!shot || shot->isMoving || shot->_positionX < 0) return;
    if (m_foreseen.onBoard && (shot->_positionX != m_foreseen.x || shot->_positionY != m_foreseen.y)) {
        ++mispredictions;
        Log::Info("BotPlayer: the shot took (" + std::to_string(shot->_positionX) + ", " +
                  std::to_string(shot->_positionY) + "), foreseen (" + std::to_string(m_foreseen.x) + ", " +
                  std::to_string(m_foreseen.y) + ")");
    }
    m_thrown = nullptr;
}

void BotPlayer::Update() {
    if (!Play()) return;
    CheckLanding();
    if (m_phase != Phase::WATCH) {
        Step();
        return;
    }
    const bool answering = m_tutorial.Step(*Play(), [this](Vector3& point) { return AimPoint(90, point); });
    lanternUses += m_tutorial.TakeLanternUses();
    if (answering) {
        m_ready = 0;
        return;
    }
    if (!ReadyToShoot()) {
        m_ready = 0;
        return;
    }
    if (m_ready++ < settings.thinkFrames) return;
    m_ready = 0;
    Decide();
}
