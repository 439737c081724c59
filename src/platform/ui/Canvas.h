#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/NotCopied.h"

class RectTransform;

/// How a canvas is shown: over the whole screen after the world, or as a flat object in the
/// world that the camera sees (the level map).
enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

/// How the reference resolution is scaled to the screen. Expand keeps the whole reference area
/// visible and grows the canvas along the longer side: on portrait phones (9:16 to 9:21, all
/// narrower than 480 x 800) it matches the width, so the layout never loses its sides and gains
/// height; on 3:4 tablets it matches the height, so nothing is cut off at the top or bottom.
/// MatchWidthOrHeight blends the two scales by matchWidthOrHeight (0 width, 1 height),
/// geometrically, so 0.5 sits halfway between them on a log scale.
enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

/// The root of a UI tree. Its rect is the screen measured in reference pixels (overlay) or a
/// board of referenceResolution in the world (world space); UI graphics below it draw after every world
/// graphic, canvas by canvas in sortingOrder. A canvas inside another one is drawn and touched as
/// a canvas of its own (by its sortingOrder) in the outer canvas's space and mode, and the outer
/// canvas's touch switch applies to it too. A screen canvas must be a root object: its space is
/// the screen's pixels (origin bottom-left), so a UI object's Transform::position() is a screen
/// point.
class Canvas : public Behaviour<Canvas> {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    /// Canvases with a higher order are drawn later and get the pointer first.
    int sortingOrder = 0;
    Vector2 referenceResolution{480, 800};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;
    /// When false, nothing on this canvas (or canvases inside it) catches the pointer: presses
    /// go through to what lies below, as if the canvas were a picture.
    bool touchEnabled = true;
    /// When true (and touches are on), the canvas catches every press on the screen that none of
    /// its own graphics takes, so nothing below it (lower canvases, the game) sees the pointer.
    /// Modal popups set it.
    bool blocksTouches = false;

    /// The enabled canvases of active objects, in no particular order.
    static const std::vector<Canvas*>& All();
    /// The nearest enabled canvas at or above the object, or null.
    static Canvas* Of(const GameObject* obj);
    /// Screen pixels per reference pixel for a screen of that size.
    static float ScaleFactor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);

    /// Screen pixels per reference pixel now (1 for world-space canvases).
    float scaleFactor() const;
    /// The outermost canvas this one lies in (itself for a root canvas).
    Canvas* rootCanvas();
    /// The nearest enabled canvas around this one, or null for a root canvas.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    /// True when this canvas and every canvas around it have touches on.
    bool receivesTouches();
    /// The canvas's rect transform (added when missing).
    RectTransform* rectTransform();
    /// Creation order of canvases; breaks ties of sortingOrder.
    uint64_t serial() const { return m_serial.value; }

    /// Fits a root overlay canvas to the screen (position, scale, size); a root world canvas gets
    /// the reference resolution as its size. Cheap; called before drawing and before touches.
    void Refresh();
    /// The point of the canvas's space (screen pixels for overlays, world units otherwise) under a
    /// screen point; false for a world canvas without a camera.
    bool ScreenToCanvasSpace(Vector2 screen, Vector3& out);

    /// Gives the object its rect transform and the world its event system.
    void Awake() override;
    /// Joins All() (and takes a serial the first time).
    void OnEnable() override;
    /// Leaves All(): its graphics are no longer drawn or touched.
    void OnDisable() override;
    void OnDestroy() override;

private:
    NotCopied<uint64_t> m_serial;
    NotCopied<Ref<RectTransform>> m_rect;

    void Leave();
};
