/*
 * Turns a command line into a batch of bot plays and prints the result as a table and CSV. The
 * checked level range and options fill a plan, which is split into chunks of consecutive seeds,
 * one child process each. The children's printed lines are parsed back into results, grouped by
 * level and summarised. Chunks, commands and outputs share one index throughout, and that is how a
 * short output is traced to the command that gave it.
 */
#include "botbatch/BotBatch.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

#include "botbatch/ChildRun.h"
#include "platform/app/AppOptions.h"
#include "scenes/ShippedLevels.h"

namespace {
// Works on its own copy, since sorting reorders it. An even count averages the middle two: 10, 12,
// 15, 20 gives 13.5.
double Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

int Percentile(std::vector<int> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank: the smallest value with at least p of the plays at or below it.
    size_t rank = static_cast<size_t>(p * static_cast<double>(v.size()) + 0.999999);
    // Adding just under 1 before truncating rounds up, yet forgives a tiny floating-point excess:
    // 0.5 of 5 plays gives rank 3, 0.9 of 10 gives rank 9. The clamp keeps the rank inside the
    // list for p near 0 or 1.
    rank = std::clamp<size_t>(rank, 1, v.size());
    return v[rank - 1];
}

int SeedsPerChild(const BotBatch::Plan& plan) {
    if (plan.seedsPerChild > 0) return plan.seedsPerChild;
    // A child's start-up (~0.1 s) is a fair part of a short play, so a child plays several;
    // many more would leave jobs idle at the end while one child plays out a long chunk.
    constexpr int kMost = 16, kChildrenPerJob = 4;
    // Levels 1-10 with 20 runs are 200 plays; 8 jobs aim for 32 children, so rounding up gives 7
    // seeds each. With 1000 runs the quotient is 313 and the upper limit of 16 applies. The 64-bit
    // type keeps levels times runs from overflowing an int.
    const long long plays = static_cast<long long>(plan.lastLevel - plan.firstLevel + 1) * plan.runs;
    const long long children = static_cast<long long>(std::max(1, plan.jobs)) * kChildrenPerJob;
    return static_cast<int>(std::clamp<long long>((plays + children - 1) / children, 1, kMost));
}
// A batch without boosters keeps its table and CSV as they always were.
bool AnyBoostersCounted(const std::vector<BotBatch::LevelStats>& stats) {
    return std::any_of(stats.begin(), stats.end(), [](const BotBatch::LevelStats& s) { return s.boostersCounted; });
}

// Lines that do not parse as a result are skipped, so other output of a child does no harm here. A
// last line without a newline still counts, as its end is taken to be the end of the text.
std::vector<BotResult> Results(const std::string& out) {
    std::vector<BotResult> results;
    size_t start = 0;
    while (start < out.size()) {
        const size_t end = std::min(out.find('\n', start), out.size());
        if (auto r = BotResult::Parse(out.substr(start, end - start))) results.push_back(*r);
        start = end + 1;
    }
    return results;
}

/// A line on stderr every few seconds while a long batch runs.
ChildRun::Progress ProgressLine() {
    // Shared ownership lets the time outlive this function and stay common to all copies of the
    // callback. It starts at the present, so a batch shorter than ten seconds prints nothing.
    auto last = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
    return [last](size_t done, size_t total) {
        const auto now = std::chrono::steady_clock::now();
        if (done == total || now - *last < std::chrono::seconds(10)) return;
        *last = now;
        std::fprintf(stderr, "kitrescue: %zu of %zu children done\n", done, total);
    };
}
/// The plan's strength, runs, jobs, first seed and the casual bot's tuning, from the command line.
void TakeOptions(const AppOptions& options, BotBatch::Plan& plan) {
    plan.strength = options.bot;
    plan.runs = std::max(1, options.runs);
    // Without --jobs a batch uses every core.
    plan.jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    plan.firstSeed = options.seedGiven ? options.seed : 1;
    // A negative noise or booster stock means "not given", so 0 is still passed on; a temperature
    // is passed on only above 0. An option left out here leaves the child to its own default.
    if (options.aimNoise >= 0) plan.tuning.insert(plan.tuning.end(), {"--aim-noise", std::to_string(options.aimNoise)});
    if (options.temperature > 0)
        plan.tuning.insert(plan.tuning.end(), {"--temperature", std::to_string(options.temperature)});
    if (options.boosters) plan.tuning.emplace_back("--boosters");
    if (options.boosterStock >= 0)
        plan.tuning.insert(plan.tuning.end(), {"--booster-stock", std::to_string(options.boosterStock)});
}
}  // namespace

bool BotBatch::ParseLevels(const std::string& text, int& first, int& last) {
    // INT_MAX lifts the upper limit, so only the form, the order and a first level of at least 1
    // are checked.
    return ReadLevels(text, INT_MAX, "", first, last).empty();
}

std::string BotBatch::ReadLevels(const std::string& text, int levelCount, const std::string& existing, int& first,
                                 int& last) {
    int a = 0, b = 0;
    char dash = 0, extra = 0;
    // The trailing %c catches leftovers: "3-7" converts exactly three items, while "3-7x" converts
    // four and is refused. In the same way "5" passes the second form and "5x" does not.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &a, &dash, &b, &extra) == 3 && dash == '-') {
        // Both outputs are set before the range checks below, so they mean something only when the
        // returned text is empty.
        first = a;
        last = b;
    } else if (std::sscanf(text.c_str(), "%d%c", &a, &extra) == 1) {
        first = last = a;
    } else {
        return "--levels wants A-B (or one level N), not \"" + text + "\"";
    }
    if (first > last) return "--levels A-B: A must not exceed B, not \"" + text + "\"";
    if (first < 1 || last > levelCount)
        return "--levels " + text + ": not every level exists; the levels are " + existing +
               " (assets/levels/json/Level_W_S.json)";
    return {};
}

std::vector<BotBatch::Chunk> BotBatch::Split(const Plan& plan) {
    const int size = SeedsPerChild(plan);
    std::vector<Chunk> chunks;
    // With 20 runs, size 7 and first seed 1, a level becomes three chunks starting at seeds 1, 8
    // and 15, with 7, 7 and 6 plays.
    for (int level = plan.firstLevel; level <= plan.lastLevel; ++level)
        for (int run = 0; run < plan.runs; run += size)
            chunks.push_back(
                {level, plan.firstSeed + static_cast<unsigned long long>(run), std::min(size, plan.runs - run)});
    return chunks;
}

std::vector<BotResult> BotBatch::Run(const Plan& plan) {
    const std::vector<Chunk> chunks = Split(plan);
    std::vector<ChildRun::Command> commands;
    for (const Chunk& c : chunks) {
        ChildRun::Command command{plan.program, "--headless", "--bot", plan.strength, "--level", std::to_string(c.level),
                                  "--seed", std::to_string(c.firstSeed), "--plays", std::to_string(c.plays)};
        command.insert(command.end(), plan.tuning.begin(), plan.tuning.end());
        commands.push_back(std::move(command));
    }
    // Outputs come back in command order, whichever child finishes first, so index i still belongs
    // to chunk i below.
    const std::vector<std::string> outputs = ChildRun::RunAll(commands, std::max(1, plan.jobs), ProgressLine());
    std::vector<BotResult> results;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const std::vector<BotResult> played = Results(outputs[i]);
        // A child that gave fewer results than plays failed: say how to run it again alone.
        if (played.size() != static_cast<size_t>(chunks[i].plays)) {
            std::string line;
            // Starts at 1 to leave out the program's path.
            for (size_t a = 1; a < commands[i].size(); ++a) line += " " + commands[i][a];
            std::fprintf(stderr, "kitrescue: %zu of %d plays gave no result:%s\n",
                         static_cast<size_t>(chunks[i].plays) - played.size(), chunks[i].plays, line.c_str());
        }
        results.insert(results.end(), played.begin(), played.end());
    }
    return results;
}

std::vector<BotBatch::LevelStats> BotBatch::Summarise(const std::vector<BotResult>& results) {
    // The map orders the levels for the rows and holds pointers into the caller's results, so
    // nothing is copied. A level without a single result gets no row.
    std::map<int, std::vector<const BotResult*>> byLevel;
    for (const BotResult& r : results) byLevel[r.level].push_back(&r);
    std::vector<LevelStats> stats;
    for (const auto& [level, plays] : byLevel) {
        LevelStats s;
        s.level = level;
        s.runs = static_cast<int>(plays.size());
        std::vector<int> shots, scores;
        for (const BotResult* r : plays) {
            scores.push_back(r->score);
            s.lanternUses += r->lanterns;
            s.boosterUses += r->boosters;
            s.boostersCounted = s.boostersCounted || r->boostersCounted;
            // A lost play counts towards scores, lanterns and boosters, but its shots would
            // distort the median of shots to win.
            if (!r->won) continue;
            ++s.wins;
            s.winsWithLanterns += r->lanterns > 0;
            shots.push_back(r->shots);
        }
        s.medianShotsToWin = Median(shots);
        s.scoreP50 = Percentile(scores, 0.5);
        s.scoreP90 = Percentile(scores, 0.9);
        stats.push_back(s);
    }
    return stats;
}

std::string BotBatch::Table(const std::vector<LevelStats>& stats) {
    // One level with counted boosters is enough to give every row the extra column, which keeps
    // rows and heading aligned.
    const bool boosters = AnyBoostersCounted(stats);
    std::string out = "level  runs  win rate  median shots to win  score p50  score p90  lantern uses  wins with lanterns";
    out += boosters ? "  booster uses\n" : "\n";
    char line[160];
    for (const LevelStats& s : stats) {
        std::snprintf(line, sizeof line, "%5d  %4d  %7.1f%%  %19.1f  %9d  %9d  %12d  %18d", s.level, s.runs,
                      s.runs ? 100.0 * s.wins / s.runs : 0.0, s.medianShotsToWin, s.scoreP50, s.scoreP90,
                      s.lanternUses, s.winsWithLanterns);
        out += line;
        if (boosters) {
            std::snprintf(line, sizeof line, "  %12d", s.boosterUses);
            out += line;
        }
        out += "\n";
    }
    return out;
}

std::string BotBatch::Csv(const std::vector<LevelStats>& stats) {
    const bool boosters = AnyBoostersCounted(stats);
    std::string out = "level,runs,wins,win_rate,median_shots_to_win,score_p50,score_p90,lantern_uses,wins_with_lanterns";
    out += boosters ? ",booster_uses\n" : "\n";
    char line[160];
    for (const LevelStats& s : stats) {
        // The rate is a fraction here and a percentage in the table: 3 wins in 8 runs are 0.375
        // and 37.5%. Zero runs give 0 instead of a division by zero.
        std::snprintf(line, sizeof line, "%d,%d,%d,%.3f,%.1f,%d,%d,%d,%d", s.level, s.runs, s.wins,
                      s.runs ? static_cast<double>(s.wins) / s.runs : 0.0, s.medianShotsToWin, s.scoreP50, s.scoreP90,
                      s.lanternUses, s.winsWithLanterns);
        out += line;
        if (boosters) {
            std::snprintf(line, sizeof line, ",%d", s.boosterUses);
            out += line;
        }
        out += "\n";
    }
    return out;
}

int BotBatch::RunFromCommandLine(int argc, char** argv) {
    std::string parseError;
    const std::optional<AppOptions> options = AppOptions::Parse(argc, argv, parseError);
    // A command line that fails to parse also gives -1, which leaves reporting the error to the
    // caller.
    if (!options || options->help || options->bot.empty() || options->levels.empty()) return -1;
    Plan plan;
    const std::string error =
        ReadLevels(options->levels, ShippedLevels::Count(), ShippedLevels::Range(), plan.firstLevel, plan.lastLevel);
    if (!error.empty()) {
        std::fprintf(stderr, "kitrescue: %s\n%s\n", error.c_str(), AppOptions::Usage());
        return 2;
    }
    plan.program = ChildRun::ThisProgram(argc > 0 ? argv[0] : "kitrescue");
    TakeOptions(*options, plan);
    const std::vector<BotResult> results = Run(plan);
    const std::vector<LevelStats> stats = Summarise(results);
    std::printf("%s\n%s", Table(stats).c_str(), Csv(stats).c_str());
    // The table is printed even when plays are missing; this count then turns the exit code to 1,
    // so a script can tell a partial batch from a full one.
    const size_t wanted = static_cast<size_t>(plan.lastLevel - plan.firstLevel + 1) * static_cast<size_t>(plan.runs);
    if (results.size() != wanted) {
        std::fprintf(stderr, "kitrescue: %zu of %zu bot plays gave no result\n", wanted - results.size(), wanted);
        return 1;
    }
    return 0;
}
