// The promotion server's four answers, each read as the client reads it.
#include <cstdint>
#include <string>

#include "promotion/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string notes;
    (void)Parse::GetFullScreen(text, notes);
    (void)Parse::GetMoreApp(text, notes);
    RewardInfo reward;
    (void)Parse::GetInstallApp(text, reward, notes);
    (void)Parse::GetRateUrl(text);
    (void)Parse::Problem(text, size % 2 == 0);
    return 0;
}
