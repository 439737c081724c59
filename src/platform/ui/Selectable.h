#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/Graphic.h"
#include "platform/render/NotCopied.h"
#include "platform/ui/PointerHandler.h"

/// The shared behaviour of controls: an interactable switch, a pressed look while held (its
/// graphic darkened through stateColor and the object shrunk a little) and a disabled look.
/// The look never touches the graphic's own colour, which belongs to the game and animations.
class Selectable : public PointerHandler {
public:
    /// The graphic that shows the state; null means the graphic on the control's own object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.62f, 0.62f, 0.62f, 0.85f};
    /// Scale of the object while pressed, relative to its scale when the press began.
    float pressedScale = 0.94f;
    /// A sprite the graphic shows while pressed (the art's "_pressed" variant); empty keeps it.
    std::string pressedSprite;

    bool interactable() const { return m_interactable; }
    /// Switches the control on or off; the look changes at once. A press in progress is let go.
    void SetInteractable(bool interactable);
    /// True while the pointer holds the control and is over it.
    bool isPressed() const { return m_pressed.value; }

    /// Pressed look, when interactable.
    void OnPointerDown() override;
    /// Back to the normal look while the held pointer is away.
    void OnPointerExit() override;
    /// Pressed look again when the held pointer returns.
    void OnPointerEnter() override;
    /// Normal look.
    void OnPointerUp() override;

    /// Shows the current look.
    void OnEnable() override;
    /// Lets go of a press and undoes its shrink.
    void OnDisable() override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool m_interactable = true;
    NotCopied<bool> m_held;     // pressed and not yet released
    NotCopied<bool> m_pressed;  // held and over the control
    NotCopied<Vector3> m_restScale;
    NotCopied<Vector3> m_shrunkScale;
    NotCopied<std::string> m_restSprite;

    Graphic* ShownGraphic() const;
    void SetPressed(bool pressed);
    void SwapSprite(bool pressed);
    void ApplyLook();
};
