#include "bot/ShotPlanner.h"

#include <algorithm>
#include <cmath>

#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "bot/LanternCharge.h"
#include "bot/ShotScorer.h"

namespace {
// Look-ahead shots are swept more coarsely: they only estimate what a position is worth.
constexpr float kFollowStep = 1.0f;
constexpr float kFollowWeight = 0.7f;
constexpr float kRolloutWeight = 0.4f;
// Up to this many charges are weighed at every landing; with more (three or four lanterns
// full) only at the landings of the best plain shots, which keeps a plan's cost near that of a
// plan with two lanterns full.
constexpr size_t kChargesEverywhere = 3;
constexpr size_t kChargedLandings = 12;

bool ByScore(const ShotPlanner::Option& a, const ShotPlanner::Option& b) { return a.score > b.score; }

/// The middle of the longest run of neighbouring angles: the safest aim at that cell.
float SafestAngle(const std::vector<float>& angles, float step) {
    size_t bestStart = 0, bestLength = 1, start = 0;
    for (size_t i = 1; i <= angles.size(); ++i) {
        if (i < angles.size() && angles[i] - angles[i - 1] <= step * 1.5f) continue;
        if (i - start > bestLength) {
            bestLength = i - start;
            bestStart = start;
        }
        start = i;
    }
    return 0.5f * (angles[bestStart] + angles[bestStart + bestLength - 1]);
}
}  // namespace

ShotPlanner::ShotPlanner(GameObject* bubbleTemplate, BotSettings settings, uint64_t seed)
    : m_sandbox(bubbleTemplate), m_settings(std::move(settings)), m_rng(seed) {}

ShotPlanner::Landings ShotPlanner::Trace(const BoardSnapshot& board, int id, int effect, const Request& request,
                                         float step) {
    Landings landings;  // cell (-1, -1): off the board
    m_sandbox.Load(board);
    for (float a = request.minAngle; a <= request.maxAngle + 1e-4f; a += step) {
        const ShotOutcome f = m_sandbox.Fly(id, effect, request.from, a, request.speedDiv);
        landings[f.onBoard ? std::make_pair(f.x, f.y) : std::make_pair(-1, -1)].push_back(a);
    }
    return landings;
}

std::vector<ShotPlanner::Option> ShotPlanner::Resolve(const BoardSnapshot& board, const Landings& landings, int id,
                                                      int effect, const Request& request, float step, bool swap) {
    std::vector<Option> options;
    for (const auto& [cell, angles] : landings) {
        ShotOutcome flight;
        flight.onBoard = cell.first >= 0;
        flight.x = cell.first;
        flight.y = cell.second;
        Option o;
        o.swap = swap;
        o.angle = SafestAngle(angles, step);
        o.outcome = m_sandbox.Land(id, effect, flight);
        o.immediate = o.score = ShotScorer::Score(board, o.outcome, request.kitsLeft);
        options.push_back(std::move(o));
    }
    std::sort(options.begin(), options.end(), ByScore);
    return options;
}

std::vector<ShotPlanner::Option> ShotPlanner::Sweep(const BoardSnapshot& board, int id, int effect,
                                                    const Request& request, float step, bool swap) {
    return Resolve(board, Trace(board, id, effect, request, step), id, effect, request, step, swap);
}

ShotOutcome ShotPlanner::Predict(const Request& request, int id, int effect, float angle) {
    m_sandbox.Load(request.board);
    return m_sandbox.Fly(id, effect, request.from, angle, request.speedDiv);
}

std::vector<ShotPlanner::Option> ShotPlanner::Candidates(const Request& request) {
    const float step = m_settings.sweepStep;
    const Landings landings = Trace(request.board, request.loadedId, request.loadedEffect, request, step);
    std::vector<Option> options =
        Resolve(request.board, landings, request.loadedId, request.loadedEffect, request, step, false);
    const bool swapDiffers = request.waitingId >= 0 &&
                             (request.waitingId != request.loadedId || request.waitingEffect != request.loadedEffect);
    if (swapDiffers) {
        // The flight does not depend on the colour: one trace serves a waiting bubble of the
        // same effect.
        const Landings swappedLandings = request.waitingEffect == request.loadedEffect
                                             ? landings
                                             : Trace(request.board, request.waitingId, request.waitingEffect, request, step);
        std::vector<Option> swapped =
            Resolve(request.board, swappedLandings, request.waitingId, request.waitingEffect, request, step, true);
        options.insert(options.end(), swapped.begin(), swapped.end());
        std::stable_sort(options.begin(), options.end(), ByScore);
    }
    if (request.lanterns != 0) {
        std::vector<Option> charged = Charged(request, landings, options);
        options.insert(options.end(), charged.begin(), charged.end());
        std::stable_sort(options.begin(), options.end(), ByScore);
    }
    return options;
}

std::vector<ShotPlanner::Option> ShotPlanner::Charged(const Request& request, const Landings& landings,
                                                      const std::vector<Option>& plain) {
    const std::vector<int> charges = LanternCharge::Charges(request.lanterns, m_settings.combineLanterns);
    // A charged shot that misses the board only wastes its lanterns.
    Landings aims;
    if (charges.size() <= kChargesEverywhere) {
        for (const auto& [cell, angles] : landings)
            if (cell.first >= 0) aims.emplace(cell, angles);
    } else {
        for (const Option& o : plain) {
            if (aims.size() >= kChargedLandings) break;
            const auto it = landings.find({o.outcome.x, o.outcome.y});
            if (!o.swap && o.outcome.onBoard && it != landings.end()) aims.insert(*it);
        }
    }
    std::vector<Option> options;
    for (int charge : charges) {
        std::vector<Option> shots = Resolve(request.board, aims, request.loadedId, request.loadedEffect | charge,
                                            request, m_settings.sweepStep, false);
        for (Option& o : shots) {
            o.lanterns = charge;
            // A win is worth any lantern; short of it a lantern spent must pay for itself.
            if (o.immediate < ShotScorer::kWin)
                o.immediate -= m_settings.lanternCost * static_cast<float>(LanternCharge::Count(charge));
            o.score = o.immediate;
        }
        options.insert(options.end(), shots.begin(), shots.end());
    }
    return options;
}

int ShotPlanner::DrawSupplyColour(const BoardSnapshot& board) {
    // The supply's rule: a colour drawn from the board's normal bubbles, the last one left out.
    std::vector<int> normals;
    for (const BoardSnapshot::Record& r : board.bubbles)
        if (BubbleKinds::IsNormal(r.id)) normals.push_back(r.id);
    if (normals.empty()) return BubbleId::Blue;
    const size_t span = normals.size() > 1 ? normals.size() - 1 : 1;
    return normals[std::uniform_int_distribution<size_t>(0, span - 1)(m_rng)];
}

float ShotPlanner::BestScore(const BoardSnapshot& board, const Landings& landings, int id, const Request& request,
                             int kitsLeft) {
    Request next = request;
    next.kitsLeft = kitsLeft;
    // A look-ahead only estimates what the position is worth: the landings where something
    // can happen decide it; the rest are resolved only when there is nothing else.
    Landings promising;
    for (const auto& [cell, angles] : landings)
        if (cell.first >= 0 && m_sandbox.Touches(cell.first, cell.second, id)) promising.emplace(cell, angles);
    const std::vector<Option> options =
        Resolve(board, promising.empty() ? landings : promising, id, ElementCode::None, next, kFollowStep, false);
    return options.empty() ? 0 : options.front().score;
}

void ShotPlanner::LookAhead(const Request& request, Option& option) {
    const int kitsLeft = request.kitsLeft - option.outcome.kitsFreed;
    const BoardSnapshot& after = option.outcome.after;
    if (kitsLeft <= 0 || after.Empty()) return;
    // The flights do not depend on the colour: one trace of the board after the shot serves
    // the next bubble and every rollout colour, and a colour drawn twice is resolved once.
    const Landings landings = Trace(after, BubbleId::Blue, ElementCode::None, request, kFollowStep);
    std::map<int, float> known;
    auto best = [&](int colour) {
        auto it = known.find(colour);
        if (it == known.end()) it = known.emplace(colour, BestScore(after, landings, colour, request, kitsLeft)).first;
        return it->second;
    };
    // After a plain shot the waiting bubble comes next; after a swap the bubble swapped out.
    const int nextId = option.swap ? request.loadedId : request.waitingId;
    const float follow = nextId >= 0 ? best(nextId) : 0;
    float rollout = 0;
    for (int r = 0; r < m_settings.rollouts; ++r) rollout += best(DrawSupplyColour(after));
    if (m_settings.rollouts > 0) rollout /= static_cast<float>(m_settings.rollouts);
    option.score = option.immediate + kFollowWeight * follow + kRolloutWeight * rollout;
}

ShotPlanner::Choice ShotPlanner::PickCasual(const Request& request, std::vector<Option>& options) {
    const size_t n = std::min(options.size(), static_cast<size_t>(std::max(1, m_settings.casualChoices)));
    std::vector<double> weights;
    for (size_t i = 0; i < n; ++i)
        weights.push_back(std::exp((options[i].score - options[0].score) / std::max(1.0f, m_settings.temperature)));
    const size_t pick = std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_rng);
    const Option& o = options[pick];
    const float noisy = o.angle + std::normal_distribution<float>(0, m_settings.aimNoise)(m_rng);
    return {true, o.swap, o.lanterns, std::clamp(noisy, request.minAngle, request.maxAngle), o.score,
            static_cast<int>(options.size())};
}

ShotPlanner::Choice ShotPlanner::Plan(const Request& request) {
    std::vector<Option> options = Candidates(request);
    if (options.empty()) return {};
    if (!m_settings.Expert()) return PickCasual(request, options);
    if (options.front().immediate < ShotScorer::kWin) {
        const size_t n = std::min(options.size(), static_cast<size_t>(std::max(0, m_settings.lookAhead)));
        for (size_t i = 0; i < n; ++i) LookAhead(request, options[i]);
        std::stable_sort(options.begin(), options.begin() + static_cast<long>(n), ByScore);
    }
    const Option& best = options.front();
    return {true, best.swap, best.lanterns, best.angle, best.score, static_cast<int>(options.size())};
}
