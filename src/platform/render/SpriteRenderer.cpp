#include "platform/render/SpriteRenderer.h"

// Stand-in until the atlas-backed renderer lands: remembers the name, finds no sprite.
bool SpriteRenderer::SetSpriteName(const std::string& name) {
    m_spriteName = name;
    m_sprite = nullptr;
    return false;
}
