/*
 * Turns a rig's JSON into a RigDefinition in one forward pass. Parse checks the outline of the
 * document, then hands each list entry to ParsePart along with the parts accepted so far. Names
 * and parents are therefore checked against earlier entries only, which is what puts every parent
 * before its children in the result.
 */
#include "platform/anim/RigParser.h"

#include <cmath>

#include "platform/anim/AnimJson.h"
#include "platform/core/Log.h"
#include "platform/core/LogValue.h"

using nlohmann::json;

namespace {
// Draw orders are small counts; the bound keeps the conversion to int defined.
constexpr float kMaxOrder = 1e6f;
}  // namespace

std::shared_ptr<RigDefinition> RigParser::Parse(const json& root, const std::string& file, const std::string& name) {
    const json* parts = AnimJson::Member(root, "parts");
    if (!parts || !parts->is_array()) {
        AnimJson::Fail(file, "a rig must be an object with a 'parts' list");
        return nullptr;
    }
    auto rig = std::make_shared<RigDefinition>();
    rig->name = name;
    rig->file = file;
    for (size_t i = 0; i < parts->size(); ++i) {
        RigPart part;
        // The index in the text counts entries of the file, not accepted parts, so it still points
        // at the right entry after earlier ones were dropped.
        if (ParsePart((*parts)[i], *rig, file + ": parts[" + std::to_string(i) + "]", part))
            rig->parts.push_back(std::move(part));
    }
    return rig;
}

// On false, out may already be partly filled; Parse throws it away.
bool RigParser::ParsePart(const json& j, const RigDefinition& rig, const std::string& where, RigPart& out) {
    if (!j.is_object() || !AnimJson::ReadString(j, "name", out.name) || out.name.empty() ||
        out.name.find('/') != std::string::npos) {
        AnimJson::Fail(where, "a part must be an object with a 'name' (no '/')");
        return false;
    }
    const std::string named = where + " ('" + LogValue::Short(out.name) + "')";
    float pos[2] = {0, 0}, scale[2] = {1, 1};
    float order = 0;
    const json* posJ = AnimJson::Member(j, "pos");
    const json* scaleJ = AnimJson::Member(j, "scale");
    // An absent pos or scale is fine and keeps the defaults set above. A NaN order fails the last
    // comparison, so it never reaches the cast.
    const bool ok = AnimJson::ReadString(j, "parent", out.parent) && AnimJson::ReadString(j, "sprite", out.sprite) &&
                    (!posJ || AnimJson::ReadFloats(*posJ, 2, pos)) &&
                    (!scaleJ || AnimJson::ReadFloats(*scaleJ, 2, scale)) &&
                    AnimJson::ReadFloatMember(j, "rot", out.rot) && AnimJson::ReadFloatMember(j, "order", order) &&
                    std::fabs(order) <= kMaxOrder;
    if (!ok) {
        AnimJson::Fail(named, "bad field: parent and sprite are text, pos and scale [x, y], rot and order numbers (order within "
                       "a million)");
        return false;
    }
    if (HasPart(rig, out.name)) {
        AnimJson::Fail(named, "a part of that name already exists");
        return false;
    }
    // An empty parent skips the lookup, since it means the root object.
    if (!out.parent.empty() && !HasPart(rig, out.parent)) {
        AnimJson::Fail(named, "parent '" + LogValue::Short(out.parent) + "' is not listed before it");
        return false;
    }
    out.pos = {pos[0], pos[1]};
    out.scale = {scale[0], scale[1]};
    // The cast drops any fraction: 2.7 becomes 2 and -2.7 becomes -2.
    out.order = static_cast<int>(order);
    return true;
}

bool RigParser::HasPart(const RigDefinition& rig, const std::string& name) {
    for (const RigPart& p : rig.parts)
        if (p.name == name) return true;
    return false;
}
