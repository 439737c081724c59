/*
 * Turns the JSON list of required animation states into RequiredController values. Load parses the
 * document and passes each entry under "controllers" to ReadController, whose JSON exceptions it
 * converts into the error text.
 */
#include "RequiredAnimations.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace {

RequiredController ReadController(const std::string& name, const nlohmann::json& j) {
    RequiredController c;
    c.name = name;
    c.rig = j.value("rig", false);
    c.defaultState = j.value("default", std::string());
    const nlohmann::json params = j.value("params", nlohmann::json::object());
    for (const auto& p : params.items()) c.params.emplace_back(p.key(), p.value().get<std::string>());
    const nlohmann::json children = j.value("children", nlohmann::json::array());
    for (const auto& child : children) c.children.push_back(child.get<std::string>());
    // at() throws when "states" is absent, while the keys read with value() fall back to defaults,
    // so this is the one key a controller must have.
    for (const auto& s : j.at("states").items())
        c.states.push_back({s.key(), s.value().value("within", -1.0f), s.value().value("loop", false)});
    return c;
}

}  // namespace

std::string RequiredAnimations::Folder() { return std::string(KR_SOURCE_ASSET_DIR) + "/anim"; }

std::vector<RequiredController> RequiredAnimations::Load(std::string& error) {
    const std::string path = Folder() + "/required_states.json";
    std::ifstream in(path);
    // A file that did not open also parses to a discarded value, so the check below catches it.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<RequiredController> out;
    if (!doc.is_object() || !doc.contains("controllers")) {
        error = path + " is missing or not a JSON object with 'controllers'";
        return out;
    }
    try {
        for (const auto& entry : doc["controllers"].items()) out.push_back(ReadController(entry.key(), entry.value()));
    } catch (const nlohmann::json::exception& e) {
        error = path + ": " + e.what();
        // Drops the controllers read before the bad entry, so callers never get a partial list.
        out.clear();
    }
    return out;
}
