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
    /// is not a JSON object gives the defaults. What was skipped is appended to `notes`.
    static std::optional<FullScreenAnswer> GetFullScreen(const std::string& text, std::string& notes);
    /// The promoted apps; empty for an empty answer or any failure (told in `notes`).
    static std::vector<MoreVo> GetMoreApp(const std::string& text, std::string& notes);
    /// The install items; the rewards are filled in place. Problems of the social sections are
    /// appended to `debug`.
    static std::vector<InstallItem> GetInstallApp(const std::string& text, RewardInfo& reward, std::string& debug);
    /// "" for a JSON answer of that kind (an object, or an array when `array`), else what it is.
    static std::string Problem(const std::string& text, bool array = false);
    /// The rating link, or "".
    static std::string GetRateUrl(const std::string& text);
    /// A whole decimal number, or 0 for anything else.
    static int ToInt(const std::string& text);
};
