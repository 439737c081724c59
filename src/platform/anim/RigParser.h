#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/RigDefinition.h"

/// Builds a rig definition from its file's JSON. A bad part is logged (file and part named)
/// and left out, together with the parts below it.
class RigParser {
public:
    /// Null (with an error logged) when the document is not a rig at all.
    static std::shared_ptr<RigDefinition> Parse(const nlohmann::json& root, const std::string& file,
                                                const std::string& name);

private:
    static bool ParsePart(const nlohmann::json& j, const RigDefinition& rig, const std::string& where, RigPart& out);
    static bool HasPart(const RigDefinition& rig, const std::string& name);
};
