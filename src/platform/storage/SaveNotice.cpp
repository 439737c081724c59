#include "platform/storage/SaveNotice.h"

#include <utility>
#include <vector>

namespace {

// In order of raising, so the notice names the first thing that went wrong.
std::vector<std::pair<std::string, std::string>>& Reasons() {
    static std::vector<std::pair<std::string, std::string>> reasons;
    return reasons;
}

}  // namespace

void SaveNotice::Raise(const std::string& file, const std::string& reason) {
    Clear(file);
    Reasons().emplace_back(file, reason);
}

void SaveNotice::Clear(const std::string& file) {
    auto& reasons = Reasons();
    for (auto it = reasons.begin(); it != reasons.end(); ++it) {
        if (it->first != file) continue;
        reasons.erase(it);
        return;
    }
}

void SaveNotice::ClearAll() { Reasons().clear(); }

bool SaveNotice::Active() { return !Reasons().empty(); }

std::string SaveNotice::Text() {
    if (Reasons().empty()) return "";
    return std::string(kHeadline) + ":\n" + Reasons().front().second;
}
