// The settings file's reader on any text: it must not crash, hang or throw, and what it keeps
// must read back whole from the text it is saved as.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetEcho(false), true);
    (void)quiet;
    Log::Clear();
    const SettingsText::Parsed first = SettingsText::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    const std::string saved = SettingsText::Format(first.values);
    const SettingsText::Parsed again = SettingsText::Parse(saved, "fuzz");
    if (again.damaged || SettingsText::Format(again.values) != saved) std::abort();
    for (const auto& [key, value] : first.values)
        if (const std::string* s = std::get_if<std::string>(&value)) SettingsText::NumberInText(*s);
    return 0;
}
