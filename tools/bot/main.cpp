// Plays levels with the bot on a bare stage, without SDL: the quickest way to learn how
// winnable levels are. Same options and output as `kitrescue --bot ... --headless`.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bot/BotBatch.h"
#include "bot/BotDirector.h"
#include "bot/BotStage.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"

namespace {
// Victories store progress; a bot play must not touch the player's own file.
void UseScratchDataFolder() {
    char dir[] = "/tmp/botplay-XXXXXX";
    if (mkdtemp(dir)) setenv("BUBBLE_DATA_DIR", dir, 1);
}

int PlayOne(const AppOptions& options) {
    UseScratchDataFolder();
    Log::SetEcho(false);
    Audio::UseNullBackend();
    Engine engine(options.seedGiven ? options.seed : 1);
    BotDirector* director = BotDirector::Install(options.bot, options.level, options.seedGiven ? options.seed : 1, true);
    if (!BotStage::Build(options.level)) return 1;
    while (!Application::quitRequested()) engine.Frame();
    return director->done() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    const int batch = BotBatch::RunFromCommandLine(argc, argv);
    if (batch >= 0) return batch;
    std::string error;
    const auto options = AppOptions::Parse(argc, argv, error);
    if (!options || options->bot.empty()) {
        std::fprintf(stderr, "botplay: %s\nusage: botplay --bot expert|casual --level N [--seed S] | --levels A-B "
                     "[--runs K] [--jobs J]\n", options ? "--bot is needed" : error.c_str());
        return 2;
    }
    return PlayOne(*options);
}
