#pragma once
#include <string>

#include "platform/core/Vector2.h"

class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;

/// The panel every popup stands on: the cream panel with its blue header band, the title in
/// the band and, when asked, a close button on the top-right corner. The panel object itself
/// is the popup: it carries the "popup" animator, so opening and hiding scale it about its
/// centre, and the content builders put their parts directly under it.
class PopupFrame {
public:
    /// The open and hide states of the "popup" controller.
    static constexpr const char* kOpenState = "OpenCoinPopup";
    static constexpr const char* kHideState = "HideCoinPopup";

    GameObject* root = nullptr;
    Image* panel = nullptr;
    Text* title = nullptr;
    Animator* animator = nullptr;
    Button* close = nullptr;  // null when built without one

    /// Makes the panel of that size centred in the parent, with its title, switched on; it opens
    /// as soon as it starts (the controller's default state), and again each time it is switched
    /// on after being off, so a controller that keeps it off until needed only switches it on.
    static PopupFrame Build(Transform* parent, const std::string& name, const std::string& title, Vector2 size,
                            bool withClose);

    /// Switches the popup on and plays its opening.
    /// Shows the popup's baked title picture in place of the title text (hidden, unchanged),
    /// fitted into the title's box; returns the picture.
    Image* ShowTitleArt(const std::string& sprite) const;
    void Open() const;
    /// Plays the closing; the owner switches the popup off once it is over (within 0.5 s).
    void Hide() const;
    /// Switches the popup off, as a scene keeps it until it is needed; returns its object.
    GameObject* Closed() const;
    /// The panel's transform, the parent of the content.
    Transform* content() const;
};
