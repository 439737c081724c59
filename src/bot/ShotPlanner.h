#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <random>
#include <vector>

#include "level/BubbleIds.h"
#include "bot/BoardSandbox.h"
#include "bot/BotSettings.h"

/// Chooses the next shot: sweeps the aimable angles for the loaded bubble and, swapped, for
/// the waiting one (and with super swap the one after), predicts each landing on a sandbox copy
/// of the board, merges angles that land in the same cell and scores each landing; with full
/// lanterns the loaded bubble charged with each of their combinations is weighed too, and with
/// boosters owned the loaded bubble turned rainbow or dragon egg, what is spent counted against
/// the shot. The strength then picks one.
class ShotPlanner {
public:
    /// What the player sees when the bubble is loaded.
    struct Request {
        BoardSnapshot board;
        int loadedId = 0, loadedEffect = ElementCode::None;
        int waitingId = -1, waitingEffect = ElementCode::None;  // -1: no waiting bubble
        Vector3 from;                                           // the loaded slot
        float speedDiv = 4;
        int kitsLeft = 0;
        float minAngle = 10, maxAngle = 170;  // the aimable range
        int lanterns = 0;  // the full lanterns that may charge the loaded bubble, as element bits
        /// Super swap on: the post-waiting bubble, which two swaps bring into the launcher (-1:
        /// none, or the swap would not rotate three bubbles).
        int thirdId = -1, thirdEffect = ElementCode::None;
        /// An owned booster that turns the loaded bubble into another shot, as its effect code,
        /// and what spending one costs in score.
        struct ShotBooster {
            int effect = ElementCode::None;
            float cost = 0;
        };
        std::vector<ShotBooster> shotBoosters;
        /// What a super swap costs in score when one is owned and not used yet; negative: none.
        float superSwapCost = -1;
    };
    /// One landing cell and the angle that reaches it best.
    struct Option {
        int swaps = 0;     // taps on the swap area first: 1 the waiting bubble, 2 the third one
        int lanterns = 0;  // element bits of the lanterns used on the loaded bubble first
        int booster = ElementCode::None;  // the effect of the booster used on the loaded bubble first
        float angle = 90;
        float score = 0;   // after look-ahead (expert) or the immediate score
        float immediate = 0;
        ShotOutcome outcome;
    };
    struct Choice {
        bool valid = false;
        int swaps = 0;
        int lanterns = 0;
        int booster = ElementCode::None;
        /// Use super swap first and plan again with three bubbles (nothing else is chosen then).
        bool superSwap = false;
        float angle = 90;
        float score = 0;
        int landings = 0;  // distinct landings weighed
    };

    ShotPlanner(GameObject* bubbleTemplate, BotSettings settings, uint64_t seed);

    Choice Plan(const Request& request);
    /// The cell one shot at that angle would take (flight only, the board untouched).
    ShotOutcome Predict(const Request& request, int id, int effect, float angle);
    /// Every distinct landing of one bubble on the board, best first.
    std::vector<Option> Sweep(const BoardSnapshot& board, int id, int effect, const Request& request, float step,
                              int swaps);
    /// What a super swap is expected to add to this shot: the third bubble's colour is drawn as
    /// the supply draws it, and for each colour its best landing counts by how much it beats the
    /// best shot in hand (zero when it does not).
    float ThirdBubbleGain(const Request& request);

private:
    BoardSandbox m_sandbox;
    BotSettings m_settings;
    std::mt19937_64 m_rng;

    // Cell -> the angles that reach it.
    using Landings = std::map<std::pair<int, int>, std::vector<float>>;

    Landings Trace(const BoardSnapshot& board, int id, int effect, const Request& request, float step);
    std::vector<Option> Resolve(const BoardSnapshot& board, const Landings& landings, int id, int effect,
                                const Request& request, float step, int swaps);
    std::vector<Option> Candidates(const Request& request, Landings& landings);
    /// The shots of a bubble that swaps bring into the launcher, added to the options.
    void AddSwapped(const Request& request, const Landings& landings, int id, int effect, int swaps,
                    std::vector<Option>& options);
    /// The loaded bubble turned into each owned booster's shot, at the landings.
    std::vector<Option> Boosted(const Request& request, const Landings& landings);
    float ThirdBubbleGain(const Request& request, const Landings& landings, float inHand);
    /// The loaded bubble charged by each combination of the ready lanterns, at the landings.
    std::vector<Option> Charged(const Request& request, const Landings& landings,
                                const std::vector<Option>& plain);
    void LookAhead(const Request& request, Option& option);
    float BestScore(const BoardSnapshot& board, const Landings& landings, int id, const Request& request, int kitsLeft);
    int DrawSupplyColour(const BoardSnapshot& board);
    Choice PickCasual(const Request& request, std::vector<Option>& options);
    static Choice Chosen(const Option& o, float angle, size_t landings);
    static float BestInHand(const std::vector<Option>& options);
    static Landings OnBoard(const Landings& landings);
};
