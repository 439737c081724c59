#pragma once
#include <functional>

#include "platform/core/Ref.h"

class Component;
class GameObject;

/// The open and close of a game-scene popup that asks one question over the dimmed play: the
/// dim and the popup come and go together, with the popup's own open and hide clips.
class GameSceneModal {
public:
    /// The steps of a popup's hide animation, played out before it is switched off.
    static constexpr float POPUP_DELAY_TIME = 0.55f;

    /// Plays the appear sound, shows the dim and the popup and starts its open clip.
    static void Open(GameObject* popup, GameObject* background);
    /// Starts the hide clip and, once it has played (on the owner's clock), hides the popup and
    /// the dim and runs `then`.
    static void Close(Component& owner, ObjectRef popup, ObjectRef background, std::function<void()> then,
                      const char* name);
};
