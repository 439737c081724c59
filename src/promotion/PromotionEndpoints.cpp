/*
 * Works out each address on its own: a stored setting wins, then the server from the environment
 * with a fixed path, then an empty string.
 */
#include "promotion/PromotionEndpoints.h"

#include <cstdlib>

#include "platform/storage/Settings.h"

namespace {

std::string Pick(const char* key, const char* path) {
    std::string url = Settings::GetString(key, "");
    if (!url.empty()) return url;
    const char* server = std::getenv(PromotionEndpoints::kServerVariable);
    if (!server || !*server) return "";
    // Trailing slashes are cut because each path brings its own leading one.
    std::string base(server);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

}  // namespace

PromotionEndpoints PromotionEndpoints::Read() {
    return PromotionEndpoints{Pick("urlFreeScreen", "/free_screen"), Pick("urlMoreApp", "/more_app"),
                              Pick("urlRate", "/rate"), Pick("urlGetFreeCoin", "/free_coin")};
}
