#pragma once
#include <string>

/// The four addresses of the promotion server. They are stored settings ("urlFreeScreen",
/// "urlMoreApp", "urlRate", "urlGetFreeCoin"); when a setting is empty and the environment
/// variable KITRESCUE_PROMO_SERVER names a server (e.g. http://127.0.0.1:8080), its paths are
/// used. With neither, every address is empty and every request fails at once.
struct PromotionEndpoints {
    std::string urlFreeScreen, urlMoreApp, urlRate, urlGetFreeCoin;

    static constexpr const char* kServerVariable = "KITRESCUE_PROMO_SERVER";
    /// The addresses of the moment.
    static PromotionEndpoints Read();
};
