#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/NotCopied.h"

class DrawContext;
struct DrawKey;

/// Anything drawn: sprites, UI images and text. Animation clips tint it and swap its sprite
/// through this base. An enabled graphic of an active object is in the GraphicRegistry.
class Graphic : public Component {
public:
    /// Tint multiplied into the drawing (white leaves it as drawn; alpha fades it).
    Color color = Color::White();
    /// Draw order: lower first; ties are drawn by depth, larger z first.
    int sortingOrder = 0;
    /// A second tint that controls set for their states (a pressed or disabled button), so that
    /// they never overwrite `color`, which belongs to the game and its animations.
    Color stateColor = Color::White();

    /// Shows the sprite of that name; false (and a visible placeholder) when the atlas lacks it.
    /// Graphics without a sprite (text) ignore it and answer false.
    virtual bool SetSpriteName(const std::string&) { return false; }
    /// The name of the shown sprite, empty when none.
    virtual std::string spriteName() const { return {}; }

    /// Fills in where this graphic goes in the frame's order; false when it draws nothing this
    /// frame (for example a world sprite without a camera, or UI outside any canvas).
    virtual bool PrepareDraw(DrawKey& key, const DrawContext& context);
    /// Emits the graphic's triangles; called in draw order after PrepareDraw answered true.
    virtual void Draw(DrawContext&) {}
    /// True for canvas graphics that catch the pointer (see UI::Raycast).
    virtual bool IsRaycastTarget() const { return false; }

    /// The colour the drawing is multiplied by: color times stateColor.
    Color drawColor() const { return color * stateColor; }
    /// Creation order of graphics (copies made by Instantiate count as new).
    uint64_t serial() const { return m_serial; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    Graphic();
    Graphic(const Graphic& other);

private:
    friend class GraphicRegistry;
    NotCopied<int> m_registrySlot;  // index + 1 in the registry; 0 when out
    uint64_t m_serial;
};
