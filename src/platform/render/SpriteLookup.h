#pragma once
#include <string>
#include <unordered_map>

#include "platform/render/Sprite.h"

/// Resolves sprite names of graphics against the current atlas.
class SpriteLookup {
public:
    /// The sprite of that name in the current atlas, or null (an empty name, no atlas loaded, or a
    /// name the atlas lacks, which the atlas logs once). Stores the atlas generation it looked in.
    static const Sprite* Find(const std::string& name, unsigned& generation);
    /// Draws every sprite named by a key with the sprite named by its value instead, from the next
    /// frame on, while the graphics keep their own names (game logic never sees the swap); an
    /// empty table undoes it. A value the atlas lacks falls back to the key's own sprite.
    static void SetSubstitutes(std::unordered_map<std::string, std::string> substitutes);
    /// The table in force.
    static const std::unordered_map<std::string, std::string>& substitutes();
};
