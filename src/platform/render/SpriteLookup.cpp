/*
 * Resolves a sprite name in two steps, first through one substitute table shared by the whole
 * process and then in the current atlas, and hands back the atlas generation so that callers can
 * tell when a kept pointer is out of date.
 */
#include "platform/render/SpriteLookup.h"

#include "platform/render/Atlas.h"

namespace {
std::unordered_map<std::string, std::string>& Table() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}
}  // namespace

const Sprite* SpriteLookup::Find(const std::string& name, unsigned& generation) {
    generation = Atlas::generation();
    Atlas* atlas = Atlas::Current();
    if (name.empty() || !atlas) return nullptr;
    const auto swap = Table().find(name);
    // Substitution goes one step only, so a to b together with b to a exchanges two pictures.
    if (swap != Table().end() && atlas->Has(swap->second)) return atlas->Find(swap->second);
    return atlas->Find(name);
}

void SpriteLookup::SetSubstitutes(std::unordered_map<std::string, std::string> substitutes) {
    if (substitutes == Table()) return;
    Table() = std::move(substitutes);
    Atlas::MarkStale();  // every cached sprite pointer looks its name up again
}

const std::unordered_map<std::string, std::string>& SpriteLookup::substitutes() { return Table(); }
