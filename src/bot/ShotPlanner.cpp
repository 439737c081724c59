#include "bot/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

/// What the loaded bubble was spent on counts against the shot: a win is worth anything, short
/// of it what was spent must pay for itself. A lantern refills in play, so a win spends it
/// freely; a booster is gone for good, so a win still counts it, but never below a win (a shot
/// that wins without one is then the better).
void Spend(std::vector<ShotPlanner::Option>& shots, float cost, bool countedOnWins) {
    for (ShotPlanner::Option& o : shots) {
        if (o.immediate < ShotScorer::kWin) o.immediate -= cost;
        else if (countedOnWins) o.immediate = std::max(ShotScorer::kWin, o.immediate - cost);
        o.score = o.immediate;
    }
}

/// The colours the supply draws a new bubble from, as often as it would draw each: the board's
/// normal bubbles, the last one left out (the supply's rule).
std::vector<int> SupplyColours(const BoardSnapshot& board) {
    std::vector<int> normals;
    for (const BoardSnapshot::Record& r : board.bubbles)
        if (BubbleKinds::IsNormal(r.id)) normals.push_back(r.id);
    if (normals.size() > 1) normals.pop_back();
    return normals;
}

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
                                                      int effect, const Request& request, float step, int swaps) {
    std::vector<Option> options;
    for (const auto& [cell, angles] : landings) {
        ShotOutcome flight;
        flight.onBoard = cell.first >= 0;
        flight.x = cell.first;
        flight.y = cell.second;
        Option o;
        o.swaps = swaps;
        o.angle = SafestAngle(angles, step);
        o.outcome = m_sandbox.Land(id, effect, flight);
        o.immediate = o.score = ShotScorer::Score(board, o.outcome, request.kitsLeft);
        options.push_back(std::move(o));
    }
    std::sort(options.begin(), options.end(), ByScore);
    return options;
}

std::vector<ShotPlanner::Option> ShotPlanner::Sweep(const BoardSnapshot& board, int id, int effect,
                                                    const Request& request, float step, int swaps) {
    return Resolve(board, Trace(board, id, effect, request, step), id, effect, request, step, swaps);
}

ShotPlanner::Landings ShotPlanner::OnBoard(const Landings& landings) {
    Landings aims;
    for (const auto& [cell, angles] : landings)
        if (cell.first >= 0) aims.emplace(cell, angles);
    return aims;
}

ShotOutcome ShotPlanner::Predict(const Request& request, int id, int effect, float angle) {
    m_sandbox.Load(request.board);
    return m_sandbox.Fly(id, effect, request.from, angle, request.speedDiv);
}

std::vector<ShotPlanner::Option> ShotPlanner::Candidates(const Request& request, Landings& landings) {
    const float step = m_settings.sweepStep;
    landings = Trace(request.board, request.loadedId, request.loadedEffect, request, step);
    std::vector<Option> options =
        Resolve(request.board, landings, request.loadedId, request.loadedEffect, request, step, 0);
    const bool swapDiffers = request.waitingId != request.loadedId || request.waitingEffect != request.loadedEffect;
    if (swapDiffers) AddSwapped(request, landings, request.waitingId, request.waitingEffect, 1, options);
    const bool thirdDiffers = (request.thirdId != request.loadedId || request.thirdEffect != request.loadedEffect) &&
                              (request.thirdId != request.waitingId || request.thirdEffect != request.waitingEffect);
    if (thirdDiffers) AddSwapped(request, landings, request.thirdId, request.thirdEffect, 2, options);
    if (request.lanterns != 0) {
        std::vector<Option> charged = Charged(request, landings, options);
        options.insert(options.end(), charged.begin(), charged.end());
        std::stable_sort(options.begin(), options.end(), ByScore);
    }
    // A booster goes only on a bubble that nothing charged yet (the bar refuses it then).
    if (!request.shotBoosters.empty() && request.loadedEffect == ElementCode::None) {
        std::vector<Option> boosted = Boosted(request, landings);
        options.insert(options.end(), boosted.begin(), boosted.end());
        std::stable_sort(options.begin(), options.end(), ByScore);
    }
    return options;
}

void ShotPlanner::AddSwapped(const Request& request, const Landings& landings, int id, int effect, int swaps,
                             std::vector<Option>& options) {
    if (id < 0) return;
    // The flight does not depend on the colour: one trace serves a bubble of the loaded one's
    // effect.
    const Landings swappedLandings =
        effect == request.loadedEffect ? landings : Trace(request.board, id, effect, request, m_settings.sweepStep);
    std::vector<Option> swapped = Resolve(request.board, swappedLandings, id, effect, request, m_settings.sweepStep, swaps);
    options.insert(options.end(), swapped.begin(), swapped.end());
    std::stable_sort(options.begin(), options.end(), ByScore);
}

std::vector<ShotPlanner::Option> ShotPlanner::Boosted(const Request& request, const Landings& landings) {
    // Like a charged shot, a booster shot that misses the board only wastes the booster.
    const Landings aims = OnBoard(landings);
    std::vector<Option> options;
    for (const Request::ShotBooster& booster : request.shotBoosters) {
        std::vector<Option> shots =
            Resolve(request.board, aims, request.loadedId, booster.effect, request, m_settings.sweepStep, 0);
        for (Option& o : shots) o.booster = booster.effect;
        Spend(shots, booster.cost, true);
        options.insert(options.end(), shots.begin(), shots.end());
    }
    return options;
}

float ShotPlanner::ThirdBubbleGain(const Request& request) {
    Landings landings;
    const std::vector<Option> options = Candidates(request, landings);
    return options.empty() ? 0 : ThirdBubbleGain(request, landings, BestInHand(options));
}

float ShotPlanner::ThirdBubbleGain(const Request& request, const Landings& landings, float inHand) {
    if (inHand >= ShotScorer::kWin || request.loadedEffect != ElementCode::None) return 0;
    const std::vector<int> colours = SupplyColours(request.board);
    if (colours.empty()) return 0;
    std::map<int, float> best;  // a colour drawn often is resolved once
    float gain = 0;
    for (int colour : colours) {
        auto it = best.find(colour);
        if (it == best.end()) {
            const std::vector<Option> shots =
                Resolve(request.board, landings, colour, ElementCode::None, request, m_settings.sweepStep, 0);
            it = best.emplace(colour, shots.empty() ? 0.0f : shots.front().immediate).first;
        }
        gain += std::max(0.0f, it->second - inHand);
    }
    return gain / static_cast<float>(colours.size());
}

float ShotPlanner::BestInHand(const std::vector<Option>& options) {
    float best = std::numeric_limits<float>::lowest();
    for (const Option& o : options) best = std::max(best, o.immediate);
    return best;
}

std::vector<ShotPlanner::Option> ShotPlanner::Charged(const Request& request, const Landings& landings,
                                                      const std::vector<Option>& plain) {
    const std::vector<int> charges = LanternCharge::Charges(request.lanterns, m_settings.combineLanterns);
    // A charged shot that misses the board only wastes its lanterns.
    Landings aims;
    if (charges.size() <= kChargesEverywhere) {
        aims = OnBoard(landings);
    } else {
        for (const Option& o : plain) {
            if (aims.size() >= kChargedLandings) break;
            const auto it = landings.find({o.outcome.x, o.outcome.y});
            if (o.swaps == 0 && o.outcome.onBoard && it != landings.end()) aims.insert(*it);
        }
    }
    std::vector<Option> options;
    for (int charge : charges) {
        std::vector<Option> shots = Resolve(request.board, aims, request.loadedId, request.loadedEffect | charge,
                                            request, m_settings.sweepStep, 0);
        for (Option& o : shots) o.lanterns = charge;
        Spend(shots, m_settings.lanternCost * static_cast<float>(LanternCharge::Count(charge)), false);
        options.insert(options.end(), shots.begin(), shots.end());
    }
    return options;
}

int ShotPlanner::DrawSupplyColour(const BoardSnapshot& board) {
    const std::vector<int> colours = SupplyColours(board);
    if (colours.empty()) return BubbleId::Blue;
    return colours[std::uniform_int_distribution<size_t>(0, colours.size() - 1)(m_rng)];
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
        Resolve(board, promising.empty() ? landings : promising, id, ElementCode::None, next, kFollowStep, 0);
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
    // After a plain shot the waiting bubble comes next; after one swap the bubble swapped out,
    // and after two (the three rotate twice) the same one.
    const int nextId = option.swaps > 0 ? request.loadedId : request.waitingId;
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
    return Chosen(o, std::clamp(noisy, request.minAngle, request.maxAngle), options.size());
}

ShotPlanner::Choice ShotPlanner::Chosen(const Option& o, float angle, size_t landings) {
    Choice c;
    c.valid = true;
    c.swaps = o.swaps;
    c.lanterns = o.lanterns;
    c.booster = o.booster;
    c.angle = angle;
    c.score = o.score;
    c.landings = static_cast<int>(landings);
    return c;
}

ShotPlanner::Choice ShotPlanner::Plan(const Request& request) {
    Landings landings;
    std::vector<Option> options = Candidates(request, landings);
    if (options.empty()) return {};
    // Only this shot's gain is asked to pay for a super swap; the third bubble it opens for the
    // rest of the level comes free, so it is used on a hand that is poor now.
    if (request.superSwapCost >= 0 &&
        ThirdBubbleGain(request, landings, BestInHand(options)) > request.superSwapCost) {
        Choice c;
        c.valid = true;
        c.superSwap = true;
        c.landings = static_cast<int>(options.size());
        return c;
    }
    if (!m_settings.Expert()) return PickCasual(request, options);
    if (options.front().immediate < ShotScorer::kWin) {
        const size_t n = std::min(options.size(), static_cast<size_t>(std::max(0, m_settings.lookAhead)));
        for (size_t i = 0; i < n; ++i) LookAhead(request, options[i]);
        std::stable_sort(options.begin(), options.begin() + static_cast<long>(n), ByScore);
    }
    const Option& best = options.front();
    return Chosen(best, best.angle, options.size());
}
