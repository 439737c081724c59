#include "bot/PlaySetup.h"

#include "bot/BotDirector.h"
#include "bot/BotSettings.h"
#include "platform/app/AppOptions.h"
#include "scenes/GameSetup.h"

void PlaySetup::SetUp(Engine& engine, const AppOptions& options) {
    GameSetup::PrepareForPlay(engine, options);
    const BotSettings bot = BotSettings::For(options.bot, options.aimNoise, options.temperature);
    // In a window the bot is a demo: it aims visibly, as a player would. The director is made
    // before the first scene loads, so it updates ahead of the scene's objects.
    BotDirector::Install(options.headless ? bot : bot.Watchable(), options.level, options.seedGiven ? options.seed : 1,
                         options.headless);
    GameSetup::StartScene(engine, options);
}
