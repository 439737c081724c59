#pragma once
#include <optional>
#include <string>
#include <vector>

#include "promotion/DataInfo.h"
#include "promotion/PromotedApps.h"
#include "promotion/RewardInfo.h"

/// What the configuration answer gives besides the record: entries the client appends to its
/// lists.
struct FullScreenAnswer {
    DataInfo dataInfo;
    std::vector<SmartMoreApp> smartMoreApps;
    std::vector<AdShow> lstBanner, lstFullScreen;
};

/// Reads the promotion server's answers. Outside data: nothing here throws, a malformed section
/// is skipped on its own and the rest is read.
class Parse {
public:
    /// The configuration answer; nullopt for an empty answer (the record in use stays). Text that
    /// is not a JSON object gives the defaults.
    static std::optional<FullScreenAnswer> GetFullScreen(const std::string& text);
    /// The promoted apps; empty for an empty answer or any failure.
    static std::vector<MoreVo> GetMoreApp(const std::string& text);
    /// The install items; the rewards are filled in place. Problems of the social sections are
    /// appended to `debug`.
    static std::vector<InstallItem> GetInstallApp(const std::string& text, RewardInfo& reward, std::string& debug);
    /// The rating link, or "".
    static std::string GetRateUrl(const std::string& text);
    /// A whole decimal number, or 0 for anything else.
    static int ToInt(const std::string& text);
};
