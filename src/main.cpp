#include "bot/BotBatch.h"
#include "bot/BotDirector.h"
#include "platform/app/AppMain.h"
#include "platform/app/Engine.h"
#include "scenes/SampleScene.h"

namespace {

void SetUpGame(Engine& engine, const AppOptions& options) {
    SampleScene::Register(engine.scenes());
    BotDirector::Install(options.bot, options.level, options.seedGiven ? options.seed : 1, options.headless);
}

}  // namespace

int main(int argc, char** argv) {
    const int batch = BotBatch::RunFromCommandLine(argc, argv);
    if (batch >= 0) return batch;
    return AppMain(argc, argv, SetUpGame);
}
