#include "platform/render/SpriteLookup.h"

#include "platform/render/Atlas.h"

const Sprite* SpriteLookup::Find(const std::string& name, unsigned& generation) {
    generation = Atlas::generation();
    Atlas* atlas = Atlas::Current();
    if (name.empty() || !atlas) return nullptr;
    return atlas->Find(name);
}
