#include "platform/storage/SaveNotice.h"

#include <utility>
#include <vector>

namespace {

// In order of raising, so the notice names the first thing that went wrong. Never destroyed:
// stores that live in statics clear their reasons at exit, after the other statics are gone.
std::vector<std::pair<std::string, std::string>>& Reasons() {
    static auto* reasons = new std::vector<std::pair<std::string, std::string>>();
    return *reasons;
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

std::string SaveNotice::Reason() { return Reasons().empty() ? std::string() : Reasons().front().second; }
