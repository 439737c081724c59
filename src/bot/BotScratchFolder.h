#pragma once
#include <string>

/// A bot plays through the victory sequence, which saves the progress and the coins. Unless the
/// caller chose the data folder (BUBBLE_DATA_DIR), those saves go to a scratch folder of the run's
/// own, removed when the run ends, so that playing the bot never writes over the player's
/// progress and coins (a batch's children each get one, so they never wait on one another).
class BotScratchFolder {
public:
    /// Makes and selects the scratch folder when the command line asks for a bot and
    /// BUBBLE_DATA_DIR is unset; otherwise changes nothing.
    BotScratchFolder(int argc, const char* const* argv);
    /// Removes the scratch folder and what was saved in it.
    ~BotScratchFolder();
    BotScratchFolder(const BotScratchFolder&) = delete;
    BotScratchFolder& operator=(const BotScratchFolder&) = delete;

private:
    std::string m_path;
};
