#pragma once
#include <unordered_map>

#include "platform/core/Ref.h"

class BubblePrefabManager;

/// A copy of the live bubble catalogue whose templates work like the game's but draw nothing:
/// no sprites, clips, rigs or particles, and none of the decoration children that only a clip
/// switches on. The sandbox builds its bubbles from it, with a fraction of the objects.
class LeanCatalogue {
public:
    /// Copies the live catalogue; empty (get() is null) when there is none.
    LeanCatalogue();
    ~LeanCatalogue();
    LeanCatalogue(const LeanCatalogue&) = delete;
    LeanCatalogue& operator=(const LeanCatalogue&) = delete;

    BubblePrefabManager* get() const;

private:
    // Weak: the copies go with the scene whose catalogue they copy, and the bot outlives it.
    ObjectRef m_holder;
    Ref<BubblePrefabManager> m_catalogue;
    std::unordered_map<const GameObject*, ObjectRef> m_copies;  // original template -> lean copy

    GameObject* LeanCopy(const GameObject* original);
};
