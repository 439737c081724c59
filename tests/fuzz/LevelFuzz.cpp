// A level file as the game reads it: the parse, the reader and the validator's judgement.
#include <cstdint>
#include <string>

#include "level/LevelSource.h"
#include "level/MapData.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelSource::Set([&text](const std::string&) { return std::optional<std::string>(text); });
    MapData level;
    std::string reason;
    level.LoadData(1, &reason);
    LevelSource::Set(nullptr);
    Log::Clear();
    return 0;
}
