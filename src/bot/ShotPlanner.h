#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "level/BubbleIds.h"
#include "bot/BoardSandbox.h"
#include "bot/BotSettings.h"

/// Chooses the next shot: sweeps the aimable angles for the loaded bubble and, swapped, for
/// the waiting one, predicts each landing on a sandbox copy of the board, merges angles that
/// land in the same cell and scores each landing; with full lanterns the loaded bubble charged
/// with each of their combinations is weighed too, the lanterns spent counted against it. The
/// strength then picks one.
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
    };
    /// One landing cell and the angle that reaches it best.
    struct Option {
        bool swap = false;
        int lanterns = 0;  // element bits of the lanterns used on the loaded bubble first
        float angle = 90;
        float score = 0;   // after look-ahead (expert) or the immediate score
        float immediate = 0;
        ShotOutcome outcome;
    };
    struct Choice {
        bool valid = false;
        bool swap = false;
        int lanterns = 0;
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
                              bool swap);

private:
    BoardSandbox m_sandbox;
    BotSettings m_settings;
    std::mt19937_64 m_rng;

    // Cell -> the angles that reach it.
    using Landings = std::map<std::pair<int, int>, std::vector<float>>;

    Landings Trace(const BoardSnapshot& board, int id, int effect, const Request& request, float step);
    std::vector<Option> Resolve(const BoardSnapshot& board, const Landings& landings, int id, int effect,
                                const Request& request, float step, bool swap);
    std::vector<Option> Candidates(const Request& request);
    /// The loaded bubble charged by each combination of the ready lanterns, at the landings.
    std::vector<Option> Charged(const Request& request, const Landings& landings,
                                const std::vector<Option>& plain);
    void LookAhead(const Request& request, Option& option);
    float BestScore(const BoardSnapshot& board, const Landings& landings, int id, const Request& request, int kitsLeft);
    int DrawSupplyColour(const BoardSnapshot& board);
    Choice PickCasual(const Request& request, std::vector<Option>& options);
};
