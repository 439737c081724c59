/*
 * Turns a graphic's scratch mesh into backend vertices and hands them to the current draw list.
 * BeginFrame sets the transforms, atlas and glyph cache and clears the counters; a graphic then
 * fills the mesh and calls Submit, or sends recorded items through SubmitAgain.
 */
#include "platform/render/DrawContext.h"

#include <cmath>

#include "platform/render/Atlas.h"
#include "platform/render/Camera.h"
#include "platform/render/Projection.h"
#include "platform/render/TextureWatch.h"

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : std::lround(v * 255.0f)); }
}  // namespace

void DrawContext::BeginFrame(int width, int height, const Camera* camera, const Atlas* atlas, GlyphCache* glyphs) {
    m_screenToBackend = Projection::ScreenToBackend(height);
    m_hasCamera = camera != nullptr && camera->orthographicSize > 0;
    // Without a usable camera the previous world transform stays as it was, so hasCamera() has to
    // be checked first.
    if (m_hasCamera) m_worldToBackend = m_screenToBackend * Projection::WorldToScreen(*camera, width, height);
    m_atlas = atlas;
    m_glyphs = glyphs;
    m_placeholders = 0;
    m_replayed = 0;
    ++m_frameSerial;
}

void DrawContext::Submit(TextureId texture, const Affine2D& toBackend, Color tint) {
    // A fully transparent tint adds no item to the list.
    if (m_mesh.empty() || tint.a <= 0) return;
    const uint8_t r = ToByte(tint.r), g = ToByte(tint.g), b = ToByte(tint.b), a = ToByte(tint.a);
    m_vertices.clear();
    for (const auto& lv : m_mesh.vertices()) {
        const Vector3 p = toBackend.Apply(Vector3(lv.position));
        m_vertices.push_back({p.x, p.y, r, g, b, a, lv.uv.x, lv.uv.y});
    }
    const auto& idx = m_mesh.indices();
    m_list->Add(texture, m_vertices.data(), static_cast<int>(m_vertices.size()), idx.data(),
                static_cast<int>(idx.size()));
}

UVRect DrawContext::SpriteUV(const Sprite& s) const {
    const Vector2 page = m_atlas ? m_atlas->pageSize(s.page) : Vector2{1, 1};
    // The larger y edge comes before the smaller: a sprite at y = 10, 20 high, on a page 100 high
    // gives 0.3, then 0.1.
    return {s.x / page.x, (s.y + s.h) / page.y, (s.x + s.w) / page.x, s.y / page.y};
}

TextureId DrawContext::SpriteTexture(const Sprite& s) const { return m_atlas ? m_atlas->SpriteTexture(s) : 0; }

void DrawContext::DrawPlaceholder(const Affine2D& toBackend, const Rect& local) {
    ++m_placeholders;
    NewMesh().AddQuad(local, UVRect{});
    Submit(m_placeholder, toBackend, Color::White());
}

unsigned long long DrawContext::textureChanges() const { return m_textures.changes(); }

void DrawContext::SubmitAgain(const DrawList& items, int placeholders) {
    m_list->Append(items);
    // Recorded items bypass DrawPlaceholder, so their placeholders are added to the count here.
    m_placeholders += placeholders;
    ++m_replayed;
}
