/*
 * Points BUBBLE_DATA_DIR at a fresh temporary folder for as long as the object lives, then deletes
 * the folder. The object has to be made before other code reads that variable. An empty m_path
 * records that no folder was made, and the destructor then leaves the variable alone.
 */
#include "bot/BotScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/core/Log.h"

BotScratchFolder::BotScratchFolder(int argc, const char* const* argv) {
    std::string error;
    const std::optional<AppOptions> options = AppOptions::Parse(argc, argv, error);
    if (!options || options->bot.empty() || std::getenv("BUBBLE_DATA_DIR")) return;
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string pattern = (ec ? std::filesystem::path("/tmp") : base) / "kitrescue-bot-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it needs a writable,
    // zero-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        // Better no bot run than one that saves into the player's folder.
        Log::Error("bot: no scratch data folder could be made in " + pattern + "; set BUBBLE_DATA_DIR");
        std::exit(1);
    }
    m_path = name.data();
    setenv("BUBBLE_DATA_DIR", m_path.c_str(), 1);
}

BotScratchFolder::~BotScratchFolder() {
    if (m_path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
    unsetenv("BUBBLE_DATA_DIR");
}
