#include "bot/PlaySetup.h"

#include "bot/BotDirector.h"
#include "bot/BotSettings.h"
#include "economy/CoinManager.h"
#include "platform/app/AppOptions.h"
#include "platform/storage/Settings.h"
#include "scenes/GameSetup.h"

void PlaySetup::SetUp(Engine& engine, const AppOptions& options) {
    GameSetup::PrepareForPlay(engine, options);
    // Every play of a batch starts owning the same, so plays in one child match fresh ones.
    if (options.boosterStock >= 0)
        for (int item = 0; item < CoinManager::kBoosterCount; ++item)
            Settings::SetInt(CoinManager::KEYITEM[item], options.boosterStock);
    BotSettings bot = BotSettings::For(options.bot, options.aimNoise, options.temperature);
    bot.useBoosters = options.boosters;
    // In a window the bot is a demo: it aims visibly, as a player would. The director is made
    // before the first scene loads, so it updates ahead of the scene's objects.
    if (BotDirector* director = BotDirector::Install(options.headless ? bot : bot.Watchable(), options.level,
                                                     options.seedGiven ? options.seed : 1, options.headless)) {
        director->endless = options.endless;
        director->shotCap = options.shotCap;
    }
    GameSetup::StartScene(engine, options);
}
