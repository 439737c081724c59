/*
 * Hands out colour sprite names from the live catalogue, which registers on Awake and again on
 * each enable; Awake fills in only what was left empty.
 */
#include "board/catalogue/SpriteManager.h"

#include "level/BubbleIds.h"

void SpriteManager::Awake() {
    _instance = this;
    if (BubbleSprites.empty())
        BubbleSprites = {"bubble_blue", "bubble_red", "bubble_yellow", "bubble_green", "bubble_purple"};
    if (TransparentBubble.empty()) TransparentBubble = "bubble_neutral";
}

void SpriteManager::OnEnable() { _instance = this; }

void SpriteManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

std::string SpriteManager::GetSprite(int id, int /*arg*/) {
    if (!_instance || id < BubbleId::Blue || id > BubbleId::DrawnPurple) return {};
    // A shorter list is allowed: with three names, identifier 3 gives "".
    if (id >= static_cast<int>(_instance->BubbleSprites.size())) return {};
    return _instance->BubbleSprites[static_cast<size_t>(id)];
}
