/*
 * Gives the command line to the bot batch first and starts the app only when that returns a
 * negative value.
 */
#include "bot/BotScratchFolder.h"
#include "bot/PlaySetup.h"
#include "botbatch/BotBatch.h"
#include "platform/app/AppMain.h"
#include "scenes/GameSetup.h"

int main(int argc, char** argv) {
    const int batch = BotBatch::RunFromCommandLine(argc, argv);
    if (batch >= 0) return batch;
    // Named, so that it lives until AppMain has returned.
    const BotScratchFolder scratch(argc, argv);
    return AppMain(argc, argv, PlaySetup::SetUp, {GameSetup::CheckOptions, GameSetup::HelpNote});
}
