// The tutorial list as the game reads it at start.
#include <cstdint>
#include <string>

#include "level/GlobalData.h"
#include "level/LevelSource.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelSource::Set([&text](const std::string&) { return std::optional<std::string>(text); });
    // The list is static and outlives the call, so each input starts and ends with it empty.
    GlobalData::lstTutorial.clear();
    GlobalData::LoadTutorial();
    GlobalData::lstTutorial.clear();
    // The source refers to the local text, so it is taken out before the text goes away.
    LevelSource::Set(nullptr);
    Log::Clear();
    return 0;
}
