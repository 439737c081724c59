#include "level/LevelSource.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

LevelSource::Loader LevelSource::s_loader;

void LevelSource::Set(Loader loader) { s_loader = std::move(loader); }

bool LevelSource::IsSet() { return static_cast<bool>(s_loader); }

std::optional<std::string> LevelSource::Load(const std::string& resourcePath) {
    if (!s_loader) {
        Log::Error("level data: no text source is plugged in to read " + resourcePath);
        return std::nullopt;
    }
    return s_loader(resourcePath);
}

std::optional<nlohmann::json> LevelSource::LoadJson(const std::string& resourcePath, const std::string& what) {
    const std::optional<std::string> text = Load(resourcePath);
    if (!text) {
        Log::Error(what + " " + resourcePath + ": resource not found");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error(what + " " + resourcePath + ": not JSON (at byte " + std::to_string(e.byte) + ")");
        return std::nullopt;
    }
}
