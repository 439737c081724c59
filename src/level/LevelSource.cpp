/*
 * Supplies resource text through one replaceable, program-wide loader and turns it into JSON.
 * LoadJson obtains the text from Load and passes it to ParseJson; failures on that path come back
 * as an empty optional after Refuse has logged them.
 */
#include "level/LevelSource.h"

#include "level/LogText.h"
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

std::optional<nlohmann::json> LevelSource::LoadJson(const std::string& resourcePath, const std::string& what,
                                                   std::string* reason) {
    const std::optional<std::string> text = Load(resourcePath);
    // An unplugged source ends up here as well, so it logs two lines: the one from Load and this
    // one, which is what `reason` receives.
    if (!text) {
        Refuse(what + " " + resourcePath + ": resource not found", reason);
        return std::nullopt;
    }
    return ParseJson(*text, what, resourcePath, reason);
}

std::optional<nlohmann::json> LevelSource::ParseJson(const std::string& text, const std::string& what,
                                                    const std::string& resourcePath, std::string* reason) {
    // parse_error derives from the library's general exception, so its handler has to come first
    // or the byte position would be lost.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Refuse(what + " " + resourcePath + ": not JSON (at byte " + std::to_string(e.byte) + ")", reason);
    } catch (const nlohmann::json::exception& e) {
        // The library's message quotes the offending token, which a hostile file makes huge.
        Refuse(what + " " + resourcePath + ": not readable JSON (" + LogText::Cut(e.what(), LogText::MESSAGE) + ")",
               reason);
    }
    return std::nullopt;
}

void LevelSource::Refuse(const std::string& line, std::string* reason) {
    Log::Error(line);
    if (reason) *reason = line;
}
