#pragma once
#include <string>

#include "platform/render/Sprite.h"

/// Resolves sprite names of graphics against the current atlas.
class SpriteLookup {
public:
    /// The sprite of that name in the current atlas, or null (an empty name, no atlas loaded, or a
    /// name the atlas lacks, which the atlas logs once). Stores the atlas generation it looked in.
    static const Sprite* Find(const std::string& name, unsigned& generation);
};
