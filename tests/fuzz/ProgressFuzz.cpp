// The progress file's reader on any text: it must not crash, hang or grow without bound, and
// what it reads must come back the same through the writer's text.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "gameplay/ProgressText.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetEcho(false), true);
    (void)quiet;
    Log::Clear();
    std::map<std::string, ProgressStore::Value> values;
    ProgressText::ParseEntries(std::string(reinterpret_cast<const char*>(data), size), values);

    std::string text;
    for (const auto& [key, value] : values) text += (text.empty() ? "" : " ; ") + ProgressText::FormatEntry(key, value);
    std::map<std::string, ProgressStore::Value> again;
    if (ProgressText::ParseEntries(text, again) != 0 || again != values) std::abort();
    return 0;
}
