#pragma once
#include <string>

#include "platform/core/Vector2.h"

class RawImage;
class Transform;
class GameObject;
class Button;

/// Pieces the promotion panels share: a place for a picture from the web, its loading spinner,
/// and the panel frame with its title and close button.
class PromoParts {
public:
    /// A picture slot, a soft grey until its picture comes.
    static RawImage* WebPicture(const std::string& name, Transform* parent, Vector2 position, Vector2 size);
    static GameObject* Spinner(Transform* parent, Vector2 position, float size);
    /// A cream popup frame with a title ribbon; `close` receives its close button.
    static GameObject* Panel(const std::string& name, Transform* parent, const std::string& title, Vector2 size,
                             Button** close);
    /// The note a panel shows while it has no game to show, switched off.
    static GameObject* EmptyNote(Transform* parent, Vector2 position);
};
